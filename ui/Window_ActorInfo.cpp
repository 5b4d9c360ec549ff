#include "ui/Window_ActorInfo.h"

#include <cctype>

#include "actors/GameActor.h"
#include "actors/GamePawn.h"
#include "actors/Soldier.h"
#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LTExplanation.h"
#include "localization/LTWord.h"
#include "base/LanguageKey.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

namespace {

using BarType = Window_ActorInfo::BarType;

// The widget each bar binds, by BarType. The hit-point bar sits in the template's "Attack_Bar"
// slot and the level bar in "Storage_Bar": the layout was drawn that way round.
constexpr std::array<const char*, Window_ActorInfo::kBarCount> kBarWidgets = {
    "Attack_Bar",  "HP_Bar",       "Armor_Bar",          "Targets_Bar", "Range_Bar",
    "Storage_Bar", "Level_Bar",    "Recovery_Bar",       "Supply_Bar",  "ProductionRate_Bar",
    "Command_Bar", "BladeStorm_Bar", "Nemesis_Bar",      "NextBtn",     "BackBtn",
};

// Used both when the icons are stored and when they are looked up, so letter case in the template
// does not matter. The cast is needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Word(LocalizeKey key) { return LTWord::Word(key); }
std::string Labelled(LocalizeKey key, const std::string& figure) { return Word(key) + " : " + figure; }

// An upgrade type that has no info counts as not complete.
bool Complete(UpgradeType type) {
  const PlayerInfo::UpgradeInfo* info = PlayerInfo::Instance()->GetUpgradeInfo(type);
  return info && info->IsComplete.value();
}

// The 20 seconds here and the 25 below are fixed text, not read from the upgrade's data.
std::string BladeStormText() {
  return Word(LocalizeKey::BladeStorm) + " : " + Word(LocalizeKey::Rechargetime) + " 20 " + Word(LocalizeKey::Second);
}
std::string NemesisText() {
  return Word(LocalizeKey::Nemesis) + " : " + Word(LocalizeKey::Rechargetime) + " 25 " + Word(LocalizeKey::Second);
}
std::string RangeText(int tiles) { return Labelled(LocalizeKey::Range, std::to_string(tiles) + " " + Word(LocalizeKey::Tile)); }

}  // namespace

int Window_ActorInfo::DamagePerSecond(const GamePawn& pawn) {
  // Single precision, in this order, truncated: the figure players compare against.
  float power = GameDatas::AttackPower(PlayerInfo::Instance()->InfantryWeaponsInfo().Level.value());
  // With power 1.5, a pawn's attack of 10 and a delay of 0.7, a shot does 15, the rate is 1 / 1.2
  // and the product 12.5 is cut to 12. The added 0.5 also keeps the divisor above zero when the
  // delay is 0.
  float perShot = power * static_cast<float>(pawn.AttackPower());
  float rate = 1.0f / (pawn.ShootingDelay() + 0.5f);
  return static_cast<int>(perShot * rate);
}

// ---- setting up -------------------------------------------------------------------------

void Window_ActorInfo::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  text_Tile = ChildComponent<engine::Text>({"Window", "Title", "Text_Title"});
  text_Explanation = ChildComponent<engine::Text>({"Window", "Explanation"});
  figures = ActorFigures::Load();
  if (engine::GameObject* iconRoot = Child({"Window", "Icons"}))
    for (engine::Transform* child : iconRoot->transform().Children()) {
      child->gameObject()->SetActive(false);
      // Children whose names differ only in case share a key; the later one wins and the earlier
      // stays hidden.
      icons[Lower(child->gameObject()->name)] = child->gameObject();
    }
  for (std::size_t i = 0; i < barInfos.size(); ++i) {
    BarInfo& bar = barInfos[i];
    bar.Object = Child({"Window", "Bars", kBarWidgets[i]});
    // A widget missing from the template leaves its pointers null, and ShowBar passes over them.
    if (!bar.Object) continue;
    if (engine::Transform* t = FindChildByTreePath(&bar.Object->transform(), {"Text"}))
      bar.Text = t->gameObject()->GetComponent<engine::Text>();
    if (engine::Transform* f = FindChildByTreePath(&bar.Object->transform(), {"FillMask"}))
      bar.Fill = f->gameObject()->GetComponent<engine::Image>();
    // Remembered before any actor has changed it, since SetActor restores this length each time.
    templateFill[i] = bar.Fill ? bar.Fill->fillAmount : 0.0f;
  }
  Bind({"Window", "Bars", "NextBtn", "Btn"}, [this] { OnNext(); });
  Bind({"Window", "Bars", "BackBtn", "Btn"}, [this] { OnBack(); });
  Bind({"Window", "Button_Close"}, [this] { OnClose(); });
  Bind({"Background"}, [this] { OnClose(); });
}

// ---- showing an actor -------------------------------------------------------------------

std::string Window_ActorInfo::IconKey(const GameActor& actor) {
  const std::string& name = actor.ActorName(LanguageKey::English);
  // A levelled actor has one picture per level: "Energy" at level 2 gives "Energy2", which
  // ShowIcon looks up as "energy2". The cast also accepts classes derived from Soldier.
  bool levelled = name == "Energy" || name == "Wall" || dynamic_cast<const Soldier*>(&actor);
  return levelled ? name + std::to_string(actor.Level()) : name;
}

void Window_ActorInfo::SetActor(GameActor* actor, int depth, bool shop) {
  isShop = shop;
  for (std::size_t i = 0; i < barInfos.size(); ++i) {
    BarInfo& bar = barInfos[i];
    if (bar.Object) bar.Object->SetActive(false);
    // A bar without a length of its own shows the template's, not the last actor's.
    if (bar.Fill) bar.Fill->fillAmount = templateFill[i];
  }
  // Bars and icons are all cleared before anything is shown, so nothing of the previous actor or
  // page remains.
  for (auto& [key, icon] : icons) icon->SetActive(false);
  selectedActor = actor;
  // With no actor the bars and picture stay hidden, while the title and explanation keep their
  // last text.
  if (!actor) return;
  ShowIcon(IconKey(*actor));
  const std::string& name = actor->ActorName(LanguageKey::English);
  if (depth == 0) FirstPage(*actor, name);
  else SecondPage(*actor, name);
}

void Window_ActorInfo::ShowIcon(const std::string& key) {
  auto found = icons.find(Lower(key));
  if (found != icons.end()) {
    found->second->SetActive(true);
    return;
  }
  // A template fault: said once per key, not every time the actor is shown.
  if (missingIcons.insert(key).second)
    engine::Debug::LogError("Window_ActorInfo: no picture \"" + key + "\" under Window/Icons in the ActorInfo template");
}

// Chooses the bars by class and by English name. That name serves as an identifier whatever
// language the player reads, so renaming an actor means changing the comparisons here; the title
// is asked for with LanguageKey::None instead.
void Window_ActorInfo::FirstPage(GameActor& actor, const std::string& name) {
  if (text_Tile) text_Tile->text = actor.ActorName(LanguageKey::None);
  if (text_Explanation) text_Explanation->text = LTExplanation::ActorExplanation(name);
  // Reads selectedActor rather than the parameter, so SetActor has to assign it before calling
  // this page.
  RefreshHP();
  auto* pawn = dynamic_cast<GamePawn*>(&actor);
  auto* soldier = dynamic_cast<Soldier*>(&actor);
  const int level = actor.Level();
  if (pawn && pawn->RaderRange() > 2) ShowBar(BarType::Range, RangeText(pawn->RaderRange()));
  if (pawn) {
    const ActorFigures::Attack* attack = figures.AttackOf(name);
    // The boosted figure comes first, if there is one and UltraBoost is complete; then the fixed
    // figure; then the computed damage per second.
    std::string figure = attack && attack->boosted && Complete(UpgradeType::UltraBoost) ? *attack->boosted
                         : attack && attack->figure                                   ? *attack->figure
                                                                                     : std::to_string(DamagePerSecond(*pawn));
    ShowBar(BarType::Attack, Labelled(attack ? attack->word : LocalizeKey::DamagePerSecond, figure));
  }
  bool infantry = soldier && name != "Miner";
  if (infantry) {
    int most = soldier->MaxLevel();
    // Level 3 of 5 fills 0.6 of the bar. A maximum of 0 gives an empty bar instead of a division
    // by zero.
    ShowBar(BarType::Level, Labelled(LocalizeKey::Level, std::to_string(level) + " / " + std::to_string(most)),
            most > 0 ? static_cast<float>(level) / static_cast<float>(most) : 0.0f);
  }
  // No fill is passed, so this bar keeps the template's length at every level.
  if (name == "Wall" || name == "Energy") ShowBar(BarType::Level, Labelled(LocalizeKey::Level, std::to_string(level) + " / 3"));
  if (infantry || name == "Warrior") {
    // Each research level counts 5 points out of 20: level 3 reads "15 / 20" and fills 0.75.
    int armour = PlayerInfo::Instance()->InfantryArmorInfo().Level.value() * 5;
    ShowBar(BarType::Armor, Labelled(LocalizeKey::InfantryArmor, std::to_string(armour) + " / 20"),
            static_cast<float>(armour) / 20.0f);
  }
  // Rows from the figures table are applied after the bars above, so a row for the same bar
  // replaces its text.
  for (const ActorFigures::Kind& f : figures.kinds)
    if (name == f.name) ShowBar(static_cast<BarType>(f.bar), Labelled(f.word, f.figure));
  // The first entry belongs to level 1. A level of 0 or one beyond the table shows no production
  // bar.
  if (name == "Energy" && level >= 1 && static_cast<std::size_t>(level) <= figures.energyProduction.size())
    ShowBar(BarType::ProductionRate, Labelled(LocalizeKey::ProductionRate, figures.energyProduction[static_cast<std::size_t>(level - 1)]));
  // Next appears here once the upgrade is complete; SecondPage itself does not test for it again.
  if (name == "Battleship" && Complete(UpgradeType::Nemesis)) {
    ShowBar(BarType::Nemesis, NemesisText());
    ShowBar(BarType::NextBtn, "");
  }
  if (name == "Warrior") {
    bool skin = Complete(UpgradeType::DragonSkin);
    // The full bar stands for 200, so 100 fills half of it.
    ShowBar(BarType::Recovery, Labelled(LocalizeKey::Recovery, skin ? "200" : "100"), skin ? 1.0f : 0.5f);
    if (Complete(UpgradeType::BladeStorm)) {
      ShowBar(BarType::BladeStorm, BladeStormText());
      ShowBar(BarType::NextBtn, "");
    }
  }
  if (name == "Radar" || name == "Officer") {
    ShowBar(BarType::Command, Word(LocalizeKey::Command));
    ShowBar(BarType::NextBtn, "");
  }
}

// Replaces title and explanation with those of the ability or command role. The picture chosen by
// SetActor stays the same as on the first page.
void Window_ActorInfo::SecondPage(GameActor& actor, const std::string& name) {
  auto title = [this](const std::string& title, const std::string& explanation) {
    if (text_Tile) text_Tile->text = title;
    if (text_Explanation) text_Explanation->text = explanation;
  };
  if (name == "Radar" || name == "Officer") {
    title(Word(LocalizeKey::Command), LTExplanation::ActorExplanation(name == "Radar" ? "CommandRadar" : "CommandOfficer"));
    // The command page gives the observer range, where the first page gives RaderRange.
    ShowBar(BarType::Range, RangeText(actor.ObserverRange()));
  } else if (name == "Warrior") {
    title(Word(LocalizeKey::BladeStorm), LTExplanation::UpgradeExplanation(UpgradeType::BladeStorm));
    ShowBar(BarType::BladeStorm, BladeStormText());
  } else if (name == "Battleship") {
    title(Word(LocalizeKey::Nemesis), LTExplanation::UpgradeExplanation(UpgradeType::Nemesis));
    ShowBar(BarType::Nemesis, NemesisText());
  }
  // Shown whatever the name, so there is a way back to the first page.
  ShowBar(BarType::BackBtn, "");
}

// Leaves the fill alone, which after SetActor is the template's length; the overload below sets it
// as well.
void Window_ActorInfo::ShowBar(BarType type, const std::string& text) {
  BarInfo& bar = barInfos[static_cast<std::size_t>(type)];
  if (bar.Object) bar.Object->SetActive(true);
  if (bar.Text) bar.Text->text = text;
}

void Window_ActorInfo::ShowBar(BarType type, const std::string& text, float fill) {
  ShowBar(type, text);
  if (engine::Image* f = barInfos[static_cast<std::size_t>(type)].Fill) f->fillAmount = fill;
}

void Window_ActorInfo::RefreshHP() {
  GameActor* actor = selectedActor.get();
  if (!actor) return;
  ShowBar(BarType::HP, "");
  WriteHP(*actor);
}

void Window_ActorInfo::WriteHP(GameActor& actor) {
  BarInfo& bar = barInfos[static_cast<std::size_t>(BarType::HP)];
  int full = actor.HP();
  int now = isShop ? full : actor.CurrHP();
  if (bar.Text) bar.Text->text = Labelled(LocalizeKey::HitPoint, std::to_string(now) + "/" + std::to_string(full));
  if (bar.Fill) bar.Fill->fillAmount = full > 0 ? static_cast<float>(now) / static_cast<float>(full) : 0.0f;
}

// ---- buttons and the frame ---------------------------------------------------------------

void Window_ActorInfo::OnNext() { SetActor(selectedActor.get(), 1, isShop); }
// Both buttons hand isShop on, so turning the page does not switch a shop template to live hit
// points.
void Window_ActorInfo::OnBack() { SetActor(selectedActor.get(), 0, isShop); }

void Window_ActorInfo::OnClose() {
  // With the handle empty, Update has nothing left to refresh.
  selectedActor = nullptr;
  GUIController::Instance()->CloseWindow(WindowKey::ActorInfo);
}

void Window_ActorInfo::Update() {
  // Only the page that shows the hit-point bar follows the actor's hit points.
  const BarInfo& hp = barInfos[static_cast<std::size_t>(BarType::HP)];
  if (GameActor* actor = selectedActor.get(); actor && hp.Object && hp.Object->activeSelf()) WriteHP(*actor);
}

GameActor* Window_ActorInfo::SelectedActor() const { return selectedActor.get(); }
