#include "campaign/CampaignComponents.h"

#include "engine/ComponentRegistry.h"
#include "campaign/ZombieFactory.h"

void RegisterCampaignComponents(engine::ComponentRegistry& registry) {
  // The wave spawner of the world scene. Its kinds and spawn points are made when it is
  // created; a scene may set the starting wave clock.
  registry.Register<ZombieFactory>("ZombieFactory")
      .Field("spawnTime", &ZombieFactory::spawnTime)
      .Field("currSpawnTime", &ZombieFactory::currSpawnTime)
      .Field("stage", &ZombieFactory::stage)
      .Field("currStage", &ZombieFactory::currStage)
      .Field("bossStage", &ZombieFactory::bossStage)
      .Field("isBreakTime", &ZombieFactory::isBreakTime)
      .Field("timer", &ZombieFactory::timer)
      .Field("zombieCount", &ZombieFactory::zombieCount)
      .Field("deleteCount", &ZombieFactory::deleteCount)
      .Field("breakCount", &ZombieFactory::breakCount)
      .Field("totalBreakCount", &ZombieFactory::totalBreakCount)
      .Field("zombieIndexs", &ZombieFactory::zombieIndexs);
}
