/*
 * Compares the animations a sprite pawn carries at each level with the full set of names it has at
 * any level, and reports the gaps up to its top level.
 */
#include "tools/packer/PawnAnimationCheck.h"

#include <map>
#include <set>

#include "actors/GamePawn.h"
#include "engine/GameObject.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"

namespace packer {

void PawnAnimationCheck::Check(const engine::GameObject& root, const std::string& templateName,
                               std::vector<std::string>& problems) {
  const GamePawn* pawn = root.GetComponent<GamePawn>();
  const SAnimationController* controller = pawn ? pawn->SAnimator() : nullptr;
  if (!controller) return;  // not a pawn, or one drawn as a model
  const engine::GameObject* holder = controller->gameObject();
  std::vector<SAnimation*> found;
  holder->GetComponentsInChildren(found, true);
  std::set<std::string> names;
  // Both collections are filled in one pass: the names define what is required, the levels what is
  // there.
  std::map<int, std::set<std::string>> byLevel;
  for (const SAnimation* a : found) {
    if (a->gameObject() != holder) continue;  // the controller plays only its own object's
    names.insert(a->AnimName());
    byLevel[a->Level()].insert(a->AnimName());
  }
  int top = pawn->MaxLevel();
  for (int level = 1; level <= top; ++level)
    for (const std::string& name : names)
      if (!byLevel[level].count(name))
        problems.push_back("template \"" + templateName + "\" reaches level " + std::to_string(level) + " but has no \"" +
                           name + "\" animation set for it");
}

}  // namespace packer
