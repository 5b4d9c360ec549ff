#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
std::vector<Canvas*> enabledCanvases;
int processedFrame = -1;
}  // namespace

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

float Canvas::ScaleFactor() const {
  Vector2 screen = ScreenSize();
  float rw = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(rw, rh);
    case ScreenMatchMode::Shrink: return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blend in log space, so halving the width and doubling the height cancel out.
      float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      return std::exp2(std::log2(rw) * (1 - t) + std::log2(rh) * t);
    }
  }
}

bool Canvas::IsRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::RootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : enabledCanvases)
    if (c->IsRootCanvas()) out.push_back(c);
  // Insertion sort: stable like std::stable_sort, but without its scratch buffer taken from
  // the heap on every frame; there are only a few root canvases.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t k = i; k > 0 && out[k]->sortingOrder < out[k - 1]->sortingOrder; --k) std::swap(out[k], out[k - 1]);
}

Canvas* Canvas::Of(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Canvas::OnEnable() { enabledCanvases.push_back(this); }

void Canvas::OnDisable() {
  std::erase(enabledCanvases, this);
  // With no canvas left (a scene switch, a fresh runtime in tests) the pointer starts over;
  // a new runtime counts frames from zero again.
  if (enabledCanvases.empty()) {
    processedFrame = -1;
    EventSystem::Reset();
  }
}

void Canvas::Update() {
  if (processedFrame == Time::frameCount()) return;
  processedFrame = Time::frameCount();
  EventSystem::Process();
}

}  // namespace engine
