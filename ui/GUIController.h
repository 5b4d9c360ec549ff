#pragma once
// The one registry of windows. A window is made from its template the first time its key is
// registered and lives under the controller's persistent object; opening gives it the next
// depth (a window opened later draws above), closing closes the gap, and leaving a scene
// closes everything and destroys the per-game windows.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/GameManager.h"
#include "ui/WindowBase.h"
#include "ui/WindowKey.h"

class GUIController : public engine::ComponentT<GUIController, GameManager<GUIController>> {
 public:
  GUIController() { runsWhilePaused = true; }

  // Makes the window on first registration of key (template assetName of pack
  // assetBundleName, which must carry a T), opens it if asked, and returns it; null on failure.
  template <typename T>
  T* RegistWindow(const std::string& assetBundleName, const std::string& assetName, WindowKey key, bool isOpen) {
    return dynamic_cast<T*>(Regist(assetBundleName, assetName, key, isOpen,
                                   [](engine::GameObject* o) -> WindowBase* { return o->GetComponent<T>(); }));
  }
  // The window if it is open, otherwise null.
  WindowBase* GetWindow(WindowKey key) const;
  template <typename T>
  T* GetWindow(WindowKey key) const {
    return dynamic_cast<T*>(GetWindow(key));
  }
  // A registered window, open or not (tests and the windows that fill one in before opening).
  WindowBase* GetRegistered(WindowKey key) const;
  // Opens the window or brings it to the front; null for an unregistered key.
  WindowBase* OpenWindow(WindowKey key);
  template <typename T>
  T* OpenWindow(WindowKey key) {
    return dynamic_cast<T*>(OpenWindow(key));
  }
  // True when the window was open and closable and is now closed.
  bool CloseWindow(WindowKey key);
  void CloseWindowAll() {}
  // Closes every open window and destroys those marked IsDestroy (leaving a scene).
  void DestroyAll();
  bool IsPopupWindow() const { return openWindows.size() > 1; }

  // The open windows, lowest depth first (the headless summary, input scripts).
  std::vector<WindowKey> OpenKeysInDrawingOrder() const;
  int FinalDepth() const { return finalDepth; }

 private:
  WindowBase* Regist(const std::string& bundle, const std::string& asset, WindowKey key, bool isOpen,
                     const std::function<WindowBase*(engine::GameObject*)>& take);

  std::map<WindowKey, WindowBase*> registWindows;
  std::map<WindowKey, WindowBase*> openWindows;
  int finalDepth = 100;
};
