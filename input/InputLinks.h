#pragma once
// Where the input state reaches the windows, which live in a higher folder and are made by
// the window framework. The interface fills in each link once its windows exist; until then
// the input state keeps its own selection and a key without a window does nothing.
#include <functional>

class InputHud;
namespace engine {
class GameObject;
}

namespace input_links {

struct Links {
  // The HUD window of this game, or null while it has none.
  std::function<InputHud*()> hud;
  // Window_Ingame.OnNuclearReady: the D key.
  std::function<void()> nuclearReady;
  // GameController.MainCamera: the camera object of the running world, or null.
  std::function<engine::GameObject*()> mainCamera;
};

// The links of this run; the interface sets them, tests may too.
Links& Current();

}  // namespace input_links
