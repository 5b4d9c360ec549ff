// The HUD's selection panel in a real game: the input state selects through it, and the
// Command Center's repair prices follow its damage and the player's metal.
#include <string>

#include "game/ScenarioFile.h"
#include "input/GameState.h"
#include "engine/ui/Text.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_HUD.h"

namespace {

class HudScenario : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
    ASSERT_NE(hud, nullptr);
  }
  engine::GameObject* Widget(const std::string& path) const {
    engine::Transform* t = hud->transform().Find("SelectedInfo/ActorMenu/" + path);
    return t ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) const { return Widget(path)->activeSelf(); }
  engine::Text* Price(const std::string& path) const { return Widget(path)->GetComponent<engine::Text>(); }
  static bool Red(const engine::Text* t) { return t->color.r == 1 && t->color.g == 0 && t->color.b == 0; }
  static bool White(const engine::Text* t) { return t->color.r == 1 && t->color.g == 1 && t->color.b == 1; }

  Window_HUD* hud = nullptr;
};

}  // namespace

TEST_F(HudScenario, TheCommandCenterRepairsForTheDamagedShareOfItsPrice) {
  GameActor* cc = CommandCenter();
  ASSERT_NE(cc, nullptr);
  // The input state of the game selects through this window.
  auto* input = dynamic_cast<GameState*>(GameController::GameCtr->States().at(0));
  ASSERT_NE(input, nullptr);
  ASSERT_EQ(input->Hud(), static_cast<InputHud*>(hud));
  hud->SelectActor(cc);
  rt().Step(1.0f / 30.0f);
  ASSERT_EQ(hud->SelectedActor(), cc);
  EXPECT_TRUE(hud->transform().Find("SelectedInfo")->gameObject()->activeSelf());
  EXPECT_EQ(hud->transform().Find("SelectedInfo/ActorName")->gameObject()->GetComponent<engine::Text>()->text,
            cc->ActorName(LanguageKey::None));
  EXPECT_TRUE(Shown("Info"));
  // Nothing is damaged: RepairAll shows 0 and does nothing; Repair is not offered.
  ASSERT_TRUE(Shown("RepairAll"));
  EXPECT_EQ(Price("RepairAll/Info/Price")->text, "0");
  EXPECT_FALSE(Shown("Repair"));
  PlayerInfo* player = PlayerInfo::Instance();
  int metal = player->Metal.value();
  hud->OnRepairAll();
  EXPECT_EQ(player->Metal.value(), metal);

  // Half of its hit points lost: half of its repair price, too dear for the starting metal.
  cc->CurrHP(cc->HP() / 2);
  rt().Step(1.0f / 30.0f);
  int price = static_cast<int>(static_cast<float>(GameDatas::RepairPrice("Command Center", cc->Level())) *
                               (1.0f - static_cast<float>(cc->CurrHP()) / static_cast<float>(cc->HP())));
  ASSERT_TRUE(Shown("Repair"));
  EXPECT_EQ(Price("Repair/Info/Price")->text, std::to_string(price));
  EXPECT_TRUE(Red(Price("Repair/Info/Price")));
  hud->OnRepair();
  EXPECT_EQ(player->Metal.value(), metal);
  EXPECT_LT(cc->CurrHP(), cc->HP());

  // More metal turns the price white at once, without selecting again; then the repair is paid.
  player->Metal.value(price);
  EXPECT_TRUE(White(Price("Repair/Info/Price")));
  hud->OnRepair();
  EXPECT_EQ(player->Metal.value(), 0);
  EXPECT_EQ(cc->CurrHP(), cc->HP());
  EXPECT_FALSE(Shown("Repair"));
}

TEST_F(HudScenario, SoldiersAreNeverRepairedAndADeadSelectionEndsWithinAFrame) {
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(nlohmann::json::array({{{"template", "S_Infantry"}, {"tileX", 56}, {"tileY", 56}}}), error))
      << error;
  GameActor* soldier = nullptr;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->TileX == 56 && a->TileY == 56) soldier = a;
  ASSERT_NE(soldier, nullptr);
  hud->SelectActor(soldier);
  soldier->CurrHP(1);
  rt().Step(1.0f / 30.0f);
  EXPECT_FALSE(Shown("Repair"));
  EXPECT_FALSE(Shown("RepairAll"));
  GUIController::Instance()->OpenWindow(WindowKey::ActorInfo);
  soldier->CurrHP(0);
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(hud->SelectedActor(), nullptr);
  EXPECT_FALSE(hud->transform().Find("SelectedInfo")->gameObject()->activeSelf());
  EXPECT_EQ(GUIController::Instance()->GetWindow(WindowKey::ActorInfo), nullptr);
}
