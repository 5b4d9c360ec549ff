// The HUD's confirm/cancel panel: a bought actor waits, off the grid, for the player to drag
// and confirm it (then it is placed and paid for, and the next one of a chain is reserved
// beside it), or a nuclear strike is aimed at the ground under the centre of the screen.
#include <optional>

#include "actors/ActorManager.h"
#include "actors/CommandCenter.h"
#include "actors/GameActor.h"
#include "actors/Soldier.h"
#include "actors/GameActorLinks.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Debug.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"
#include "engine/ui/RectTransform.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "localization/LTNotice.h"
#include "ui/Notices.h"
#include "ui/Window_HUD.h"
#include "world/WorldManager.h"

namespace {

constexpr int kRings = 20;
constexpr float kRayDistance = 10000;
// How far above its actor the panel floats at the closest zoom, in screen pixels.
constexpr float kPanelLift = 130;
constexpr float kClosestZoom = 3.5f;
constexpr engine::Vector3 kLift{0, 0.01f, 0};
// The footprint under a reserved actor turns red while its tiles cannot take it.
const engine::Color kBlocked{1, 0.25f, 0.2f, 0.6f};

// The ground under the centre of the view, or nothing.
std::optional<engine::Vector3> GroundAtScreenCentre() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  auto hit = engine::Physics::Raycast(engine::ViewportPointToRay(*camera, {0.5f, 0.5f}), kRayDistance,
                                      engine::Physics::kGroundMask);
  if (!hit) return std::nullopt;
  return hit->point;
}

std::optional<engine::Vector3> ScreenPoint(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  return engine::WorldToScreenPoint(*camera, world);
}

Observable<int>& Purse(ResourcesType type) {
  PlayerInfo* p = PlayerInfo::Instance();
  return type == ResourcesType::Energy ? p->Energy : p->Metal;
}

}  // namespace

// ---- setting up -------------------------------------------------------------------------

void Window_HUD::InitPlacement() {
  initiationReserve = Child({"InitiationReserve"});
  Bind({"InitiationReserve", "Confirm"}, [this] { OnConfirm(); });
  Bind({"InitiationReserve", "Cancle"}, [this] { OnCancle(); });
  if (engine::GameObject* aim = nuclear_Aim.get()) aim->SetActive(false);
  if (engine::Material* grid = FootprintMaterial()) freeFootprint = grid->color;
}

engine::Material* Window_HUD::FootprintMaterial() const {
  auto* mesh = greenGrid.get() ? greenGrid->GetComponent<engine::MeshRenderer>() : nullptr;
  return mesh ? mesh->material() : nullptr;
}

void Window_HUD::TintFootprint(bool free) {
  if (engine::Material* grid = FootprintMaterial()) grid->color = free ? freeFootprint : kBlocked;
}

void Window_HUD::StopPlacementRoutines() {
  StopCoroutine(nuclearUpdate);
  StopCoroutine(initiationReserveUpdate);
  nuclearUpdate = {};
  initiationReserveUpdate = {};
}

void Window_HUD::PlacePanel(engine::Vector3 screenPoint) {
  if (auto* rect = engine::RectTransform::Of(initiationReserve)) rect->SetScreenPosition({screenPoint.x, screenPoint.y});
}

bool Window_HUD::CanPay() const { return Purse(resourcesType).value() >= price; }

// ---- reserving ----------------------------------------------------------------------------

bool Window_HUD::ReserveActor(const std::string& bundle, const std::string& asset, int cost, ResourcesType type,
                              engine::Vector3 startPosition) {
  WorldManager* world = WorldManager::WorldMgr;
  engine::GameObject* object =
      ActorManager::Instance()->ActiveActor(bundle, asset, startPosition, engine::Quaternion::identity());
  GameActor* actor = object ? object->GetComponent<GameActor>() : nullptr;
  if (!actor || !world) {
    if (object) ActorManager::Instance()->DisableActor(object);
    return false;
  }
  int cx = static_cast<int>(startPosition.x * 2), cz = static_cast<int>(startPosition.z * 2);
  int bx = cx + world->OffsetX(), bz = cz + world->OffsetY();
  engine::Vector3 base{static_cast<float>(cx) * 0.5f, object->transform().position().y, static_cast<float>(cz) * 0.5f};
  // Square rings outwards: the full bottom and top rows of a ring, only its two ends between.
  for (int i = 0; i < kRings; ++i) {
    for (int dz = -i; dz <= i; ++dz) {
      bool edgeRow = dz == -i || dz == i;
      for (int dx = -i; dx <= i; dx += edgeRow ? 1 : 2 * i) {
        if (!world->IsAddActor(actor, bx + dx, bz + dz)) continue;
        SelectActor(nullptr);
        DropReservation(actor);
        // Taken over only now: a refused reservation leaves the one waiting as it was.
        bundleName = bundle;
        assetName = asset;
        price = cost;
        resourcesType = type;
        reserveActor = actor;
        actor->TileX = bx + dx;
        actor->TileY = bz + dz;
        object->transform().SetPosition(base + engine::Vector3(static_cast<float>(dx) * 0.5f, 0, static_cast<float>(dz) * 0.5f));
        if (initiationReserve) initiationReserve->SetActive(true);
        if (auto screen = ScreenPoint(actor->transform().position())) PlacePanel(*screen + engine::Vector3(0, kPanelLift, 0));
        PlaceMarkers(*actor);
        StopCoroutine(initiationReserveUpdate);
        initiationReserveUpdate = StartCoroutine(InitiationReserveUpdate());
        return true;
      }
    }
  }
  ActorManager::Instance()->DisableActor(object);
  return false;
}

void Window_HUD::DropReservation(const GameActor* next) {
  // One thing at a time on the panel: an actor still waiting (not the one a chain has just
  // placed) goes back to the pool unpaid, and an aim ends.
  if (GameActor* waiting = reserveActor.get(); waiting && waiting != next && waiting->IsReserveActor)
    ActorManager::Instance()->DisableActor(waiting->gameObject());
  if (isNeclearAim) {
    isNeclearAim = false;
    StopCoroutine(nuclearUpdate);
    nuclearUpdate = {};
    if (nuclear_Aim.get()) nuclear_Aim->SetActive(false);
  }
}

engine::Routine Window_HUD::InitiationReserveUpdate() {
  while (true) {
    if (GameActor* actor = reserveActor.get()) {
      engine::Vector3 p = actor->transform().position();
      engine::Camera* camera = engine::Camera::main();
      float o = camera && camera->orthographicSize > 0 ? camera->orthographicSize : kClosestZoom;
      // The panel comes closer to its actor as the camera zooms out.
      float s = kClosestZoom / o + (1 - kClosestZoom / o) * 0.5f;
      if (auto screen = ScreenPoint(p)) PlacePanel(*screen + engine::Vector3(0, actor->HitOffsetY() * kPanelLift * s, 0));
      FollowMarkers(*actor);
      // Whether a confirm would be taken where the actor stands now.
      WorldManager* world = WorldManager::WorldMgr;
      TintFootprint(world && world->IsAddActor(actor, world->TileXOf(p.x), world->TileYOf(p.z)));
    }
    co_await engine::WaitFrame();
  }
}

// ---- confirming and cancelling -----------------------------------------------------------

void Window_HUD::OnConfirm() {
  PlayerInfo* player = PlayerInfo::Instance();
  if (isNeclearAim) {
    auto* cc = dynamic_cast<CommandCenter*>(actor_links::CommandCenter());
    int cost = GameDatas::NuclearPrice();
    if (cc && nuclear_Aim.get() && player->Energy.value() >= cost) {
      cc->NeclearFire(nuclear_Aim->transform().position());
      player->Energy.value(player->Energy.value() - cost);
    } else if (player->Energy.value() < cost) {
      Notices::NotEnough(ResourcesType::Energy, cost);  // spent elsewhere while aiming
    }
    isNeclearAim = false;
    StopCoroutine(nuclearUpdate);
    nuclearUpdate = {};
    if (nuclear_Aim.get()) nuclear_Aim->SetActive(false);
    if (initiationReserve) initiationReserve->SetActive(false);
    return;
  }
  GameActor* actor = reserveActor.get();
  WorldManager* world = WorldManager::WorldMgr;
  // Money spent elsewhere while the actor waited: it stays reserved, nothing is taken.
  if (!actor || !world) return;
  if (!CanPay()) return Notices::NotEnough(resourcesType, price);
  // A taken tile: the player drags it elsewhere.
  if (!world->AddActor(actor, false)) return Notices::Raise("GroundTaken", LTNotice::Text("GroundTaken"));
  actor->Init(1, 0);
  if (initiationReserve) initiationReserve->SetActive(false);
  HideMarkers();
  TintFootprint(true);
  StopCoroutine(initiationReserveUpdate);
  initiationReserveUpdate = {};
  Observable<int>& purse = Purse(resourcesType);
  purse.value(purse.value() - price);
  if (!ReserveNext(*actor)) {
    isOldStartPosition = false;
    reserveActor = nullptr;
  }
}

bool Window_HUD::ReserveNext(GameActor& placed) {
  PlayerInfo* player = PlayerInfo::Instance();
  auto* soldier = dynamic_cast<Soldier*>(&placed);
  // Every soldier standing raises the next one's price, as the shop shows it.
  if (soldier && resourcesType == ResourcesType::Energy) price += soldier->Cost();
  bool more = resourcesType == ResourcesType::Energy
                  ? CanPay() && (!soldier || player->Population.value() < player->MaxPopulation.value())
                  : CanPay() && assetName == "S_Wall";
  if (!more) return false;
  engine::Vector3 position = placed.transform().position();
  engine::Vector3 start;
  if (!isOldStartPosition) {
    oldStartPosition = position;
    start = position + dirction;
    isOldStartPosition = true;
  } else {
    // Onwards in the direction of the last step, half a unit (one tile) at a time.
    dirction = (position - oldStartPosition).Normalized() * 0.5f;
    start = position + dirction;
    oldStartPosition = position;
  }
  return ReserveActor(bundleName, assetName, price, resourcesType, start);
}

void Window_HUD::OnCancle() {
  if (isNeclearAim) {
    isNeclearAim = false;
    if (nuclear_Aim.get()) nuclear_Aim->SetActive(false);
  } else if (GameActor* actor = reserveActor.get()) {
    ActorManager::Instance()->DisableActor(actor->gameObject());
  }
  isOldStartPosition = false;
  reserveActor = nullptr;
  HideMarkers();
  TintFootprint(true);
  if (initiationReserve) initiationReserve->SetActive(false);
  StopPlacementRoutines();
  SelectActor(nullptr);
}

// ---- the nuclear aim ----------------------------------------------------------------------

void Window_HUD::NeclearAim() {
  if (isNeclearAim) return;
  if (selectedActor.get()) SelectActor(nullptr);
  if (reserveActor.get()) OnCancle();
  isNeclearAim = true;
  if (initiationReserve) initiationReserve->SetActive(true);
  if (engine::GameObject* aim = nuclear_Aim.get()) {
    aim->SetActive(true);
    float scale = 10.0f + static_cast<float>(PlayerInfo::Instance()->NuclearPowerInfo().Level.value());
    aim->transform().localScale = {scale, scale, scale};
  }
  StopCoroutine(nuclearUpdate);
  nuclearUpdate = StartCoroutine(NuclearUpdate());
}

engine::Routine Window_HUD::NuclearUpdate() {
  while (true) {
    if (std::optional<engine::Vector3> ground = GroundAtScreenCentre()) {
      if (engine::GameObject* aim = nuclear_Aim.get()) aim->transform().SetPosition(*ground + kLift);
      if (auto screen = ScreenPoint(*ground)) PlacePanel(*screen);
    }
    co_await engine::WaitFrame();
  }
}
