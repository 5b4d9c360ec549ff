/*
 * Registers the interface's window classes and the minimap with the engine's component registry
 * under fixed names. The windows go through one helper that also exposes the two flags they share
 * from WindowBase, while the minimap is registered directly.
 */
#include "ui/UiWindowComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/Minimap.h"
#include "ui/Window_ActorInfo.h"
#include "ui/Window_Extinction.h"
#include "ui/Window_Guide.h"
#include "ui/Window_Help.h"
#include "ui/Window_HUD.h"
#include "ui/Window_HUDBar.h"
#include "ui/Window_Ingame.h"
#include "ui/Window_InputBox.h"
#include "ui/Window_Languages.h"
#include "ui/Window_LoadGame.h"
#include "ui/Window_Loading.h"
#include "ui/Window_Lobby.h"
#include "ui/Window_Pause.h"
#include "ui/Window_Menu.h"
#include "ui/Window_MessageBox.h"
#include "ui/Window_Notices.h"
#include "ui/Window_SaveGame.h"
#include "ui/Window_Settings.h"
#include "ui/Window_Shop.h"
#include "ui/Window_UpgradeInfo.h"

namespace {

// T has to derive from WindowBase, because the field pointers are members of that base. A new
// window registered through here gets both flags without further code.
template <typename T>
void Window(engine::ComponentRegistry& registry, const char* name) {
  registry.Register<T>(name).Field("IsClose", &WindowBase::IsClose).Field("IsDestroy", &WindowBase::IsDestroy);
}

}  // namespace

// The name strings are separate from the class names, so renaming a class does not change the name
// it is registered under; the two have to be kept in step by hand.
void RegisterUiWindowComponents(engine::ComponentRegistry& registry) {
  Window<Window_Loading>(registry, "Window_Loading");
  Window<Window_Lobby>(registry, "Window_Lobby");
  Window<Window_Ingame>(registry, "Window_Ingame");
  Window<Window_Shop>(registry, "Window_Shop");
  Window<Window_MessageBox>(registry, "Window_MessageBox");
  Window<Window_Settings>(registry, "Window_Settings");
  Window<Window_Menu>(registry, "Window_Menu");
  Window<Window_InputBox>(registry, "Window_InputBox");
  Window<Window_LoadGame>(registry, "Window_LoadGame");
  Window<Window_SaveGame>(registry, "Window_SaveGame");
  Window<Window_HUD>(registry, "Window_HUD");
  Window<Window_HUDBar>(registry, "Window_HUDBar");
  Window<Window_UpgradeInfo>(registry, "Window_UpgradeInfo");
  Window<Window_ActorInfo>(registry, "Window_ActorInfo");
  Window<Window_Languages>(registry, "Window_Languages");
  Window<Window_Extinction>(registry, "Window_Extinction");
  Window<Window_Notices>(registry, "Window_Notices");
  Window<Window_Pause>(registry, "Window_Pause");
  // Registered without the helper, so neither IsClose nor IsDestroy is exposed for it.
  registry.Register<Minimap>("Minimap");
  Window<Window_Guide>(registry, "Window_Guide");
  Window<Window_Help>(registry, "Window_Help");
}
