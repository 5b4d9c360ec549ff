/*
 * Attacks the aimed enemy together with enemies on its diagonal tiles. Once the aim holds and the
 * weapon is loaded, ChooseGroup rebuilds `group`, which becomes the target list of the "Attack"
 * action.
 */
#include "actors/Gunner.h"

#include <algorithm>
#include <cstdlib>

#include "rules/GameDatas.h"
#include "world/WorldManager.h"

void Gunner::MyUpdate() {
  std::optional<float> dt = BeginFrame();
  if (!dt) return;
  switch (currState) {
    case States::Idle:
      IdleSearch(*dt, GameDatas::Tables().searchIntervals.gunner, [this](WorldManager&) { return SearchEnemy(); });
      break;
    case States::Aim:
      if (KeepAim() && isLoad) {
        ChooseGroup(aim.get());
        Action("Attack", group);
      }
      break;
    default:
      break;
  }
}

// The target must not be null: its tile is the centre of the pattern. A radius of 1 below reads
// just the diagonal tile itself.
void Gunner::ChooseGroup(GameActor* target) {
  group.clear();
  group.push_back(target);
  if (WorldManager* world = WorldManager::WorldMgr) {
    static constexpr int kDiagonals[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& d : kDiagonals) {
      int x = target->TileX + d[0], y = target->TileY + d[1];
      if (!world->IsInside(x, y)) continue;
      if (GameActor* other = AsGameActor(world->FindActor(x, y, ::ActorType::Enemy, 1))) group.push_back(other);
    }
  }
  // The aim competes like the others and may be cut. A group within the limit skips the sort and
  // keeps the aim first.
  const auto most = static_cast<std::size_t>(GameDatas::Tables().gunnerMaxTargets);
  if (group.size() <= most) return;
  // Farthest first; stable so that equally far candidates keep the order they were found in.
  std::stable_sort(group.begin(), group.end(),
                   [this](const GameActor* a, const GameActor* b) { return CompareActor(a, b) < 0; });
  group.resize(most);
}

// Offsets of (3, 1) and (2, 2) count as 3 and 2 tiles, giving -1, so the farther actor sorts
// first.
int Gunner::CompareActor(const GameActor* c1, const GameActor* c2) const {
  auto distance = [this](const GameActor* c) { return std::max(std::abs(c->TileX - TileX), std::abs(c->TileY - TileY)); };
  int d1 = distance(c1), d2 = distance(c2);
  if (d1 < d2) return 1;
  if (d1 > d2) return -1;
  return 0;
}
