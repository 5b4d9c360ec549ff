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
float interfaceScale = 1;
}  // namespace

Vector2 Canvas::ScreenSize() {
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

void Canvas::SetInterfaceScale(float scale) { interfaceScale = std::clamp(scale, 0.5f, 2.0f); }
float Canvas::InterfaceScale() { return interfaceScale; }

float Canvas::ScaleFactor() const {
  Vector2 screen = ScreenSize();
  float rw = referenceResolution.x > 0 ? screen.x / referenceResolution.x : 1;
  float rh = referenceResolution.y > 0 ? screen.y / referenceResolution.y : 1;
  float base = 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: base = std::min(rw, rh); break;
    case ScreenMatchMode::Shrink: base = std::max(rw, rh); break;
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blend in log space, so halving the width and doubling the height cancel out.
      float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      base = std::exp2(std::log2(rw) * (1 - t) + std::log2(rh) * t);
    }
  }
  float scale = base * interfaceScale;
  if (interfaceScale > 1) {
    // Growing stops where the content would no longer fit; it never shrinks below as laid out.
    float fit = scale;
    if (fitSize.x > 0) fit = std::min(fit, screen.x / fitSize.x);
    if (fitSize.y > 0) fit = std::min(fit, screen.y / fitSize.y);
    scale = std::max(base, fit);
  }
  return scale;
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
