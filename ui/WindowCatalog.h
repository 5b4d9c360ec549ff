#pragma once
// Every window the scenes register: its template in the "gui" pack and its class, one row
// per key. Scenes list only which keys they register, in which order, open or not.
#include <span>
#include <string>

#include "ui/WindowBase.h"
#include "ui/WindowKey.h"

struct WindowRegistration {
  WindowKey key;
  bool open;
};

class WindowCatalog {
 public:
  // The window of key from its template (made on first registration); null (logged) when
  // the key has no window class or its template is missing.
  static WindowBase* Register(WindowKey key, bool open);
  // Registers in order and stops at the first that fails; empty when all were registered,
  // otherwise the name of the template that failed.
  static std::string RegisterAll(std::span<const WindowRegistration> windows);
  // The template name of a key ("" for keys without a window).
  static const char* TemplateOf(WindowKey key);
  // Sets up the actors' links to the interface (the HUD's selection, the extinction window).
  static void ConnectActorLinks();
};
