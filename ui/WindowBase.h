#pragma once
// The base of every window: a component on the root of a window's object tree, made from a
// template of the "gui" pack by GUIController. A window is shown while open; its canvas's
// sorting order is its depth (higher draws above).
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
class Canvas;
}

class WindowBase : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The controller may close this window.
  bool IsClose = true;
  // The window is destroyed when a scene is left.
  bool IsDestroy = false;

  // Takes the window's canvas and moves it under parent (the controller's own object).
  virtual void Init(engine::Transform* parent);
  virtual void OpenWindow();
  // Hides the window and runs the close callbacks once; nothing when already hidden.
  virtual void CloseWindow();
  // Called by the controller on each window that stays open after another one closed.
  virtual void UpdateUI();
  virtual void SetDepth(int depth);
  int GetDepth() const;

  // A descendant by a path of child names, compared without regard to letter case; the
  // first matching child is taken at each step. Null when a name matches nothing.
  static engine::Transform* FindChildByTreePath(engine::Transform* parent, const std::vector<std::string>& names);
  // Appends callback unless the list already holds that same function.
  void RegisterCloseCallback(Action callback);

 protected:
  // Windows work while the game is paused.
  WindowBase() { runsWhilePaused = true; }
  WindowBase(const WindowBase&) = default;

  // A widget of this window by path from its root, or null (logged, naming the window and
  // the path, so a template that lacks a widget is found at once).
  engine::GameObject* Child(std::initializer_list<const char*> path) const;
  template <typename T>
  T* ChildComponent(std::initializer_list<const char*> path) const {
    engine::GameObject* o = Child(path);
    T* c = o ? o->GetComponent<T>() : nullptr;
    if (o && !c) LogMissingComponent(path);
    return c;
  }
  // Connects the button at path to handler; false (logged) when there is no button there.
  bool Bind(std::initializer_list<const char*> path, Action handler) const;

  engine::Canvas* canvas = nullptr;
  std::vector<Action> onEventCloseCallBack;

 private:
  void LogMissingComponent(std::initializer_list<const char*> path) const;
};

// Gives a window class its Clone(), as ComponentT does for other components.
template <typename Derived>
class WindowT : public WindowBase {
 public:
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};
