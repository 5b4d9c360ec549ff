/*
 * Gives windows their common life: Init takes the canvas and attaches the window, opening and
 * closing switch the root object's active flag, and closing hands out the registered callbacks.
 * Derived windows reach their widgets by name path through Child, ChildComponent and Bind, which
 * log what they do not find and return null or false instead of stopping.
 */
#include "ui/WindowBase.h"

#include <cctype>

#include "engine/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace {

std::string Lower(const std::string& s) {
  std::string out = s;
  // tolower needs a value in the unsigned char range; a plain negative char would be undefined
  // behaviour.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string PathText(std::initializer_list<const char*> path) {
  std::string out;
  for (const char* name : path) out += (out.empty() ? "" : "/") + std::string(name);
  return out;
}

}  // namespace

void WindowBase::Init(engine::Transform* parent) {
  canvas = gameObject()->GetComponent<engine::Canvas>();
  if (parent) gameObject()->SetParent(parent->gameObject());
}

void WindowBase::OpenWindow() { gameObject()->SetActive(true); }

void WindowBase::CloseWindow() {
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  // The list is moved out before the calls, so a callback that registers another one does not
  // disturb this loop; the new one waits for the next close.
  std::vector<Action> callbacks = std::move(onEventCloseCallBack);
  onEventCloseCallBack.clear();
  for (Action& callback : callbacks)
    if (callback) callback();
}

void WindowBase::UpdateUI() {}

// Without a canvas this does nothing, and GetDepth gives 0.
void WindowBase::SetDepth(int depth) {
  if (canvas) canvas->sortingOrder = depth;
}

int WindowBase::GetDepth() const { return canvas ? canvas->sortingOrder : 0; }

// Takes one level per name without backtracking: if the first match lacks the next name, a later
// sibling of the same name is not tried. An empty list returns parent itself.
engine::Transform* WindowBase::FindChildByTreePath(engine::Transform* parent, const std::vector<std::string>& names) {
  engine::Transform* node = parent;
  for (const std::string& name : names) {
    if (!node) return nullptr;
    std::string wanted = Lower(name);
    engine::Transform* found = nullptr;
    for (engine::Transform* child : node->Children())
      if (Lower(child->gameObject()->name) == wanted) {
        found = child;
        break;
      }
    node = found;
  }
  return node;
}

void WindowBase::RegisterCloseCallback(Action callback) {
  using Plain = void (*)();
  // Only plain function pointers can be compared. For a lambda target gives null, so registering
  // the same lambda twice makes it run twice.
  const Plain* wanted = callback.target<Plain>();
  for (const Action& held : onEventCloseCallBack) {
    const Plain* plain = held.target<Plain>();
    if (wanted && plain && *wanted == *plain) return;
  }
  onEventCloseCallBack.push_back(std::move(callback));
}

engine::GameObject* WindowBase::Child(std::initializer_list<const char*> path) const {
  std::vector<std::string> names(path.begin(), path.end());
  engine::Transform* t = FindChildByTreePath(&transform(), names);
  if (!t) engine::Debug::LogError(TypeName() + ": no widget \"" + PathText(path) + "\" in the window's template");
  return t ? t->gameObject() : nullptr;
}

void WindowBase::LogMissingComponent(std::initializer_list<const char*> path) const {
  engine::Debug::LogError(TypeName() + ": the widget \"" + PathText(path) + "\" is not of the kind the window needs");
}

bool WindowBase::Bind(std::initializer_list<const char*> path, Action handler) const {
  engine::Button* button = ChildComponent<engine::Button>(path);
  if (!button) return false;
  button->onClick.AddListener(std::move(handler));
  return true;
}
