#pragma once
// The permanent bar of a running game: energy, metal and population as value / maximum with
// fill bars, the kill counter, the nuclear strike with its price or its reload time, and the
// buttons to the shop, the menu and back to the base. It follows the player's state only
// while open.
#include <map>
#include <string>

#include "ui/WindowBase.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}

class Window_Ingame : public WindowT<Window_Ingame> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;

  // The nuclear button and the D key: starts aiming only with a Nuclear Lab, enough energy
  // and no reload running.
  void OnNuclearReady();
  void OnShop();
  void OnSettings();
  void OnHome();

  void OnEnergy();
  void OnMetal();
  void OnPopulation();
  void OnKill();
  void OnNuclear();
  void OnNuclearTimer();

  // What the bar shows now, by item (energy, metal, population, kills, and the nuclear
  // button's price or countdown), for scripted games to check.
  std::map<std::string, std::string> ShownTexts() const;

  // Where the Home button puts the main camera: looking down on the Command Center.
  static constexpr engine::Vector3 kHomePosition{-35, 51, 35};

 private:
  // Writes "value / maximum" and the fill share (nothing filled for a maximum of 0 or less).
  static void ShowResource(engine::Text* text, engine::Image* fill, int value, int maximum);
  // Shows the coloured nuclear picture, or the greyed one.
  void ShowNuclearPicture(bool coloured);
  void Listen(bool on);
  // Hands the HUD's placement or aim back before another window takes over.
  static void CancelHud();

  engine::Text* killText = nullptr;
  engine::Text* energyText = nullptr;
  engine::Image* energyProgress = nullptr;
  engine::Text* metalText = nullptr;
  engine::Image* metalProgress = nullptr;
  engine::Text* populationText = nullptr;
  engine::Image* populationProgress = nullptr;
  engine::GameObject* nuclearInfo = nullptr;
  engine::GameObject* nuclearTimer = nullptr;
  engine::Text* nuclearPriceText = nullptr;
  engine::Text* nuclearTimerText = nullptr;
  engine::Image* nuclearImg = nullptr;
  const engine::Sprite* nuclearSprite = nullptr;
  const engine::Sprite* nuclearSpriteGS = nullptr;
  bool listening = false;
};
