/*
 * Keeps two tables of windows by key: all that were made, and those now open. Regist fills the
 * first, while OpenWindow and CloseWindow move windows in and out of the second. Open windows sit
 * at depths 100, 200, 300 and so on without gaps, and finalDepth is the next free one, so each
 * change to the open table must adjust both.
 */
#include "ui/GUIController.h"

#include <algorithm>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"

WindowBase* GUIController::Regist(const std::string& bundle, const std::string& asset, WindowKey key, bool isOpen,
                                  const std::function<WindowBase*(engine::GameObject*)>& take) {
  // A key that is already registered keeps its window; bundle, asset and take are then ignored.
  if (auto it = registWindows.find(key); it != registWindows.end()) {
    if (isOpen) OpenWindow(key);
    return it->second;
  }
  const engine::GameObject* prefab = engine::AssetPacks::LoadAsset(bundle, asset);
  if (!prefab) {
    engine::Debug::LogError("GUIController.RegistWindow: no window template \"" + asset + "\" in pack \"" + bundle + "\"");
    return nullptr;
  }
  engine::GameObject* copy = engine::Runtime::Get().Instantiate(*prefab, gameObject());
  WindowBase* window = take(copy);
  if (!window) {
    engine::Debug::LogError("GUIController.RegistWindow: the template \"" + asset + "\" is not the window " +
                            std::string(WindowKeyName(key)));
    engine::Runtime::Get().DestroyImmediate(copy);
    return nullptr;
  }
  // The window is in the table before Init runs, so GetRegistered finds it from there. Opening
  // comes last, after the copy is switched off, so that the switch cannot undo it.
  registWindows[key] = window;
  window->Init(&transform());
  copy->SetActive(false);
  if (isOpen) OpenWindow(key);
  return window;
}

WindowBase* GUIController::GetWindow(WindowKey key) const {
  auto it = openWindows.find(key);
  return it == openWindows.end() ? nullptr : it->second;
}

WindowBase* GUIController::GetRegistered(WindowKey key) const {
  auto it = registWindows.find(key);
  return it == registWindows.end() ? nullptr : it->second;
}

WindowBase* GUIController::OpenWindow(WindowKey key) {
  WindowBase* window = GetRegistered(key);
  if (!window) return nullptr;
  if (!openWindows.contains(key)) {
    window->SetDepth(finalDepth);
    finalDepth += 100;
    openWindows[key] = window;
    window->OpenWindow();
    return window;
  }
  // Already open: to the front, closing the gap it leaves.
  int depth = window->GetDepth();
  // With windows at 100, 200 and 300, reopening the first moves the others to 100 and 200 and puts
  // it at 300. finalDepth stays 400, and the window's own OpenWindow is not called again.
  for (auto& [other, open] : openWindows)
    if (open->GetDepth() > depth) open->SetDepth(open->GetDepth() - 100);
  window->SetDepth(finalDepth - 100);
  return window;
}

bool GUIController::CloseWindow(WindowKey key) {
  auto it = openWindows.find(key);
  if (it == openWindows.end() || !it->second->IsClose) return false;
  WindowBase* window = it->second;
  int depth = window->GetDepth();
  // The table and finalDepth are updated before any window is called, so a window opened from
  // UpdateUI takes the freed depth.
  openWindows.erase(it);
  finalDepth -= 100;
  // A copy: a window's UpdateUI may open or close others.
  std::vector<WindowBase*> staying;
  for (auto& [other, open] : openWindows) staying.push_back(open);
  for (WindowBase* open : staying) {
    if (open->GetDepth() > depth) open->SetDepth(open->GetDepth() - 100);
    open->UpdateUI();
  }
  window->CloseWindow();
  return true;
}

void GUIController::DestroyAll() {
  finalDepth = 100;
  // The table is emptied first, so a window that asks the controller during its CloseWindow finds
  // nothing open. IsClose is not consulted here, unlike in CloseWindow.
  std::map<WindowKey, WindowBase*> closing = std::move(openWindows);
  openWindows.clear();
  for (auto& [key, window] : closing) window->CloseWindow();
  for (auto it = registWindows.begin(); it != registWindows.end();) {
    // Windows without the mark stay registered, and a later Regist of their key reuses them.
    if (it->second->IsDestroy) {
      engine::Destroy(it->second->gameObject());
      it = registWindows.erase(it);
    } else {
      ++it;
    }
  }
}

std::vector<WindowKey> GUIController::OpenKeysInDrawingOrder() const {
  std::vector<std::pair<int, WindowKey>> order;
  for (auto& [key, window] : openWindows) order.emplace_back(window->GetDepth(), key);
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<WindowKey> keys;
  for (auto& [depth, key] : order) keys.push_back(key);
  return keys;
}
