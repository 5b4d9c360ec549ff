// The HUD's research upgrade slots: one per research record of the player, shown while a
// laboratory (its two researches) or a soldier (the warrior conversion) is selected.

#include "actors/GameActor.h"
#include "actors/Soldier.h"
#include "engine/ui/Text.h"
#include "base/DurationText.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/Notices.h"
#include "ui/PriceColour.h"
#include "ui/Window_HUD.h"
#include "ui/Window_UpgradeInfo.h"

namespace {

// The slot widget under "SelectedInfo" / "ActorMenu", by UpgradeType.
constexpr std::array<const char*, Window_HUD::kUpgradeSlotCount> kSlotNames = {
    "NuclearPower", "NuclearDelay", "InfantryWeapons", "InfantryArmor", "Tank",    "UltraBoost",
    "Battleship",   "Nemesis",      "DragonSkin",      "BladeStorm",    "Warrior",
};


// Gives null for a null root or a path that is not found, so a slot whose template lacks a part
// simply holds null there.
engine::GameObject* Under(engine::GameObject* root, std::initializer_list<const char*> path) {
  if (!root) return nullptr;
  engine::Transform* t = WindowBase::FindChildByTreePath(&root->transform(), std::vector<std::string>(path.begin(), path.end()));
  return t ? t->gameObject() : nullptr;
}
engine::Text* TextUnder(engine::GameObject* root, std::initializer_list<const char*> path) {
  engine::GameObject* o = Under(root, path);
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// ---- one slot ------------------------------------------------------------------------------

void Window_HUD::UpgradeInfo::OnClose(bool closed) {
  // OnClose and OnWait both set Icon and IconGS, so whichever runs last decides which of the two
  // is seen.
  Show(Icon, !closed);
  Show(IconGS, closed);
}

void Window_HUD::UpgradeInfo::OnWait(bool waiting) {
  // Waiting swaps Info for Timer as well as the icon, so price, level and completion mark
  // disappear together while the time runs.
  Show(Icon, !waiting);
  Show(Info, !waiting);
  Show(IconGS, waiting);
  Show(Timer, waiting);
}

void Window_HUD::UpgradeInfo::OnTimer(int seconds) {
  if (TimerText) TimerText->text = DurationText(seconds, DurationStyle::Clock);
}

void Window_HUD::UpgradeInfo::OnLevel(int value) {
  level = value;
  // Level 0 means nothing reached yet and hides the badge.
  Show(Level, value != 0);
  if (LevelText) LevelText->text = std::to_string(value);
  // The badge may just have been switched on above; running OnComplete again hides it for a
  // completed research of level 1.
  if (Shown(Complete)) OnComplete(true);
}

void Window_HUD::UpgradeInfo::OnComplete(bool complete) {
  if (PriceText) PriceText->gameObject()->SetActive(!complete);
  Show(energyImg, !complete);
  Show(Complete, complete);
  // A research of one level needs no badge beside its completion mark.
  if (level == 1) Show(Level, false);
}

void Window_HUD::UpgradeInfo::OnMoney(int value) {
  // Kept as a number because OnEnergy and OnUpgrade compare against it. The colour of the text is
  // left to OnEnergy.
  price = value;
  if (PriceText) PriceText->text = std::to_string(value);
}

void Window_HUD::UpgradeInfo::OnEnergy(int energy) {
  PriceColour::Paint(PriceText, energy >= price);
}

// ---- the slots of the HUD ------------------------------------------------------------------

void Window_HUD::BuildUpgradeSlots() {
  PlayerInfo* player = PlayerInfo::Instance();
  // The index is the UpgradeType value, so kSlotNames and upgradeInfos must both follow the order
  // of that enum.
  for (std::size_t i = 0; i < upgradeInfos.size(); ++i) {
    UpgradeInfo& slot = upgradeInfos[i];
    slot.Type = static_cast<UpgradeType>(i);
    slot.Main = Child({"SelectedInfo", "ActorMenu", kSlotNames[i]});
    // Slots start hidden; ActiveUpgradeInfo shows the ones that fit the selection.
    Show(slot.Main, false);
    Bind({"SelectedInfo", "ActorMenu", kSlotNames[i]}, [this, i] { OnUpgrade(upgradeInfos[i]); });
    slot.Info = Under(slot.Main, {"Info"});
    slot.Timer = Under(slot.Main, {"Timer"});
    slot.Icon = Under(slot.Main, {"Mask", "Image"});
    slot.IconGS = Under(slot.Main, {"Mask", "ImageGS"});
    slot.Level = Under(slot.Main, {"Info", "Level"});
    slot.Complete = Under(slot.Main, {"Info", "Complete"});
    slot.LevelText = TextUnder(slot.Main, {"Info", "Level", "Text"});
    slot.TimerText = TextUnder(slot.Main, {"Timer", "Time"});
    slot.PriceText = TextUnder(slot.Main, {"Info", "Price"});
    slot.energyImg = Under(slot.Main, {"Info", "Energy"});

    PlayerInfo::UpgradeInfo& record = *player->GetUpgradeInfo(slot.Type);
    // The slot starts from the record as it stands, not from the template's picture: a
    // level never reached shows no badge, and a record written before this HUD shows as is.
    slot.OnMoney(slot.Type == UpgradeType::Warrior ? GameDatas::UpgadePrice("Warrior", 0) : record.Money.value());
    slot.OnTimer(record.TimeSec.value());
    // OnLevel comes before OnComplete, which reads the stored level to decide about the badge.
    slot.OnLevel(record.Level.value());
    slot.OnComplete(record.IsComplete.value());
    slot.OnWait(record.IsWait.value());
    // For a waiting record that is not closed, OnClose(false) would bring Icon back and hide
    // IconGS, undoing what OnWait has just set.
    if (!record.IsWait.value()) slot.OnClose(record.IsClose.value());

    // The slot's address is the key under which ForgetUpgradeSlots removes these handlers, and the
    // handlers hold a reference to the slot, so upgradeInfos must stay in place while they are
    // registered.
    record.IsClose.valueChanged2.Add(&slot, [&slot](bool v) { slot.OnClose(v); });
    record.IsComplete.valueChanged2.Add(&slot, [&slot](bool v) { slot.OnComplete(v); });
    record.IsWait.valueChanged2.Add(&slot, [&slot](bool v) { slot.OnWait(v); });
    record.Level.valueChanged2.Add(&slot, [&slot](int v) { slot.OnLevel(v); });
    record.Money.valueChanged2.Add(&slot, [&slot](int v) { slot.OnMoney(v); });
    record.TimeSec.valueChanged2.Add(&slot, [&slot](int v) { slot.OnTimer(v); });
  }
  // While something is selected, every energy change recolours the shown prices.
  player->Energy.valueChanged.Add(&upgradeInfos, [this] {
    if (selectedActor.get()) OnEnergy();
  });
  slotsListening = true;
}

void Window_HUD::ForgetUpgradeSlots() {
  // The records outlive this HUD until the next game replaces them; a record changed in
  // between must not reach a HUD that is gone.
  if (!slotsListening || !PlayerInfo::Exists()) return;
  // Clearing the flag makes a second call return early.
  slotsListening = false;
  PlayerInfo* player = PlayerInfo::Instance();
  for (UpgradeInfo& slot : upgradeInfos) {
    PlayerInfo::UpgradeInfo& record = *player->GetUpgradeInfo(slot.Type);
    // Each removal matches an Add in BuildUpgradeSlots with the same key; a handler added there
    // needs its removal here.
    record.IsClose.valueChanged2.Remove(&slot);
    record.IsComplete.valueChanged2.Remove(&slot);
    record.IsWait.valueChanged2.Remove(&slot);
    record.Level.valueChanged2.Remove(&slot);
    record.Money.valueChanged2.Remove(&slot);
    record.TimeSec.valueChanged2.Remove(&slot);
  }
  player->Energy.valueChanged.Remove(&upgradeInfos);
}

void Window_HUD::HideUpgradeSlots() {
  for (UpgradeInfo& slot : upgradeInfos) Show(slot.Main, false);
}

// Only shows the given slot and leaves the others as they are, so changing to a different set
// needs HideUpgradeSlots first. A type beyond the slots is ignored.
void Window_HUD::ActiveUpgradeInfo(UpgradeType type) {
  auto i = static_cast<std::size_t>(type);
  if (i < upgradeInfos.size()) Show(upgradeInfos[i].Main, true);
}

void Window_HUD::OnEnergy() {
  int energy = PlayerInfo::Instance()->Energy.value();
  // Hidden slots are skipped and keep their old colour, so a slot shown later needs another call
  // to get the right one.
  for (UpgradeInfo& slot : upgradeInfos)
    if (Shown(slot.Main)) slot.OnEnergy(energy);
}

void Window_HUD::OnUpgrade(UpgradeInfo& info) {
  GameActor* actor = selectedActor.get();
  if (!actor) return;
  PlayerInfo* player = PlayerInfo::Instance();
  int energy = player->Energy.value();
  bool available = !Shown(info.Complete) && !Shown(info.Timer) && !Shown(info.IconGS);
  bool isMoneyCheck = available && energy < info.price;
  bool isUpgrade = available && energy >= info.price;
  if (info.Type == UpgradeType::Warrior) {
    auto* soldier = dynamic_cast<Soldier*>(actor);
    if (!soldier) return;
    bool ready = player->Biotechnology.value() && soldier->Level() >= soldier->MaxLevel();
    if (ready && energy >= info.price) {
      int price = info.price;
      soldier->OnUpgrade(UpgradeType::Warrior);  // selects the new warrior
      player->Energy.value(player->Energy.value() - price);
      return;
    }
  }
  // The card opens all the same, its Confirm waiting for the energy.
  if (isMoneyCheck) Notices::NotEnough(ResourcesType::Energy, info.price);
  auto* window = GUIController::Instance()->OpenWindow<Window_UpgradeInfo>(WindowKey::UpgradeInfo);
  if (window) window->SetUpgradeInfo(actor, info.Type, info.level, info.price, isUpgrade, Shown(info.Complete), isMoneyCheck);
}
