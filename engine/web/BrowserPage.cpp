#include "engine/web/BrowserPage.h"

#include <emscripten.h>

#include "engine/Application.h"
#include "engine/PersistentStore.h"

namespace {

// One write back to IndexedDB at a time; a change made during one starts another after it.
// The page counts the finished ones (window.ringhold.persisted()).
EM_JS(void, ringhold_persist, (), {
  var p = Module.ringholdPersist || (Module.ringholdPersist = {busy: false, again: false, done: 0, failed: 0});
  if (p.busy) { p.again = true; return; }
  p.busy = true;
  var run = function() {
    FS.syncfs(false, function(err) {
      if (err) { p.failed++; console.warn('ringhold: the saves could not be written to the browser storage: ' + err); }
      else p.done++;
      if (p.again) { p.again = false; run(); } else { p.busy = false; }
    });
  };
  run();
});

EM_JS(int, ringhold_touch_screen, (), { return window.ringhold && window.ringhold.touch ? 1 : 0; });
EM_JS(int, ringhold_view_width, (), { return window.innerWidth | 0; });
EM_JS(int, ringhold_view_height, (), { return window.innerHeight | 0; });
EM_JS(void, ringhold_lobby_drawn, (), {
  if (window.ringhold && window.ringhold.lobbyAt === null) window.ringhold.lobbyAt = performance.now() - window.ringhold.openedAt;
});
EM_JS(void, ringhold_notice, (const char* text), {
  if (window.ringhold && window.ringhold.notice) window.ringhold.notice(UTF8ToString(text));
});
EM_JS(void, ringhold_download, (const char* name, const std::uint8_t* bytes, int size), {
  var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: 'application/octet-stream'});
  var a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = UTF8ToString(name);
  document.body.appendChild(a);
  a.click();
  setTimeout(function() { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
});

}  // namespace

namespace engine {

void BrowserPage::Install() {
  Application::SetPlatform("WebGL");
  Application::SetDataPath("/data");
  Application::SetPersistentDataPath("/persist/saves");
  Application::SetConfigPath("/persist/config");
  Application::SetTouchScreen(TouchScreen());
  PersistentStore::SetFlush([] { ringhold_persist(); });
}

bool BrowserPage::TouchScreen() { return ringhold_touch_screen() != 0; }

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
