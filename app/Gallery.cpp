/*
 * Runs the art gallery from its flags to an exit code, either in a window or headless. Both ways
 * build the same pages with MakeGallery, let a backend run the frames, print the JSON line from
 * Summary on stdout and then reset the runtime. The summary reads the live controller, so it has
 * to be taken before that reset. Messages for the user go to stderr.
 */
#include "app/Gallery.h"

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GalleryController.h"
#include "app/GalleryPages.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/HeadlessBackend.h"
#include "engine/InputScript.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "presentation/SpriteManager.h"
#ifdef RINGHOLD_HAVE_SDL

#include "app/WindowRun.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/UiRenderer.h"
#endif

namespace {

// The world scene's camera: the angle the game is seen from.
engine::Camera* MakeCamera() {
  engine::GameObject* o = engine::GameObject::Create("Main Camera");
  // From 46 up, looking 45° down, the view line meets the ground after about 65 units, having
  // moved about 32.5 along x and -32.5 along z: at the world origin, where the page root sits.
  // GalleryController's layout relies on both angles.
  o->transform().localPosition = {-32.5f, 46, 32.5f};
  o->transform().localRotation = engine::Quaternion::Euler(45, 135, 0);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->nearClipPlane = 0.3f;
  camera->farClipPlane = 1000;
  return camera;
}

// The art and the pages; none (logged) when the sprite series cannot be read.
GalleryController* MakeGallery() {
  // The folder must be set before Initialize, and the packs opened before the sprite series are
  // read.
  engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
  engine::AssetPacks::Initialize();
  SpriteManager* sprites = SpriteManager::Instance();
  sprites->InitAnimSet();
  if (sprites->SetCount() == 0) {
    engine::Debug::LogError("Gallery: no animation set could be read from the sprite packs");
    return nullptr;
  }
  engine::Camera* camera = MakeCamera();
  auto* gallery = engine::GameObject::Create("Gallery")->AddComponent<GalleryController>();
  // Init shows the first page at once, so the sprites and the camera must be ready by now.
  gallery->Init(GalleryPages::Build(*sprites), sprites, camera);
  return gallery;
}

// Counts the items of all pages, not just the current one.
nlohmann::json Summary(const GalleryController& g, int frames) {
  size_t sets = 0, buildings = 0, effects = 0, icons = 0;
  for (const GalleryPage& p : g.Pages()) {
    size_t n = p.items.size();
    switch (p.kind) {
      case GalleryPage::Kind::Animations: sets += n; break;
      case GalleryPage::Kind::Buildings: buildings += n; break;
      case GalleryPage::Kind::Effects: effects += n; break;
      case GalleryPage::Kind::Icons: icons += n; break;
    }
  }
  const SpriteManager* sprites = SpriteManager::Instance();
  // The page number is one-based, as on screen. With no pages the title stays empty, because
  // indexing the list would be out of range.
  return {{"gallery",
           {{"pages", g.PageCount()},
            {"page", g.PageIndex() + 1},
            {"title", g.PageCount() ? g.Pages()[static_cast<size_t>(g.PageIndex())].title : ""},
            {"shown", g.ShownItems()},
            {"turns", g.Turns()},
            {"sets", sets},
            {"setsTotal", sprites->SetCount()},
            {"buildings", buildings},
            {"effects", effects},
            {"icons", icons},
            {"frames", frames},
            {"overlapping", g.Overlapping()}}}};
}

int RunHeadless(const CommandLine& cl, const std::optional<engine::InputScript>& script) {
  // Must come before MakeGallery, which lays out the first page from the screen's shape.
  if (engine::Screen::width() <= 0 || engine::Screen::height() <= 0) engine::Screen::SetSize(1280, 720);
  GalleryController* gallery = MakeGallery();
  if (!gallery) return 1;
  engine::HeadlessOptions options;
  options.frames = cl.frames < 0 ? 300 : cl.frames;
  if (cl.dt > 0) options.dt = cl.dt;
  // Points into the caller's optional, which outlives the run.
  options.input = script ? &*script : nullptr;
  int frames = engine::HeadlessBackend::Run(options);
  std::printf("%s\n", Summary(*gallery, frames).dump().c_str());
  engine::Runtime::Reset();
  return 0;
}

#ifdef RINGHOLD_HAVE_SDL
int RunWindowed(const CommandLine& cl, const std::optional<engine::InputScript>& script) {
  if (!WindowRun::CanOpenWindow()) {
    std::fprintf(stderr, "ringhold: no display found (DISPLAY is not set); try ringhold --gallery --headless\n");
    return 1;
  }
  // An empty result counts as bad input, hence 2 rather than 1.
  std::optional<engine::SdlOptions> options = WindowRun::Options(cl);
  if (!options) return 2;
  options->title = "Ringhold Gallery";
  if (!engine::SdlBackend::Open(*options)) {
    std::fprintf(stderr, "ringhold: cannot open a window: %s; to list the pages: ringhold --gallery --headless\n",
                 engine::SdlBackend::OpenError().c_str());
    return 1;
  }
  engine::UiRenderer::InstallOverlay();
  int status = 0, frames = 0;
  if (GalleryController* gallery = MakeGallery()) {
    frames = engine::SdlBackend::Run([&](int frame) {
      if (script) script->Feed(frame);
    });
    std::printf("%s\n", Summary(*gallery, frames).dump().c_str());
    // Pushes the summary out before a possible screenshot error; stdout may be buffered when
    // piped.
    std::fflush(stdout);
    if (!cl.screenshot.empty() && !engine::SdlBackend::ScreenshotWritten()) {
      std::fprintf(stderr, "ringhold: the screenshot %s was not written\n", cl.screenshot.c_str());
      status = 1;
    }
  } else {
    status = 1;
  }
  // Shared by both branches, so the window is also closed when the art could not be loaded.
  engine::Runtime::Reset();
  engine::UiRenderer::Shutdown();
  engine::SdlBackend::Close();
  return status;
}
#endif

}  // namespace

int Gallery::Run(const CommandLine& cl) {
  CommandLine::Files files;
  // Check refuses --gallery with --scenario or --load, so the input script is the one file that
  // can be filled here.
  if (!cl.ReadFiles(files)) return 2;
  if (cl.headless) return RunHeadless(cl, files.input);
#ifdef RINGHOLD_HAVE_SDL
  return RunWindowed(cl, files.input);
#else
  std::fprintf(stderr, "ringhold: this build has no window backend; run ringhold --gallery --headless\n");
  return 1;
#endif
}
