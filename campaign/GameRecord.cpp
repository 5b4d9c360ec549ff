/*
 * Ranks finished games and converts them to and from JSON.
 */
#include "campaign/GameRecord.h"

#include <limits>
#include <tuple>

bool GameRecord::Beats(const GameRecord& other) const {
  // Compared from the left; negating seconds favours the shorter game: (5, 40, -300) beats (5, 40,
  // -360).
  return std::tuple(waves, kills, -seconds) > std::tuple(other.waves, other.kills, -other.seconds);
}

nlohmann::json GameRecord::ToJson() const { return {{"waves", waves}, {"seconds", seconds}, {"kills", kills}}; }

bool GameRecord::FromJson(const nlohmann::json& j, GameRecord& record) {
  if (!j.is_object()) return false;
  GameRecord r;
  for (auto [key, field] : {std::pair{"waves", &r.waves}, {"seconds", &r.seconds}, {"kills", &r.kills}}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer() || it->get<long long>() < 0 ||
        it->get<long long>() > std::numeric_limits<int>::max())
      return false;
    *field = it->get<int>();
  }
  // Assigned only once all three fields have passed, so a failure leaves the caller's record
  // untouched.
  record = r;
  return true;
}
