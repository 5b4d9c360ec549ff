/*
 * Writes actors, then the spawner, then the player into one text, and hashes exactly that text.
 * Any change to a label, a field or the order therefore changes the hash, even if the game plays
 * the same. A part whose instance is null is left out.
 */
#include "game/WorldState.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "actors/GamePawn.h"
#include "rules/PlayerInfo.h"
#include "campaign/ZombieFactory.h"

namespace {

// Floats go in with every digit a float holds: a change in the last place is a change.
std::string Exact(float v) {
  char text[32];
  // Nine significant digits tell any two floats apart: 0.1f gives 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

void DescribeActor(std::ostringstream& out, const GameActor& a) {
  // An actor that is not a GamePawn has no fighting state and writes -1.
  const auto* pawn = dynamic_cast<const GamePawn*>(&a);
  out << "actor " << a.key << " tile " << a.TileX << "," << a.TileY << " hp " << a.CurrHP() << "/" << a.HP()
      << " level " << a.Level() << " exp " << a.LevelExp() << " state "
      << (pawn ? static_cast<int>(pawn->CurrState()) : -1) << (a.gameObject()->activeSelf() ? " live" : " pooled")
      << "\n";
}

void DescribeSpawner(std::ostringstream& out, const ZombieFactory& z) {
  // Floats go through Exact because the stream alone would keep only six significant digits.
  out << "spawner stage " << z.stage << " break " << z.isBreakTime << " timer " << Exact(z.timer) << " interval "
      << Exact(z.spawnTime) << " gathered " << Exact(z.currSpawnTime) << " spawned " << z.SpawnedCount() << " kinds";
  for (int kind : z.zombieIndexs) out << " " << kind;
  out << "\n";
}

void DescribePlayer(std::ostringstream& out, PlayerInfo& p) {
  out << "player kills " << p.Kill.value() << " energy " << p.Energy.value() << "/" << p.MaxEnergy.value() << " metal "
      << p.Metal.value() << "/" << p.MaxMetal.value() << " population " << p.Population.value() << "/"
      << p.MaxPopulation.value() << " nuclear " << p.NuclearTimer.TimeSec.value() << " " << p.NuclearTimer.IsDelay.value()
      << "\n";
  // Walks the enum by number, so a research type outside these two ends would be missing from the
  // text.
  for (int t = static_cast<int>(UpgradeType::NuclearPower); t <= static_cast<int>(UpgradeType::Warrior); ++t) {
    const PlayerInfo::UpgradeInfo* u = p.GetUpgradeInfo(static_cast<UpgradeType>(t));
    if (!u) continue;
    out << "research " << t << " level " << u->Level.value() << " left " << u->TimeSec.value() << " running "
        << u->IsWait.value() << " done " << u->IsComplete.value() << " closed " << u->IsClose.value() << " price "
        << u->Money.value() << "\n";
  }
}

}  // namespace

std::string WorldState::Describe() {
  std::ostringstream out;
  if (ActorManager* actors = ActorManager::Instance())
    for (const GameActor* a : actors->activeActors) DescribeActor(out, *a);
  if (ZombieFactory::Instance) DescribeSpawner(out, *ZombieFactory::Instance);
  if (PlayerInfo* player = PlayerInfo::Instance()) DescribePlayer(out, *player);
  return out.str();
}

std::string WorldState::Hash() {
  std::uint64_t h = 14695981039346656037ull;
  // Unsigned char keeps bytes above 127 from sign-extending into the upper bits; the
  // multiplication wraps modulo 2^64.
  for (unsigned char c : Describe()) h = (h ^ c) * 1099511628211ull;
  // Sixteen digits and the terminator; zero padding keeps the length fixed for small values.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}
