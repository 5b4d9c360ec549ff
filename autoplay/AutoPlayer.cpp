/*
 * Plays the game through its own interface, with pointer and key steps instead of direct calls
 * into the rules. Once a frame, Feed either runs the steps already queued in hands or, when none
 * are left, has Decide walk the strategy's wants in order of priority. The handler for a want
 * reads the game's state and queues a plan only when it answers Acting. Plans run over later
 * frames, so their steps look actors and the HUD up again, and a closing step counts the success.
 * A failed plan rests its want, found through the shared index acting.
 */
#include "autoplay/AutoPlayer.h"

#include "base/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstdio>
#include <cstdlib>

#include "actors/ActorManager.h"
#include "actors/Biotechnology.h"
#include "actors/EngineeringBay.h"
#include "actors/Factory.h"
#include "actors/GameActor.h"
#include "actors/NuclearLab.h"
#include "actors/Starport.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/ZombieFactory.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "game/GameController.h"
#include "input/GameState.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "ui/ClickTargets.h"
#include "ui/GUIController.h"
#include "ui/Window_HUD.h"

namespace {

using Kind = Strategy::Kind;
using Tab = BalanceTables::ShopTab;
using Lab = BalanceTables::Laboratory;

// How often the player looks at the game when it has nothing in hand (frames).
constexpr int kThinkEvery = 6;
// A want whose plan failed is left alone this long (frames).
constexpr int kRest = 240;
// The zoom the player keeps (the input state's orthographic size: 5 at start, 3.5 to 12).
constexpr float kZoom = 9;

// Indexed by the numeric value of Tab and joined into the shop's interface paths in Buy, so the
// order must follow that enum and the spelling must match the paths.
constexpr const char* kTabNames[] = {"Building", "Soldier", "Machine"};

// Null when there is no controller, no state, or the front state is not a GameState. Feed checks
// this before planning, but queued steps run frames later and must test it again.
InputHud* Hud() {
  GameController* gc = GameController::GameCtr;
  if (!gc || gc->States().empty()) return nullptr;
  auto* state = dynamic_cast<GameState*>(gc->States().front());
  return state ? state->Hud() : nullptr;
}

// Dereferences without a test: Feed returns early while PlayerInfo does not exist, so planning
// code may rely on it.
PlayerInfo& P() { return *PlayerInfo::Instance(); }

// Null means the laboratory is not there; PriceAndLock and Research both read it that way, and
// Lab::None gives the same answer.
GameActor* LabOf(Lab lab) {
  PlayerInfo& p = P();
  switch (lab) {
    case Lab::NuclearLab: return p.NuclearLab.value();
    case Lab::EngineeringBay: return p.EngineeringBay.value();
    case Lab::Biotechnology: return p.Biotechnology.value();
    case Lab::Starport: return p.Starport.value();
    case Lab::Factory: return p.Factory.value();
    case Lab::None: return nullptr;
  }
  return nullptr;
}

// The item pointer borrows from the balance tables, so a card is looked up afresh for each plan.
// The index counts from 0 while the shop's element names count from 1.
struct Card {
  Tab tab;
  int index;
  const BalanceTables::ShopItem* item;
};

// Searches the tabs in order and takes the first item whose asset name matches exactly. No match
// is not an error here; the handlers turn it into Cannot.
std::optional<Card> CardOf(const std::string& templateName) {
  const BalanceTables& t = GameDatas::Tables();
  for (int tab = 0; tab < BalanceTables::kShopTabs; ++tab)
    for (size_t i = 0; i < t.shop[static_cast<size_t>(tab)].size(); ++i)
      if (t.shop[static_cast<size_t>(tab)][i].assetName == templateName)
        return Card{static_cast<Tab>(tab), static_cast<int>(i), &t.shop[static_cast<size_t>(tab)][i]};
  return std::nullopt;
}

// The card's price now and whether it is locked, as the shop shows them.
std::pair<int, bool> PriceAndLock(const Card& c) {
  PlayerInfo& p = P();
  // Soldiers carry a surcharge and are locked only by population: at 20 of 20 the card is locked,
  // at 19 it is not. The laboratory and research tests below are for the other tabs.
  if (c.tab == Tab::Soldier)
    return {c.item->price + p.Additionalcost, p.Population.value() >= p.MaxPopulation.value()};
  // Two opposite tests: a unique laboratory locks its card once it stands, a needed one locks the
  // card until it stands.
  bool locked = (c.item->unique != Lab::None && LabOf(c.item->unique)) ||
                (c.item->needs != Lab::None && !LabOf(c.item->needs));
  if (c.item->research) {
    // Research that has no record counts as not done, so the card stays locked.
    const PlayerInfo::UpgradeInfo* u = p.GetUpgradeInfo(*c.item->research);
    locked = locked || !u || !u->IsComplete.value();
  }
  return {c.item->price, locked};
}

// The laboratory to select, and the last part of the path of its button in the actor menu.
struct ResearchPlace {
  Lab lab;
  const char* slot;
};

// Slot names are those of the menu and need not equal the research's name: MachineShop sits under
// "Tank" and PhysicsLab under "Battleship". Any type not listed gets Lab::None, for which LabOf
// returns null, so no plan is made for it.
ResearchPlace PlaceOf(UpgradeType t) {
  switch (t) {
    case UpgradeType::NuclearPower: return {Lab::NuclearLab, "NuclearPower"};
    case UpgradeType::NuclearDelay: return {Lab::NuclearLab, "NuclearDelay"};
    case UpgradeType::InfantryWeapons: return {Lab::EngineeringBay, "InfantryWeapons"};
    case UpgradeType::InfantryArmor: return {Lab::EngineeringBay, "InfantryArmor"};
    case UpgradeType::MachineShop: return {Lab::Factory, "Tank"};
    case UpgradeType::UltraBoost: return {Lab::Factory, "UltraBoost"};
    case UpgradeType::PhysicsLab: return {Lab::Starport, "Battleship"};
    case UpgradeType::Nemesis: return {Lab::Starport, "Nemesis"};
    case UpgradeType::DragonSkin: return {Lab::Biotechnology, "DragonSkin"};
    case UpgradeType::BladeStorm: return {Lab::Biotechnology, "BladeStorm"};
    default: return {Lab::None, ""};
  }
}

// Indexed by the enum's number, so the order must follow UpgradeType. Numbers outside 0 to 11 give
// an empty string. The names become keys in the summary.
const char* ResearchName(UpgradeType t) {
  static const char* const names[] = {"NuclearPower", "NuclearDelay", "InfantryWeapons", "InfantryArmor",
                                      "MachineShop",  "UltraBoost",   "PhysicsLab",      "Nemesis",
                                      "DragonSkin",   "BladeStorm",   "Warrior",         "Repair"};
  int i = static_cast<int>(t);
  return i >= 0 && i < 12 ? names[i] : "";
}

bool Shown(const std::string& path) { return ClickTargets::Centre(path).has_value(); }

// Counts as wave 1 before the factory exists, so wants that start at wave 1 are already open.
int Stage() { return ZombieFactory::Instance ? ZombieFactory::Instance->stage : 1; }

double GameTime() {
  ZombieFactory* z = ZombieFactory::Instance;
  return z ? ZombieFactory::GameTimeOf(z->stage, z->isBreakTime, z->timer) : 0;
}

// The full price scaled by the share of health lost, cut to a whole number: at a full price of
// 100, an actor with 150 of 200 left costs 25. Slight damage can come out as 0, which the callers
// treat as nothing to repair. The max keeps a zero HP from dividing.
int DamagedPrice(const GameActor& a) {
  int full = GameDatas::RepairPrice(a.ActorName(LanguageKey::English), a.Level());
  return static_cast<int>(static_cast<float>(full) *
                          (1.0f - static_cast<float>(a.CurrHP()) / static_cast<float>(std::max(a.HP(), 1))));
}

}  // namespace

// restUntil is sized from the member strategy, since s has been moved from by then; strategy must
// therefore stay declared before restUntil. The zeros mean that no want rests at the start.
AutoPlayer::AutoPlayer(Strategy s) : strategy(std::move(s)), restUntil(strategy.wants.size(), 0) {
  // A player who knows the game turns the first-game hints off, as the settings let anyone.
  GameSettings::Current().SetHints(false);
}

// The frame counter moves even when nothing else happens, because rests and decisions are timed by
// it.
void AutoPlayer::Feed() {
  ++frame;
  GameController* gc = GameController::GameCtr;
  if (finished || !gc || !Hud() || !PlayerInfo::Exists()) return;
  // The end is final: the queue is dropped, later calls return at once, and Summary reports the
  // game as ended by the command center.
  if (gc->IsGameOver()) {
    finished = true;
    hands.Clear();
    return;
  }
  // A plan in progress has the frame to itself; no new decision is made until its last step is
  // through.
  if (!hands.Idle()) {
    if (!hands.Run()) {
      ++failures;
      // acting still points at the want considered last, so the message names where it stands in
      // the strategy. lastMiss adds the tiles noted by Buy's position check and is cleared so that
      // it cannot cling to a later failure.
      lastFailure = strategy.wants[acting].where + ": " + hands.LastFailure() + (lastMiss.empty() ? "" : " (" + lastMiss + ")");
      lastMiss.clear();
      engine::Debug::Log("AutoPlayer: frame " + std::to_string(frame) + ": " + lastFailure);
      if (std::getenv("RINGHOLD_AUTOPLAY_TRACE")) std::fprintf(stderr, "autoplay: frame %d: %s\n", frame, lastFailure.c_str());
      // A want that fails at frame 1000 is considered again from frame 1240. Tidy then queues the
      // way out of any window the broken plan left open, and Run starts on it in this same frame.
      restUntil[acting] = frame + kRest;
      Tidy();
      hands.Run();
    }
    return;
  }
  // After a decision at frame 12 the next comes no earlier than frame 18.
  if (frame < nextDecision) return;
  nextDecision = frame + kThinkEvery;
  // Zoom comes before any plan, because Reach judges screen positions with the view as it is while
  // planning. If a correction was queued, this turn goes to it and the wants wait for the next
  // decision.
  KeepZoom();
  if (!hands.Idle()) {
    hands.Run();
    return;
  }
  Decide();
  if (!hands.Idle()) hands.Run();
}

// Earlier wants come first. Acting ends the search, since only one plan is in hand at a time.
// Short ends it only for a want with hold, which saves up: if it costs 300 and 200 is there,
// cheaper wants below it may not spend the 200. Met, Cannot and a plain Short pass on to the next
// want.
void AutoPlayer::Decide() {
  int stage = Stage();
  for (size_t i = 0; i < strategy.wants.size(); ++i) {
    const Want& w = strategy.wants[i];
    if (w.fromWave > stage || restUntil[i] > frame) continue;
    // Set before the want is considered, so that a failure many frames later rests the right
    // entry.
    acting = i;
    Status s = Consider(w);
    if (s == Status::Acting) return;
    if (s == Status::Short && w.hold) return;
  }
  // Nothing to do: leave the interface as a player would find it, and look at the base.
  Tidy();
  // Only decisions that leave nothing queued are counted, and every twentieth looks at the view;
  // at six frames a decision that is 120 frames or more apart.
  if (hands.Idle() && ++idleLooks % 20 == 0) {
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // The distance is the sum along both axes from the world's origin: a view centred on x 4, z 3
    // gives 7 and goes home, x 3, z 3 gives 6 and stays.
    std::optional<engine::Vector3> centre = PointerSteps::GroundAt({w * 0.5f, h * 0.5f});
    if (centre && std::abs(centre->x) + std::abs(centre->z) > 6) hands.Add(hands.Click("InGame/Home", 1));
  }
}

// Met means there is nothing to do now, Short that only the money is lacking, Cannot that
// something else stands in the way, and Acting that steps were queued. Decide relies on these
// differences.
AutoPlayer::Status AutoPlayer::Consider(const Want& w) {
  switch (w.kind) {
    case Kind::Miners: return Miners(w);
    case Kind::Build: return Build(w);
    case Kind::Walls: return Walls(w);
    case Kind::Turrets:
    case Kind::Soldiers: return Place(w, BaseMap::Spread(w.ring, w.count));
    case Kind::Research: return Research(w);
    case Kind::Upgrade: return Upgrade(w);
    case Kind::Repair: return Repair(w);
    case Kind::RepairAll: return RepairAll(w);
    case Kind::Strike: return Strike(w);
    case Kind::Save: return Save(w);
  }
  return Status::Cannot;
}

// Having exactly the price is enough. Soldiers, research and strikes ask for energy; buildings,
// walls, upgrades and repairs ask for metal.
bool AutoPlayer::Affords(int price, bool energy) const {
  return (energy ? P().Energy.value() : P().Metal.value()) >= price;
}

// ---- what the strategy wants ----------------------------------------------------------------

AutoPlayer::Status AutoPlayer::Miners(const Want& w) {
  // Mines are filled one after another, one miner to a plan. With perMine at 3 and two miners
  // round the first mine, one is bought for the first free tile found there; the next mine has its
  // turn only when this one is full or has no free tile.
  for (GameActor* mine : BaseMap::Mines()) {
    Tile m{mine->TileX, mine->TileY};
    int working = 0;
    std::optional<Tile> room;
    for (Tile t : BaseMap::Around(m)) {
      if (BaseMap::Holds(t, "S_Miner")) ++working;
      else if (!room && BaseMap::Inside(t) && BaseMap::Free(t)) room = t;
    }
    if (working >= w.perMine || !room) continue;
    std::optional<Card> card = CardOf("S_Miner");
    if (!card) return Status::Cannot;
    auto [price, locked] = PriceAndLock(*card);
    if (locked) return Status::Cannot;
    if (!Affords(price, true)) return Status::Short;
    return Buy("S_Miner", room, 0) ? Status::Acting : Status::Cannot;
  }
  return Status::Met;
}

// Buys for the first target that is not yet served, one actor to a plan; later decisions find that
// tile held and move on to the next.
AutoPlayer::Status AutoPlayer::Place(const Want& w, const std::vector<Tile>& targets) {
  for (Tile goal : targets) {
    if (BaseMap::Holds(goal, w.templateName)) continue;
    // Taken by something else: the nearest free tile along the same ring.
    std::optional<Tile> at;
    std::vector<Tile> ring = BaseMap::RingTiles(w.ring);
    auto it = std::find(ring.begin(), ring.end(), goal);
    if (it == ring.end()) continue;
    size_t i = static_cast<size_t>(it - ring.begin());
    bool nearHeld = false;
    // Looks along the ring at offsets 0, +1, -1, +2, -2, +3, -3 and stops at the first tile that
    // settles it. A free tile becomes the place. A neighbour already holding this template means
    // the goal was served by an earlier shift, and without that stop another would be bought at
    // each decision.
    for (int d = 0; d <= 3 && !at && !nearHeld; ++d)
      for (int sign : {1, -1}) {
        // The ring is closed, so the index wraps. Adding the size first keeps a step back from
        // going below zero: index 1 on a ring of 16, three back, is 1 + 16 - 3 = 14.
        Tile t = ring[(i + ring.size() + static_cast<size_t>(sign * d)) % ring.size()];
        if (d > 0 && BaseMap::Holds(t, w.templateName)) {
          nearHeld = true;
          break;
        }
        if (BaseMap::Inside(t) && BaseMap::Free(t)) {
          at = t;
          break;
        }
      }
    if (nearHeld || !at) continue;
    std::optional<Card> card = CardOf(w.templateName);
    if (!card) return Status::Cannot;
    auto [price, locked] = PriceAndLock(*card);
    if (locked) return Status::Cannot;
    if (!Affords(price, card->tab == Tab::Soldier)) return Status::Short;
    return Buy(w.templateName, at, 0) ? Status::Acting : Status::Cannot;
  }
  return Status::Met;
}

AutoPlayer::Status AutoPlayer::Walls(const Want& w) {
  // Tiles meant for turrets and soldiers on this ring are left out even while they are empty or
  // their wave has not come, so that walls do not take their places.
  std::set<Tile> others;
  for (const Want& o : strategy.wants)
    if ((o.kind == Kind::Turrets || o.kind == Kind::Soldiers) && o.ring == w.ring)
      for (Tile t : BaseMap::Spread(o.ring, o.count)) others.insert(t);
  // One wall to a plan. A tile holding anything at all counts as done, so a wall that is lost is
  // bought again once its tile is free.
  for (Tile t : BaseMap::RingTiles(w.ring)) {
    if (others.count(t) || !BaseMap::Inside(t) || !BaseMap::Free(t)) continue;
    std::optional<Card> card = CardOf("S_Wall");
    if (!card) return Status::Cannot;
    if (!Affords(PriceAndLock(*card).first, false)) return Status::Short;
    return Buy("S_Wall", t, 0) ? Status::Acting : Status::Cannot;
  }
  return Status::Met;
}

AutoPlayer::Status AutoPlayer::Build(const Want& w) {
  // Counts what stands anywhere on the map, whatever ring it is on; the ring matters only for a
  // new purchase.
  if (static_cast<int>(BaseMap::Standing(w.templateName).size()) >= w.count) return Status::Met;
  std::optional<Card> card = CardOf(w.templateName);
  if (!card) return Status::Cannot;
  auto [price, locked] = PriceAndLock(*card);
  if (locked) return Status::Cannot;
  if (!Affords(price, card->tab == Tab::Soldier)) return Status::Short;
  // No tile is given: the place depends on the footprint of the reserved actor, so Buy picks it
  // when that step runs.
  return Buy(w.templateName, std::nullopt, w.ring) ? Status::Acting : Status::Cannot;
}

AutoPlayer::Status AutoPlayer::Research(const Want& w) {
  ResearchPlace place = PlaceOf(w.research);
  GameActor* lab = LabOf(place.lab);
  const PlayerInfo::UpgradeInfo* u = P().GetUpgradeInfo(w.research);
  if (!u) return Status::Cannot;
  // Tested before the laboratory, so finished research stays Met even if its laboratory is lost.
  if (u->Level.value() >= w.level || u->IsComplete.value()) return Status::Met;
  if (!lab || u->IsWait.value() || u->IsClose.value()) return Status::Cannot;
  if (!Affords(u->Money.value(), true)) return Status::Short;
  Tidy();
  Select(lab);
  std::string slot = std::string("HUD/SelectedInfo/ActorMenu/") + place.slot;
  UpgradeType type = w.research;
  int before = u->Level.value();
  hands.Add(hands.Click(slot));
  hands.Add(hands.Click("UpgradeInfo/Window/Button_Confirm"));
  // The research is under way once it waits or is complete; the level itself may rise much later.
  // The record is fetched again by type instead of holding u across frames.
  hands.Add(hands.Until([type] {
    const PlayerInfo::UpgradeInfo* r = P().GetUpgradeInfo(type);
    return r && (r->IsWait.value() || r->IsComplete.value());
  }, 5, "the research did not start"));
  // Notes the level that was started, one above the level at planning, and is reached only when
  // the steps before it succeeded.
  hands.Add(hands.Do([this, type, before] { researches[ResearchName(type)] = before + 1; }));
  return Status::Acting;
}

// Takes the lowest actor still under the wanted level, so a group rises evenly: of levels 2, 1 and
// 3 the 1 goes first, and on a tie the first found. Actors that cannot be upgraded now are passed
// over, and if none is left the want is Met.
AutoPlayer::Status AutoPlayer::Upgrade(const Want& w) {
  GameActor* best = nullptr;
  for (GameActor* a : BaseMap::Standing(w.templateName))
    if (a->Level() < w.level && a->IsUpgrade() && (!best || a->Level() < best->Level())) best = a;
  if (!best) return Status::Met;
  int price = GameDatas::UpgadePrice(best->ActorName(LanguageKey::English), best->Level());
  if (!Affords(price, false)) return Status::Short;
  Tidy();
  Select(best);
  // The actor may be destroyed before the steps run, so they hold a handle and test it instead of
  // keeping the pointer.
  engine::Handle<GameActor> target(best);
  int level = best->Level();
  // Shared by two steps that outlive this call: the row step may change the count, the last step
  // adds it to upgrades.
  auto members = std::make_shared<int>(1);
  // Walls and turrets in line are upgraded together, as a row, when the metal pays for the
  // whole row; otherwise the one alone.
  hands.Add(hands.Do([this, target, members] {
    if (!target.get() || !target->IsSelectRow() || !Shown("HUD/SelectedInfo/ActorMenu/Row")) return;
    // Inserted, not added: the click on Upgrade is already queued by the time this runs and must
    // come after the row is chosen.
    hands.Insert({hands.Click("HUD/SelectedInfo/ActorMenu/Row"), hands.Do([this, target, members] {
      auto* hud = dynamic_cast<Window_HUD*>(Hud());
      if (hud && hud->multiSelected.size() > 1 && Affords(hud->UpgradePrice(), false)) {
        *members = 0;
        // Only members that can rise are counted: a row of five with one that cannot gives 4.
        for (GameActor* m : hud->multiSelected) *members += m->IsUpgrade() ? 1 : 0;
        return;
      }
      // The row is too dear or did not form, so the actor is tapped again and the row selection
      // must be gone before Upgrade is pressed; otherwise the press would be meant for the whole
      // row.
      if (target.get()) hands.Insert({hands.TapActor(target.get()), hands.Until([target] {
        return Hud() && Hud()->SelectedActor() == target.get() && Hud()->multiSelected.empty();
      }, 3, "the tap did not select")});
    })});
  }));
  hands.Add(hands.Click("HUD/SelectedInfo/ActorMenu/Upgrade"));
  // A target that is gone also ends the wait, so losing the building does not fail the plan.
  hands.Add(hands.Until([target, level] { return !target.get() || target->Level() > level; }, 5,
                        "the level upgrade did not happen"));
  hands.Add(hands.Do([this, members] { upgrades += *members; }));
  return Status::Acting;
}

AutoPlayer::Status AutoPlayer::Repair(const Want& w) {
  if (!ActorManager::Exists()) return Status::Cannot;
  GameActor* worst = nullptr;
  // Starting at the limit makes one comparison do two jobs: with below at 0.6, shares of 0.7, 0.5
  // and 0.3 skip the first and end on 0.3.
  float worstShare = w.below;
  for (GameActor* a : ActorManager::Instance()->activeActors) {
    // Leaves the player's own iron actors that are alive, in play and already placed; soldiers are
    // not repaired.
    if (a->ActorType() != ActorType::Player || a->Material() != ActorMatrial::iron || a->SelectedName() == "Soldier" ||
        a->CurrHP() <= 0 || !a->InPlay() || a->IsReserveActor)
      continue;
    float share = static_cast<float>(a->CurrHP()) / static_cast<float>(std::max(a->HP(), 1));
    if (share < worstShare) worst = a, worstShare = share;
  }
  if (!worst) return Status::Met;
  int price = DamagedPrice(*worst);
  if (price < 1) return Status::Met;
  if (!Affords(price, false)) return Status::Short;
  Tidy();
  Select(worst);
  engine::Handle<GameActor> target(worst);
  hands.Add(hands.Click("HUD/SelectedInfo/ActorMenu/Repair", 3));
  hands.Add(hands.Until([target] { return !target.get() || target->CurrHP() >= target->HP(); }, 3,
                        "the repair did not happen"));
  hands.Add(hands.Do([this] { ++repairs; }));
  return Status::Acting;
}

AutoPlayer::Status AutoPlayer::RepairAll(const Want& w) {
  GameController* gc = GameController::GameCtr;
  GameActor* cc = gc ? gc->CommandCenter() : nullptr;
  if (!cc || !ActorManager::Exists()) return Status::Cannot;
  bool wanted = false;
  int price = 0;
  // The price sums the damage of all active actors on the list, while one living actor under the
  // limit is enough to want the repair. With below at 0.5, one at 40% sets it off and another at
  // 90% still adds its share to the price.
  for (GameActor* a : ActorManager::Instance()->repairAll) {
    if (!a->gameObject()->activeSelf()) continue;
    price += DamagedPrice(*a);
    if (a->CurrHP() > 0 && static_cast<float>(a->CurrHP()) < w.below * static_cast<float>(a->HP())) wanted = true;
  }
  if (!wanted || price < 1) return Status::Met;
  if (!Affords(price, false)) return Status::Short;
  Tidy();
  Select(cc);
  hands.Add(hands.Wait(1));  // the HUD sums the price on the frame after the selection
  hands.Add(hands.Click("HUD/SelectedInfo/ActorMenu/RepairAll", 3));
  hands.Add(hands.Do([this] { ++repairs; }));
  return Status::Acting;
}

AutoPlayer::Status AutoPlayer::Strike(const Want& w) {
  PlayerInfo& p = P();
  if (!p.NuclearLab.value() || p.NuclearTimer.IsDelay.value()) return Status::Cannot;
  const PlayerInfo::UpgradeInfo* power = p.GetUpgradeInfo(UpgradeType::NuclearPower);
  // The blast grows with the researched power, level 0 when there is no record. The crowd is
  // sought in a radius one smaller, which leaves a margin at the edge.
  int radius = 20 + GameDatas::DamageRange(power ? power->Level.value() : 0);
  std::optional<std::pair<Tile, int>> crowd = BaseMap::Crowd(w.within, radius - 1);
  if (!crowd || crowd->second < w.crowd) return Status::Met;
  if (!Affords(GameDatas::NuclearPrice(), true)) return Status::Short;
  Tidy();
  engine::Vector3 aim = BaseMap::CentreOf(crowd->first);
  // The view moves first, because the aim sits under its centre; the button is pressed only once
  // the crowd is there.
  hands.Add(hands.Pan(aim));
  hands.Add(hands.Click("InGame/Nuclear"));
  hands.Add(hands.Until([] { return Hud() && Hud()->IsNeclearAim(); }, 3, "the nuclear aim did not show"));
  hands.Add(hands.Wait(1));  // the aim settles under the centre of the view
  hands.Add(hands.Click("HUD/InitiationReserve/Confirm"));
  // The delay starting is the sign that the strike went off.
  hands.Add(hands.Until([] { return PlayerInfo::Instance()->NuclearTimer.IsDelay.value(); }, 5,
                        "the strike was not fired"));
  hands.Add(hands.Do([this] { ++strikes; }));
  return Status::Acting;
}

AutoPlayer::Status AutoPlayer::Save(const Want& w) {
  double now = GameTime();
  if (now - lastSave < w.every) return Status::Met;
  // Set when the plan is made, not when the save succeeds, so a failed save also waits the whole
  // interval: with every at 300, a try at 900 is followed by one at 1200.
  lastSave = now;
  Tidy();
  std::string name = w.saveName;
  hands.Add(hands.Click("InGame/Settings"));
  hands.Add(hands.Click("Menu/Window/Save"));
  hands.Add(hands.Until([] { return Shown("SaveGame/Window/OK"); }, 5, "the save window did not open"));
  hands.Add(hands.Do([this, name] {
    // The name field: cleared with Backspace and typed into when it holds another name.
    WindowBase* window = GUIController::Instance()->GetWindow(WindowKey::SaveGame);
    engine::Transform* t = window ? WindowBase::FindChildByTreePath(&window->transform(), {"window", "Input"}) : nullptr;
    engine::InputField* field = t ? t->gameObject()->GetComponent<engine::InputField>() : nullptr;
    std::string held = field ? field->text : "";
    if (held == name) return;
    std::vector<PointerSteps::Step> typing{hands.Click("SaveGame/window/Input")};
    // One Backspace for each character of the held name: "old" gives a click, three Backspaces and
    // then the typing. All of it is inserted ahead of the OK click.
    for (size_t i = 0; i < held.size(); ++i) typing.push_back(hands.Key(engine::KeyCode::Backspace));
    typing.push_back(hands.Type(name));
    hands.Insert(std::move(typing));
  }));
  hands.Add(hands.Click("SaveGame/Window/OK"));
  hands.Add(hands.Do([this] {
    // Saving over another game's name asks first.
    if (Shown("MessageBox/Window/BottomLayout/OK")) hands.Insert({hands.Click("MessageBox/Window/BottomLayout/OK")});
  }));
  // Both must hold: the running game carries the name and the save system knows a save by it.
  hands.Add(hands.Until([name] { return PlayerInfo::Instance()->LoadGame == name && GameSaveSystem::IsSaveName(name); },
                        5, "the game was not saved"));
  hands.Add(hands.Do([this] { ++saves; }));
  return Status::Acting;
}

// ---- the player's hands ---------------------------------------------------------------------

bool AutoPlayer::Buy(const std::string& templateName, std::optional<Tile> target, int ring) {
  // Looked up before anything is queued, so false means that hands is untouched.
  std::optional<Card> card = CardOf(templateName);
  if (!card) return false;
  // Closes open windows but keeps a reservation of this same template, which the next lines may
  // use in place of a new purchase.
  Tidy(templateName);
  InputHud* hud = Hud();
  // A chain of walls or soldiers hands over the next one already waiting on the ground.
  bool waiting = hud && hud->ReservedActor() && BaseMap::TemplateOf(hud->ReservedActor()) == templateName;
  if (!waiting) {
    // Without a target the view heads for the first tile of the ring, only to bring that part of
    // the base near; the real place is chosen later.
    engine::Vector3 near = target ? BaseMap::CentreOf(*target) : BaseMap::CentreOf(BaseMap::RingTiles(ring).front());
    Reach(near);
    std::string tab = kTabNames[static_cast<int>(card->tab)];
    hands.Add(hands.Click("InGame/Shop"));
    hands.Add(hands.Click("Shop/Panel_Shop/Tabs/" + tab));
    std::string item = "Shop/Panel_Shop/Scroll View/" + tab + "/ShopItem" + std::to_string(card->index + 1);
    hands.Add(hands.Do([this, item] { ShowCard(item); }));
    hands.Add(hands.Click(item));
    hands.Add(hands.Until([] { return Hud() && Hud()->ReservedActor(); }, 5, "the bought actor was not reserved"));
  }
  // The way to the goal is worked out when this step runs, since only then is the reserved actor's
  // present tile known.
  hands.Add(hands.Do([this, target, ring] {
    GameActor* a = Hud() ? Hud()->ReservedActor() : nullptr;
    if (!a) return;
    std::optional<Tile> goal = target;
    if (!goal) goal = BaseMap::PlaceFor(*a, ring, Kept());
    if (!goal) return;  // the check below fails the plan
    Tile now{a->TileX, a->TileY};
    if (now == *goal) return;
    engine::Vector3 from = BaseMap::CentreOf(now), to = BaseMap::CentreOf(*goal);
    // The drag counts whole tiles from where it began: aim a quarter tile past each step.
    auto past = [](int d) { return d > 0 ? 0.25f : d < 0 ? -0.25f : 0.0f; };
    to.x += past(goal->first - now.first);
    to.z += past(goal->second - now.second);
    std::vector<PointerSteps::Step> moving;
    engine::Vector3 mid{(from.x + to.x) * 0.5f, 0, (from.z + to.z) * 0.5f};
    std::optional<engine::Vector2> s = PointerSteps::OnScreen(from), e = PointerSteps::OnScreen(to);
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto easy = [w, h](std::optional<engine::Vector2> p) {
      return p && p->x > w * 0.12f && p->x < w * 0.88f && p->y > h * 0.18f && p->y < h * 0.8f;
    };
    // Both ends of the drag must lie well inside the screen, clear of its borders; if either does
    // not, the view first moves to the midpoint so that both have room.
    if (!easy(s) || !easy(e)) moving.push_back(hands.Pan(mid));
    moving.push_back(hands.Drag(from, to));
    hands.Insert(std::move(moving));
  }));
  // Confirm only on the tile that was meant.
  hands.Add(hands.Check([this, target, ring] {
    GameActor* a = Hud() ? Hud()->ReservedActor() : nullptr;
    if (!a) return false;
    if (target) {
      if (Tile{a->TileX, a->TileY} == *target) return true;
      lastMiss = "at " + std::to_string(a->TileX) + "," + std::to_string(a->TileY) + " for " +
                 std::to_string(target->first) + "," + std::to_string(target->second);
      return false;
    }
    // With no fixed target the place is judged by rule: no tile of the footprint may be one the
    // strategy keeps, and the actor must be on the wanted ring or farther out. For ring 5, ring 4
    // fails and ring 6 passes.
    std::set<Tile> keep = Kept();
    for (Tile t : BaseMap::Footprint(*a, {a->TileX, a->TileY}))
      if (keep.count(t)) return false;
    return BaseMap::Ring({a->TileX, a->TileY}) >= ring;
  }, "the bought actor is not where it was meant to go"));
  // Filled just before Confirm is pressed, because afterwards the HUD may already hold the next
  // actor of a chain, and the wait below must watch the one that was confirmed.
  auto placed = std::make_shared<engine::Handle<GameActor>>();
  hands.Add(hands.Do([placed] { *placed = engine::Handle<GameActor>(Hud()->ReservedActor()); }));
  hands.Add(hands.Click("HUD/InitiationReserve/Confirm", 3));
  hands.Add(hands.Until([placed] { return placed->get() && !placed->get()->IsReserveActor; }, 3,
                        "the confirmed actor was not placed"));
  hands.Add(hands.Do([this, templateName] { ++purchases[templateName]; }));
  return true;
}

void AutoPlayer::ShowCard(const std::string& item) {
  // A card beyond the list's visible part is brought in with the wheel over the list, as a
  // player scrolls it (the wheel zooms the world too; the zoom is put back afterwards).
  WindowBase* shop = GUIController::Instance()->GetWindow(WindowKey::Shop);
  engine::Transform* view = shop ? WindowBase::FindChildByTreePath(&shop->transform(), {"Panel_Shop", "Scroll View"}) : nullptr;
  std::optional<engine::Vector2> at = ClickTargets::Centre(item);
  if (!view || !at) return;
  engine::Rect r = engine::RectTransform::ScreenRectOf(view->gameObject());
  float margin = 60;
  // A card at least 60 inside both side edges of the list can be pressed as it is.
  if (at->x >= r.x + margin && at->x <= r.x + r.width - margin) return;
  // One wheel step for each 40 of distance, aimed at bringing the card to the middle: with the
  // middle at 400, a card at 800 gives -10 and one at 200 gives 5.
  float steps = (r.x + r.width * 0.5f - at->x) / 40;
  hands.Insert({hands.Wheel({r.x + r.width * 0.5f, r.y + r.height * 0.5f}, steps), hands.Wait(1)});
}

// The view is moved for where the actor stands while planning; the tap itself is aimed when its
// step runs. An actor gone by then fails the plan.
void AutoPlayer::Select(GameActor* actor) {
  engine::Vector3 at = actor->transform().position();
  Reach(at);
  engine::Handle<GameActor> target(actor);
  hands.Add([this, target]() {
    // Tapped where it stands now (a soldier may have moved since the plan was made).
    GameActor* a = target.get();
    if (!a) return PointerSteps::Result::Fail;
    hands.Insert({hands.TapActor(a)});
    return PointerSteps::Result::Done;
  });
  // Waits for this very actor, since a tap among crowded actors may select a neighbour.
  hands.Add(hands.Until([target] { return Hud() && target.get() && Hud()->SelectedActor() == target.get(); }, 3,
                        "the tap did not select"));
}

void AutoPlayer::Reach(engine::Vector3 ground) {
  std::optional<engine::Vector2> s = PointerSteps::OnScreen(ground);
  float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  // At 1280 by 720 the spot must lie between 256 and 1024 across and between 180 and 518 in
  // height, with nothing over it that would take the press; otherwise the view is moved to it.
  bool easy = s && s->x > w * 0.2f && s->x < w * 0.8f && s->y > h * 0.25f && s->y < h * 0.72f &&
              PointerSteps::FreeToPress(*s, true);
  if (!easy) hands.Add(hands.Pan(ground));
}

void AutoPlayer::KeepZoom() {
  engine::Camera* camera = engine::Camera::main();
  // The small tolerance keeps rounding from asking for corrections forever. At size 5 the call
  // below scrolls (5 - 9) / 2 = -2 steps.
  if (!camera || std::abs(camera->orthographicSize - kZoom) < 0.01f) return;
  // The input state zooms by twice the wheel's steps.
  hands.Add(hands.Scroll((camera->orthographicSize - kZoom) / 2));
}

// Only queues clicks, for what is shown at this moment, so it must come before a plan's own steps.
// The message box is left first and the shop last.
void AutoPlayer::Tidy(const std::string& keepTemplate) {
  // Each is a button a player presses to get out of a window.
  static const char* const exits[] = {"MessageBox/Window/BottomLayout/Cancel", "SaveGame/Window/Cancle",
                                      "LoadGame/Window/Cancle", "Menu/Window/Button_Close",
                                      "UpgradeInfo/Window/Button_Close", "ActorInfo/Window/Button_Close",
                                      "Shop/Exit"};
  for (const char* exit : exits)
    if (Shown(exit)) hands.Add(hands.Click(exit, 1));
  // A nuclear aim is cancelled in any case. A reserved actor is cancelled too, unless it is of
  // keepTemplate; with an empty name any reservation goes.
  InputHud* hud = Hud();
  if (hud && (hud->IsNeclearAim() ||
              (hud->ReservedActor() && (keepTemplate.empty() || BaseMap::TemplateOf(hud->ReservedActor()) != keepTemplate))))
    hands.Add(hands.Click("HUD/InitiationReserve/Cancle", 1));
}

// Tiles a building placed by ring must not cover. Wants count whatever their wave, so an early
// building does not block a later wall, turret or miner. Buy uses the set both to choose a place
// and to check it before confirming.
std::set<BaseMap::Tile> AutoPlayer::Kept() const {
  std::set<Tile> keep;
  for (const Want& w : strategy.wants) {
    if (w.kind == Kind::Walls)
      for (Tile t : BaseMap::RingTiles(w.ring)) keep.insert(t);
    if (w.kind == Kind::Turrets || w.kind == Kind::Soldiers)
      for (Tile t : BaseMap::Spread(w.ring, w.count)) keep.insert(t);
    if (w.kind == Kind::Miners)
      for (GameActor* m : BaseMap::Mines())
        for (Tile t : BaseMap::Around({m->TileX, m->TileY})) keep.insert(t);
  }
  // The Command Center's own ring stays open round it.
  for (Tile t : BaseMap::RingTiles(2)) keep.insert(t);
  return keep;
}

// Can be asked at any time: without a factory or player data the figures are 0. Waves held are one
// fewer than the wave reached, 6 at wave 7, and never below 0. A lost command center decides the
// ending whatever quit says.
nlohmann::json AutoPlayer::Summary(bool quit) const {
  PlayerInfo* p = PlayerInfo::Exists() ? PlayerInfo::Instance() : nullptr;
  ZombieFactory* z = ZombieFactory::Instance;
  nlohmann::json bought = nlohmann::json::object();
  for (const auto& [name, n] : purchases) bought[name] = n;
  nlohmann::json researched = nlohmann::json::object();
  for (const auto& [name, level] : researches) researched[name] = level;
  nlohmann::json s = {
      {"strategy", strategy.name},
      {"waveReached", z ? z->stage : 0},
      {"wavesHeld", z ? std::max(z->stage - 1, 0) : 0},
      {"kills", p ? p->Kill.value() : 0},
      {"purchases", bought},
      {"upgrades", upgrades},
      {"repairs", repairs},
      {"researches", researched},
      {"strikes", strikes},
      {"saves", saves},
      {"ended", finished ? "commandCenter" : (quit ? "quit" : "frames")},
      {"gameTime", std::round(GameTime())},
      {"failedPlans", failures},
  };
  if (!lastFailure.empty()) s["lastFailedPlan"] = lastFailure;
  return s;
}
