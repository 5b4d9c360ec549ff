#include "actors/Turret_T1.h"

#include "actors/ActorManager.h"
#include "actors/GameActorLinks.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "world/WorldManager.h"

bool Turret_T1::OnUpgrade() {
  // Dead or already replaced: there is nothing standing to upgrade.
  if (curHP <= 0 || !gameObject()->activeInHierarchy()) return false;
  // The new turret first: without one, the old turret stays where it is.
  engine::GameObject* object = ActorManager::Instance()->ActiveActor("sactors", kUpgradeTemplate, transform().position(),
                                                                     transform().rotation());
  GameActor* next = object ? object->GetComponent<GameActor>() : nullptr;
  replacement = next;
  if (!next) {
    engine::Debug::LogError(std::string("Turret_T1.OnUpgrade: no actor ") + kUpgradeTemplate);
    return false;
  }
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(this);
  Destory();
  next->Init(1, 0);
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(next, true);
  // The player upgrades the turret from the HUD: the new one is what is selected now.
  actor_links::SelectHudActor(next);
  return false;
}
