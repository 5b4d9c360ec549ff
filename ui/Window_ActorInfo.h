#pragma once
// What one actor is and does: its picture, name, explanation and a column of labelled bars.
// The HUD's Info button shows a live actor of the player; the shop's info buttons show the
// template of what it sells (shop mode: full hit points). Actors with a special ability or a
// command role have a second page behind Next.
#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "ui/ActorFigures.h"
#include "ui/WindowBase.h"

class GameActor;
class GamePawn;

namespace engine {
class Image;
class Text;
}  // namespace engine

class Window_ActorInfo : public WindowT<Window_ActorInfo> {
 public:
  enum class BarType : std::int32_t {
    HP = 0,
    Attack = 1,
    Armor = 2,
    Targets = 3,
    Range = 4,
    Level = 5,
    Storage = 6,
    Recovery = 7,
    Supply = 8,
    ProductionRate = 9,
    Command = 10,
    BladeStorm = 11,
    Nemesis = 12,
    NextBtn = 13,
    BackBtn = 14,
  };
  static constexpr int kBarCount = 15;

  struct BarInfo {
    engine::GameObject* Object = nullptr;
    engine::Text* Text = nullptr;
    engine::Image* Fill = nullptr;
  };

  Window_ActorInfo() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  // Shows actor: depth 0 is the first page, anything else the second. isShop shows the hit
  // points as full (a catalogue template, not a live actor).
  void SetActor(GameActor* actor, int depth, bool isShop);
  void OnNext();
  void OnBack();
  void OnClose();
  // Follows the shown actor's hit points.
  void Update() override;

  GameActor* SelectedActor() const;
  const BarInfo& Bar(BarType type) const { return barInfos[static_cast<std::size_t>(type)]; }
  // The icon key of an actor: its English name, with its level for power plants, walls and
  // soldiers.
  static std::string IconKey(const GameActor& actor);
  // A pawn's damage (or healing) per second with the infantry weapons research of now.
  static int DamagePerSecond(const GamePawn& pawn);

 private:
  void FirstPage(GameActor& actor, const std::string& name);
  void SecondPage(GameActor& actor, const std::string& name);
  void ShowBar(BarType type, const std::string& text);
  void ShowBar(BarType type, const std::string& text, float fill);
  void RefreshHP();
  // The hit-point bar's text and fill, without showing it.
  void WriteHP(GameActor& actor);
  void ShowIcon(const std::string& key);

  std::map<std::string, engine::GameObject*> icons;
  engine::Text* text_Tile = nullptr;
  engine::Text* text_Explanation = nullptr;
  std::array<BarInfo, kBarCount> barInfos{};
  engine::Handle<GameActor> selectedActor;
  bool isShop = false;
  std::array<float, kBarCount> templateFill{};
  std::set<std::string> missingIcons;
  ActorFigures figures;
};
