#pragma once
// A fighting actor drawn by sprites must carry every one of its animations at every level it
// can reach: a pawn whose level has no "Attack" would strike at once, unseen.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace packer {

class PawnAnimationCheck {
 public:
  // Adds a problem for each animation name the template carries at some level but lacks
  // at another level it can reach. Templates that are not sprite pawns pass.
  static void Check(const engine::GameObject& root, const std::string& templateName, std::vector<std::string>& problems);
};

}  // namespace packer
