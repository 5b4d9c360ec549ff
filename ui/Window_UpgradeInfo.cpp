/*
 * Shows one research at a time and starts it when the player confirms. The caller fills the window
 * through SetUpgradeInfo, which stores the actor, type and price, picks the icon, texts and
 * warning, and has FillBar draw the progress. Update may then switch the Disable button by the
 * player's energy, and OnConfirm uses the stored values to start the research, take the price and
 * close the window. Init must come before all of this, as it finds the widgets.
 */
#include "ui/Window_UpgradeInfo.h"

#include <string>

#include "actors/GameActor.h"
#include "actors/Soldier.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LTExplanation.h"
#include "localization/LTWord.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/Notices.h"

namespace {

// The icon widget of each research, by UpgradeType.
constexpr std::array<const char*, Window_UpgradeInfo::kIconCount> kIconNames = {
    "NuclearPower", "NuclearDelay", "InfantryWeapon", "InfantryArmor", "Tank",    "UltraBoost",
    "Battleship",   "Nemesis",      "DragonSkin",     "BladeStorm",    "Warrior", "Repair",
};

// How far one level carries each research's bar; 0 for researches of a single step, whose
// bar is full once done, and no bar at all for those with nothing to measure.
enum class BarKind { Steps, Single, None };
struct BarRule {
  BarKind kind;
  float step;
};
// Indexed by UpgradeType, so the rows must stay in the order of that enum. A step of 0.5 fills the
// bar in two levels, 0.25 in four. A row left out at the end would not fail to compile but become
// Steps with a step of 0.
constexpr std::array<BarRule, Window_UpgradeInfo::kIconCount> kBarRules = {{
    {BarKind::Steps, 0.5f},   // NuclearPower
    {BarKind::Steps, 0.5f},   // NuclearDelay
    {BarKind::Steps, 0.25f},  // InfantryWeapons
    {BarKind::Steps, 0.25f},  // InfantryArmor
    {BarKind::None, 0},       // MachineShop
    {BarKind::Single, 0},     // UltraBoost
    {BarKind::None, 0},       // PhysicsLab
    {BarKind::None, 0},       // Nemesis
    {BarKind::Single, 0},     // DragonSkin
    {BarKind::None, 0},       // BladeStorm
    {BarKind::None, 0},       // Warrior
    {BarKind::None, 0},       // Repair
}};

std::string Word(LocalizeKey key) { return LTWord::Word(key); }
std::string N(int v) { return std::to_string(v); }

// The bar's text for a research at `level`; `done` is whether the player's record is complete.
std::string BarText(UpgradeType type, int level, bool done) {
  using K = LocalizeKey;
  // The cases match the rows of kBarRules that have a bar. A research given a bar there needs a
  // case here, or its bar has no text.
  switch (type) {
    case UpgradeType::NuclearPower: {
      int now = GameDatas::DamageRange(level);
      // The gain is the next level's figure minus this one's; a completed research is not asked
      // for a next level.
      std::string more = done ? "" : " + " + N(GameDatas::DamageRange(level + 1) - now);
      return Word(K::DamageRange) + " : " + N(now) + more + " " + Word(K::Tile);
    }
    case UpgradeType::NuclearDelay: {
      int now = GameDatas::ProductionSpeed(level);
      std::string more = done ? "" : " + " + N(GameDatas::ProductionSpeed(level + 1) - now);
      return Word(K::ProductionSpeed) + " : " + N(now) + more + " " + Word(K::Second);
    }
    case UpgradeType::InfantryWeapons: {
      int percent = PlayerInfo::Instance()->InfantryWeaponsInfo().Level.value() * 15;
      return Word(K::InfantryWeapons) + " : " + N(percent) + "%" + (done ? "" : " + 15%");
    }
    case UpgradeType::InfantryArmor:
      return Word(K::InfantryArmor) + " : " + N(GameDatas::DefensePower(level)) + (done ? "" : " + 5");
    case UpgradeType::UltraBoost:
      return Word(K::AttackSpeed) + " : " + N(GameDatas::AttackSpeed()) + "%";
    case UpgradeType::DragonSkin:
      return Word(K::Recovery) + " : " + N(GameDatas::RecoveryPower());
    default:
      return "";
  }
}

}  // namespace

// A type beyond the table gives an empty name instead of reading past its end.
const char* Window_UpgradeInfo::IconName(UpgradeType type) {
  auto i = static_cast<std::size_t>(type);
  return i < kIconNames.size() ? kIconNames[i] : "";
}

// Takes null, so a widget the template lacks needs no check at the call.
void Window_UpgradeInfo::Show(engine::GameObject* widget, bool shown) {
  if (widget) widget->SetActive(shown);
}

// ---- setting up -------------------------------------------------------------------------

void Window_UpgradeInfo::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  upgradeTime = Child({"Window", "UpgradeTime"});
  text_UpgradeTime = ChildComponent<engine::Text>({"Window", "UpgradeTime", "Text"});
  confirm = Child({"Window", "Button_Confirm"});
  text_Confirm = ChildComponent<engine::Text>({"Window", "Button_Confirm", "Text"});
  disable = Child({"Window", "Button_Disable"});
  if (engine::Transform* t = FindChildByTreePath(&transform(), {"Window", "Button_Disable", "Text"}))
    text_DisablePrice = t->gameObject()->GetComponent<engine::Text>();
  bar = Child({"Window", "Bar"});
  barNext = ChildComponent<engine::Image>({"Window", "Bar", "FillMaskUp"});
  barCurr = ChildComponent<engine::Image>({"Window", "Bar", "FillMask"});
  text_Bar = ChildComponent<engine::Text>({"Window", "Bar", "Text"});
  warning5 = Child({"Window", "Warning5"});
  warning3 = Child({"Window", "Warning3"});
  warningBuilding = Child({"Window", "WarningBuilding"});
  text_Title = ChildComponent<engine::Text>({"Window", "Title", "Text_Title"});
  text_Explanation = ChildComponent<engine::Text>({"Window", "Explanation"});
  Bind({"Window", "Button_Confirm"}, [this] { OnConfirm(); });
  Bind({"Window", "Button_Close"}, [this] { OnClose(); });
  Bind({"Background"}, [this] { OnClose(); });
  // The icons are found in the order of UpgradeType and hidden at once; SetUpgradeInfo later shows
  // the one that fits.
  for (std::size_t i = 0; i < upgradeInfos.size(); ++i) {
    UpgradeInfo& icon = upgradeInfos[i];
    icon.Main = Child({"Window", "UpgradeIcon", kIconNames[i]});
    if (!icon.Main) continue;
    if (engine::Transform* t = FindChildByTreePath(&icon.Main->transform(), {"Level", "Text"}))
      icon.Text_Level = t->gameObject()->GetComponent<engine::Text>();
    icon.Main->SetActive(false);
  }
}

// ---- filling ----------------------------------------------------------------------------

void Window_UpgradeInfo::SetUpgradeInfo(GameActor* actor, UpgradeType type, int level, int price, bool isUpgrade,
                                        bool isComplete, bool moneyCheck) {
  // These four are kept because Update and OnConfirm run later, without the caller's arguments.
  isMoneyCheck = moneyCheck;
  upgradeActor = actor;
  upgradePrice = price;
  upgradeType = type;

  if (!isComplete) {
    Show(upgradeTime, true);
    Show(confirm, true);
    if (text_UpgradeTime) text_UpgradeTime->text = GameDatas::GetUpgradeTimeString(type, level);
    if (text_Confirm) text_Confirm->text = N(price);
    if (text_DisablePrice) text_DisablePrice->text = N(price);
    // Confirm stays shown beneath this choice; OnConfirm looks at Disable first, so an active
    // Disable is what stops the research.
    Show(disable, !isUpgrade);
  } else {
    Show(disable, false);
    Show(upgradeTime, false);
    Show(confirm, false);
  }

  if (text_Title) text_Title->text = LTExplanation::UpgradeName(type);
  // The window is reused for different researches, so the icon of the last one must go before the
  // new one is shown. The same holds for the warnings below.
  for (UpgradeInfo& icon : upgradeInfos) Show(icon.Main, false);
  if (auto i = static_cast<std::size_t>(type); i < upgradeInfos.size()) {
    Show(upgradeInfos[i].Main, true);
    if (upgradeInfos[i].Text_Level) upgradeInfos[i].Text_Level->text = N(level);
  }
  if (text_Explanation) text_Explanation->text = LTExplanation::UpgradeExplanation(type);

  for (engine::GameObject* w : {warning5, warning3, warningBuilding}) Show(w, false);
  if (type == UpgradeType::Warrior && actor) {
    // At most one warning appears. A soldier below its top level gets the one for its kind: level
    // 2 of 5 shows warning5, level 2 of 3 shows warning3. Only a soldier at its top level, or an
    // actor that is no Soldier, goes on to the test for the Biotechnology building.
    auto* soldier = dynamic_cast<Soldier*>(actor);
    if (soldier && soldier->Level() < soldier->MaxLevel())
      Show(soldier->MaxLevel() == 5 ? warning5 : warning3, true);
    else if (!PlayerInfo::Instance()->Biotechnology.value())
      Show(warningBuilding, true);
  }
  FillBar(type, level, isComplete);
}

// Draws two fills: barCurr for what is reached and barNext for where the next level would bring
// it. With a step of 0.25 at level 2, barCurr stands at 0.5 and barNext at 0.75.
void Window_UpgradeInfo::FillBar(UpgradeType type, int level, bool isComplete) {
  if (barNext) barNext->fillAmount = 1;
  if (barCurr) barCurr->fillAmount = 1;
  Show(bar, true);
  auto i = static_cast<std::size_t>(type);
  // A type beyond the table is treated as one without a bar.
  BarRule rule = i < kBarRules.size() ? kBarRules[i] : BarRule{BarKind::None, 0};
  if (rule.kind == BarKind::None) {
    Show(bar, false);
    return;
  }
  // These starting values are the whole rule for a single-step research: the next fill is full,
  // and the current one goes from empty to full once it is done.
  float next = 1, current = isComplete ? 1.0f : 0.0f;
  if (rule.kind == BarKind::Steps) {
    next = static_cast<float>(level + 1) * rule.step;
    if (!isComplete) current = static_cast<float>(level) * rule.step;
  }
  if (barNext) barNext->fillAmount = next;
  if (barCurr) barCurr->fillAmount = current;
  // The text goes by the player's own record, while the fills go by the isComplete handed in; a
  // missing record counts as not complete.
  const PlayerInfo::UpgradeInfo* record = PlayerInfo::Instance()->GetUpgradeInfo(type);
  if (text_Bar) text_Bar->text = BarText(type, level, record && record->IsComplete.value());
}

// ---- the frame and the buttons -----------------------------------------------------------

void Window_UpgradeInfo::Update() {
  // With isMoneyCheck the button follows the energy every frame, so it changes while the window is
  // open; otherwise it stays as SetUpgradeInfo left it. Energy equal to the price is enough.
  if (isMoneyCheck) Show(disable, PlayerInfo::Instance()->Energy.value() < upgradePrice);
}

void Window_UpgradeInfo::OnConfirm() {
  // This comes before the test of Confirm so that a press while the button is disabled gets an
  // answer instead of silence.
  if (disable && disable->activeSelf()) return Notices::NotEnough(ResourcesType::Energy, upgradePrice);
  // Confirm is hidden for a completed research; a click that still arrives does nothing.
  if (!confirm || !confirm->activeSelf()) return;
  GameActor* actor = upgradeActor.get();
  PlayerInfo* p = PlayerInfo::Instance();
  // The actor may have died while the window was open, or the energy gone elsewhere: nothing
  // is paid for a research that cannot start.
  if (!actor || actor->CurrHP() <= 0) return;
  // Checked again here because Disable does not follow the energy when isMoneyCheck is off, and
  // may be a frame behind when it is on.
  if (p->Energy.value() < upgradePrice) return Notices::NotEnough(ResourcesType::Energy, upgradePrice);
  actor->OnUpgrade(upgradeType);
  // The energy is read again after OnUpgrade, so a change made during that call is kept. With 300
  // held and a price of 120, 180 remain.
  p->Energy.value(p->Energy.value() - upgradePrice);
  GUIController::Instance()->CloseWindow(WindowKey::UpgradeInfo);
}

void Window_UpgradeInfo::OnClose() { GUIController::Instance()->CloseWindow(WindowKey::UpgradeInfo); }
