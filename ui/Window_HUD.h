#pragma once
// The selection panel of a running game; made anew for every game. For the selected actor
// (or row of actors) it shows the name and the commands that apply: information, level
// upgrade and repair (paid in metal, prices white while affordable and red while not),
// repair of every machine and building from the Command Center, forming and turning a row.
// The input state selects through it; a selection whose actor dies ends within a frame.
#include <array>
#include <string>

#include "base/UpgradeType.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "input/InputHud.h"
#include "ui/ResourcesType.h"
#include "ui/WindowBase.h"

class GameActor;

namespace engine {
struct Material;
class Text;
}

class Window_HUD : public WindowT<Window_HUD>, public InputHud {
 public:
  Window_HUD() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;
  // The markers belong to the game this HUD served and go with it.
  void OnDestroy() override;
  // The per-frame follow-up of the selection while the HUD is shown.
  void Update() override;

  GameActor* SelectedActor() const override { return selectedActor.get(); }
  GameActor* ReservedActor() const override { return reserveActor.get(); }
  bool IsNeclearAim() const override { return isNeclearAim; }
  GameActor* Selected() const { return selectedActor.get(); }

  void SelectActor(GameActor* actor) override;
  void MultiSelectedActor() override;
  void OnRow() override;
  void OnRepair() override;
  void OnRepairAll() override;
  void OnInfo();
  void OnUpgrade();
  void OnRotation();

  // The prices the commands would take now (metal).
  int UpgradePrice() const { return upgradePrice; }
  int RepairPriceNow() const { return repairPrice; }
  int RepairAllPrice() const { return repairPriceAll; }

  // Places the footprint grid and its four arrows for a footprint of w x h tiles, the arrows
  // object standing at centre (it is shown there).
  void PlaceFootprint(int w, int h, engine::Vector3 centre);
  engine::GameObject* Arrows() const { return arrows.get(); }
  engine::GameObject* ObserverCircle() const { return circle_Observer.get(); }
  engine::GameObject* RaderCircle() const { return circle_Rader.get(); }

  // The metal price of repairing what an actor has lost: its full repair price times the
  // share of hit points missing, truncated.
  static int DamagedPartPrice(const GameActor& actor);

  // ---- research upgrade slots (ui/HudUpgradeSlots.cpp) -------------------------------------
  // One slot of the actor menu: it mirrors one research record of the player (locked, running
  // with its timer, level, completed, price) and opens the upgrade window when pressed.
  struct UpgradeInfo {
    UpgradeType Type = UpgradeType::NuclearPower;
    engine::GameObject* Main = nullptr;
    engine::GameObject* Icon = nullptr;
    engine::GameObject* IconGS = nullptr;
    engine::GameObject* Info = nullptr;
    engine::GameObject* Timer = nullptr;
    engine::GameObject* energyImg = nullptr;
    engine::Text* TimerText = nullptr;
    engine::Text* PriceText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::GameObject* Level = nullptr;
    engine::GameObject* Complete = nullptr;
    int level = 0;
    int price = 0;

    void OnClose(bool closed);
    void OnComplete(bool complete);
    void OnWait(bool waiting);
    void OnLevel(int value);
    void OnMoney(int value);
    void OnTimer(int seconds);
    void OnEnergy(int energy);
  };
  static constexpr std::size_t kUpgradeSlotCount = static_cast<std::size_t>(UpgradeType::Warrior) + 1;

  // Shows the slot of a research of the selection (laboratories and soldiers call it from
  // Selected(true)).
  void ActiveUpgradeInfo(UpgradeType type);
  // A slot was pressed: opens the upgrade window, or converts a veteran soldier at once.
  void OnUpgrade(UpgradeInfo& info);
  // Recolours the prices of the shown slots against the current energy.
  void OnEnergy();
  UpgradeInfo& UpgradeSlot(UpgradeType type) { return upgradeInfos[static_cast<std::size_t>(type)]; }

 private:
  void BuildUpgradeSlots();
  void HideUpgradeSlots();
  void ForgetUpgradeSlots();
  std::array<UpgradeInfo, kUpgradeSlotCount> upgradeInfos{};
  bool slotsListening = false;

 public:
  // ---- end of the research upgrade slots --------------------------------------------------

 private:
  // Shows the Upgrade button for the selection when anything in it can be upgraded.
  void SetUpUpgrade();
  // Shows the markers that belong to one selected actor around it.
  void PlaceMarkers(GameActor& actor);
  void HideMarkers();
  void FollowMarkers(const GameActor& actor);
  void FollowSingle(GameActor& actor);
  void FollowRow();
  void EndSelection();
  void Recolour();
  static void Show(engine::GameObject* widget, bool shown);
  static bool Shown(const engine::GameObject* widget);

  engine::GameObject* selectedInfo = nullptr;
  engine::Text* actorNameText = nullptr;
  engine::GameObject* actorInfo = nullptr;
  engine::GameObject* upgrade = nullptr;
  engine::Text* upgradePriceText = nullptr;
  engine::GameObject* row = nullptr;
  engine::GameObject* rotation = nullptr;
  engine::GameObject* initiationReserve = nullptr;
  engine::GameObject* repair = nullptr;
  engine::Text* repairText = nullptr;
  engine::GameObject* repairAll = nullptr;
  engine::Text* repairTextAll = nullptr;

  // World markers: scene objects of the world, not widgets, so handles.
  engine::Handle<engine::GameObject> arrows;
  engine::Handle<engine::GameObject> greenGrid;
  engine::Handle<engine::GameObject> arrowLeft, arrowRight, arrowTop, arrowBottom;
  engine::Handle<engine::GameObject> circle_Observer;
  engine::Handle<engine::GameObject> circle_Rader;

  engine::Handle<GameActor> selectedActor;
  bool listeningMetal = false;
  int upgradePrice = 0;
  int repairPrice = 0;
  int repairPriceAll = 0;

  // ---- placing bought actors and aiming the nuclear strike (HudPlacement.cpp) ----------
 public:
  // Takes an actor of the template from the pool and holds it, not yet on the grid, on the
  // first free tile of 20 rings around startPosition, for the player to drag, confirm or
  // cancel. Nothing is paid until confirmed. False (the actor back in the pool) when no
  // tile of the rings can take it.
  bool ReserveActor(const std::string& bundleName, const std::string& assetName, int price, ResourcesType type,
                    engine::Vector3 startPosition);
  // The panel's Confirm: fires the aimed strike, or puts the reserved actor on the grid,
  // pays for it and reserves the next one beside it while the player can pay for one.
  void OnConfirm();
  // The panel's Cancle, also pressed by other windows before they take over: drops the aim
  // or the reserved actor (back to the pool, nothing paid) and the selection.
  void OnCancle();
  // Starts aiming a nuclear strike; the in-game bar has checked that one can be fired.
  void NeclearAim();

  bool IsOldSTartPosition() const { return isOldStartPosition; }
  void IsOldSTartPosition(bool value) { isOldStartPosition = value; }
  int ReservePrice() const { return price; }
  ResourcesType ReserveResources() const { return resourcesType; }
  engine::GameObject* NuclearAimMarker() const { return nuclear_Aim.get(); }
  engine::GameObject* ReservePanel() const { return initiationReserve; }

 private:
  void InitPlacement();
  void StopPlacementRoutines();
  engine::Routine InitiationReserveUpdate();
  engine::Routine NuclearUpdate();
  // The panel's bottom centre on a screen point (pixels from the bottom-left).
  void PlacePanel(engine::Vector3 screenPoint);
  engine::Material* FootprintMaterial() const;
  // Green while the reserved actor's tiles can take it, red while not.
  void TintFootprint(bool free);
  // Gives up what the panel held before a new reservation takes it.
  void DropReservation(const GameActor* next);
  // Whether the player has the price of the current reservation.
  bool CanPay() const;
  // The next actor of a chain, beside the one just placed; false when there is none.
  bool ReserveNext(GameActor& placed);

  engine::Handle<GameActor> reserveActor;
  int price = 0;
  ResourcesType resourcesType = ResourcesType::Energy;
  std::string bundleName;
  std::string assetName;
  engine::Vector3 oldStartPosition;
  bool isOldStartPosition = false;
  bool isNeclearAim = false;
  engine::Vector3 dirction{0.5f, 0, 0};
  engine::Handle<engine::GameObject> nuclear_Aim;
  engine::RoutineHandle nuclearUpdate;
  engine::RoutineHandle initiationReserveUpdate;
  engine::Color freeFootprint{1, 1, 1, 1};
};
