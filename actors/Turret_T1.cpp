#include "actors/Turret_T1.h"

#include "actors/ActorManager.h"
#include "actors/GameActorLinks.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "world/WorldManager.h"

bool Turret_T1::OnUpgrade() {
  // Dead or already replaced: there is nothing standing to upgrade.
  if (curHP <= 0 || !gameObject()->activeInHierarchy()) return false;
  engine::Vector3 position = transform().position();
  engine::Quaternion rotation = transform().rotation();
  bool wasSelected = isSelected;
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(this);
  Destory();

  engine::GameObject* object = ActorManager::Instance()->ActiveActor("sactors", kUpgradeTemplate, position, rotation);
  GameActor* next = object ? object->GetComponent<GameActor>() : nullptr;
  replacement = next;
  if (!next) {
    engine::Debug::LogError(std::string("Turret_T1.OnUpgrade: no actor ") + kUpgradeTemplate);
    return false;
  }
  next->Init(1, 0);
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(next, true);
  // The player upgraded the turret from the HUD: the new one is what is selected now.
  if (wasSelected) actor_links::SelectHudActor(next);
  return false;
}
