#pragma once
// Widget trees built in code for the interface tests, and a pointer that plays frames:
// a canvas at the reference size, objects with rect transforms, and press / move / release
// as the mouse would do them.
#include <string>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetSize(1280, 720);
    engine::Input::Reset();
    engine::EventSystem::Reset();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Input::Reset();
    engine::Screen::SetSize(1280, 720);
  }

  static engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* c = o->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
  }

  // A widget of the given size whose pivot sits at pos from the parent's centre.
  static engine::RectTransform* Widget(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                       engine::Vector2 pos = {}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return rt;
  }

  // A widget filling its parent.
  static engine::RectTransform* Stretch(const std::string& name, engine::GameObject* parent) {
    engine::RectTransform* rt = Widget(name, parent, {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    return rt;
  }

  static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 pos, int* clicks) {
    engine::RectTransform* rt = Widget(name, parent, size, pos);
    rt->gameObject()->AddComponent<engine::Image>();
    auto* b = rt->gameObject()->AddComponent<engine::Button>();
    if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  // One frame with the mouse at p (screen pixels, bottom-left), button 0 held or not.
  static void Mouse(engine::Vector2 p, bool held, float wheel = 0) {
    engine::Input::BeginFrame();
    engine::Input::SetMousePosition(p);
    engine::Input::SetMouseButton(0, held);
    if (wheel != 0) engine::Input::AddScroll(wheel);
    rt().Step(1.0f / 30.0f);
  }
  // Frames in which nothing new happens (held keys and buttons stay held).
  static void Idle(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      rt().Step(1.0f / 30.0f);
    }
  }
  static void Click(engine::Vector2 p) {
    Mouse(p, true);
    Mouse(p, false);
  }
  // Screen centre of the reference 1280 × 720 screen plus an offset.
  static engine::Vector2 Centre(engine::Vector2 offset = {}) { return {640 + offset.x, 360 + offset.y}; }
};
