/*
 * Connects the engine to the web page it runs in, through small JavaScript functions embedded with
 * Emscripten's EM_JS. Install hands the engine callbacks for saving, fullscreen and file exchange,
 * while the other methods call straight into the page. Picking a file is the one round trip: the
 * request returns at once, and the bytes arrive later through an exported C function that passes
 * them to PlayerFiles::Deliver.
 */
#include "engine/web/BrowserPage.h"

#include <emscripten.h>

#include <vector>

#include "engine/Application.h"
#include "engine/PersistentStore.h"
#include "engine/PlayerFiles.h"
#include "engine/Screen.h"

namespace {

// One write back to IndexedDB at a time; a change made during one starts another after it.
// The page counts the finished ones (window.ringhold.persisted()).
EM_JS(void, ringhold_persist, (), {
  var p = Module.ringholdPersist || (Module.ringholdPersist = {busy: false, again: false, done: 0, failed: 0});
  if (p.busy) { p.again = true; return; }
  p.busy = true;
  var run = function() {
    // With false, syncfs copies from the in-memory file system to the browser's storage; true
    // would load in the other direction.
    FS.syncfs(false, function(err) {
      if (err) { p.failed++; console.warn('ringhold: the saves could not be written to the browser storage: ' + err); }
      else p.done++;
      // However many requests came in during a write, one more write covers them all. It follows a
      // failed write too, and the busy flag stays set until nothing is waiting.
      if (p.again) { p.again = false; run(); } else { p.busy = false; }
    });
  };
  run();
});

EM_JS(int, ringhold_touch_screen, (), { return window.ringhold && window.ringhold.touch ? 1 : 0; });
EM_JS(int, ringhold_view_width, (), { return window.innerWidth | 0; });
EM_JS(int, ringhold_view_height, (), { return window.innerHeight | 0; });
// Only the first call records a time. The page must have set lobbyAt to null beforehand, since an
// undefined value does not match.
EM_JS(void, ringhold_lobby_drawn, (), {
  if (window.ringhold && window.ringhold.lobbyAt === null) window.ringhold.lobbyAt = performance.now() - window.ringhold.openedAt;
});
EM_JS(void, ringhold_notice, (const char* text), {
  if (window.ringhold && window.ringhold.notice) window.ringhold.notice(UTF8ToString(text));
});
// slice copies the bytes out of the heap, so the caller's buffer is needed only during the call.
// The object URL outlives the click by a second to let the download begin.
EM_JS(void, ringhold_download, (const char* name, const std::uint8_t* bytes, int size), {
  var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'application/octet-stream'});
  var a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = UTF8ToString(name);
  document.body.appendChild(a);
  a.click();
  setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
});

// The whole page fullscreen (the canvas follows it). Browsers grant it only shortly after a
// press, which the game's button press is.
EM_JS(int, ringhold_is_fullscreen, (), { return document.fullscreenElement ? 1 : 0; });
// Does nothing when the page is already in the wanted state. A refusal is swallowed, so the
// outcome has to be read back through the query above.
EM_JS(void, ringhold_set_fullscreen, (int on), {
  if (on && !document.fullscreenElement) document.documentElement.requestFullscreen().catch(function() {});
  if (!on && document.fullscreenElement) document.exitFullscreen().catch(function() {});
});

// A file chooser of the page's; the chosen file's bytes go to ringhold_picked. Browsers open
// it only shortly after a press, which the game's button press is.
EM_JS(void, ringhold_pick_file, (), {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.QSD,.qsd,application/octet-stream';
  input.style.display = 'none';
  input.onchange = function() {
    var file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    file.arrayBuffer().then(function(buffer) {
      var bytes = new Uint8Array(buffer);
      // At least one byte is requested, because malloc may return null for the 0 bytes of an empty
      // file. HEAPU8 is used only afterwards, as growing the memory replaces that view.
      var at = _malloc(bytes.length || 1);
      HEAPU8.set(bytes, at);
      Module.ccall('ringhold_picked', null, ['string', 'number', 'number'], [file.name, at, bytes.length]);
      _free(at);
    });
  };
  document.body.appendChild(input);
  input.click();
});

}  // namespace

// The page's answer to ringhold_pick_file.
extern "C" EMSCRIPTEN_KEEPALIVE void ringhold_picked(const char* name, const std::uint8_t* bytes, int size) {
  // The page frees its buffer right after this call, so the bytes are copied into a vector. A null
  // name becomes an empty one, and a size of 0 or less gives no bytes.
  engine::PlayerFiles::Deliver(name ? name : "", std::vector<std::uint8_t>(bytes, bytes + (size > 0 ? size : 0)));
}

namespace engine {

// Has to run before anything asks for these paths or hosts. The touch flag is read once here, so a
// later change on the page goes unnoticed.
void BrowserPage::Install() {
  Application::SetPlatform("WebGL");
  Application::SetDataPath("/data");
  Application::SetPersistentDataPath("/persist/saves");
  Application::SetConfigPath("/persist/config");
  Application::SetTouchScreen(TouchScreen());
  PersistentStore::SetFlush([] { ringhold_persist(); });
  Screen::SetFullScreenHost([] { return ringhold_is_fullscreen() != 0; }, [](bool on) { ringhold_set_fullscreen(on ? 1 : 0); });
  PlayerFiles::SetHost({[](const std::string& name, const std::vector<std::uint8_t>& bytes) {
                          Download(name, bytes);
                          // Reports success at once, as the browser gives no word on whether the
                          // file was really saved.
                          return PlayerFiles::Offered{true, name, ""};
                        },
                        [] { ringhold_pick_file(); }});
}

bool BrowserPage::TouchScreen() { return ringhold_touch_screen() != 0; }

// Sizes are in CSS pixels, without the device pixel ratio.
void BrowserPage::ViewSize(int& width, int& height) {
  width = ringhold_view_width();
  height = ringhold_view_height();
}

void BrowserPage::LobbyDrawn() { ringhold_lobby_drawn(); }
void BrowserPage::Notice(const std::string& text) { ringhold_notice(text.c_str()); }

void BrowserPage::Download(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  ringhold_download(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace engine
