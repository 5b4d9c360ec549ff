/*
 * Runs the clock of a state, hands its timed events to the listener, and reads states and events
 * from JSON. Play resets the clock and Update advances it; both end in FireDue, which delivers
 * what has come due. A listener may call Play from inside an event, so FireDue compares play
 * counts to learn whether its own run is still the current one.
 */
#include "engine/Animator.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"

namespace engine {

void Animator::Play(const std::string& stateName) {
  currentState = stateName;
  stateStart = Runtime::Get().time();
  ++playCount;
  // An unknown name leaves this null: the state name, start time and play count still change, but
  // no events fire.
  playing = FindState(stateName);
  elapsed = 0;
  nextEvent = 0;
  FireDue();  // events at the very start of a state fire as it starts
}

const Animator::State* Animator::FindState(const std::string& stateName) const {
  for (const State& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

void Animator::Update() {
  if (!playing) return;
  elapsed += Time::deltaTime();
  FireDue();
}

void Animator::FireDue() {
  // A listener may play another state (or this one again): stop when that happens.
  const int started = playCount;
  while (playing) {
    while (nextEvent < playing->events.size() && playing->events[nextEvent].time <= elapsed) {
      // The event is copied and the index moved on before the call, because the listener may call
      // Play, which resets both the state and the index.
      const StateEvent e = playing->events[nextEvent++];
      if (onEvent) onEvent(e.code, e.index, elapsed - e.time);
      if (playCount != started) return;
    }
    // A looping state starts its round again, events and all, once its length has passed.
    if (!playing->loop || playing->length <= 0 || elapsed < playing->length) return;
    // Subtracting keeps the overshoot: with length 0.8 and elapsed 0.9, the new round starts at
    // 0.1 and its events up to there fire at once. A long step can run several rounds; the test
    // for a length of zero or less keeps this from looping forever.
    elapsed -= playing->length;
    nextEvent = 0;
  }
}

namespace {

template <typename M>
bool Member(const nlohmann::json& j, const char* key, M& out, const RefResolver& refs, std::string& why) {
  auto it = j.find(key);
  // An absent key is no error and leaves the member at its default.
  if (it == j.end()) return true;
  if (fields::ReadAny(*it, out, refs, why)) return true;
  why = std::string(key) + ": " + why;
  return false;
}

}  // namespace

bool ReadAny(const nlohmann::json& j, Animator::StateEvent& out, const RefResolver& refs, std::string& why) {
  if (!j.is_object()) return why = "expected an object", false;
  return Member(j, "time", out.time, refs, why) && Member(j, "code", out.code, refs, why) &&
         Member(j, "index", out.index, refs, why);
}

bool ReadAny(const nlohmann::json& j, Animator::State& out, const RefResolver& refs, std::string& why) {
  if (!j.is_object()) return why = "expected an object", false;
  if (!Member(j, "name", out.name, refs, why) || !Member(j, "length", out.length, refs, why) ||
      !Member(j, "loop", out.loop, refs, why) || !Member(j, "events", out.events, refs, why))
    return false;
  // FireDue stops at the first event that is not yet due, so an earlier time placed behind a later
  // one would fire late. Equal times are accepted.
  for (size_t i = 1; i < out.events.size(); ++i)
    if (out.events[i].time < out.events[i - 1].time) return why = "events: not in time order", false;
  return true;
}

}  // namespace engine
