#include "engine/Screen.h"

#include <utility>

namespace engine {
namespace {
int screenWidth = 1280;
int screenHeight = 720;
std::function<bool()> getFullScreen;
std::function<void(bool)> setFullScreen;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }

void Screen::SetSize(int width, int height) {
  // A minimised window reports 0; keep a usable size so projections never divide by zero.
  screenWidth = width > 0 ? width : 1;
  screenHeight = height > 0 ? height : 1;
}

bool Screen::fullScreen() { return getFullScreen && getFullScreen(); }
void Screen::SetFullScreen(bool on) {
  if (setFullScreen) setFullScreen(on);
}
void Screen::SetFullScreenHost(std::function<bool()> get, std::function<void(bool)> set) {
  getFullScreen = std::move(get);
  setFullScreen = std::move(set);
}

}  // namespace engine
