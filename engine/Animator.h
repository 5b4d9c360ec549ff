#pragma once
// The key-frame animator of a model (buildings, machines): the game plays its states by name
// ("Idle", "Attack", "Death"); the backend poses the model from the state and the time in it.
// A state may carry timed events, which the animator hands to its listener as the state's
// clock passes them, so that a model's attack lands when its animation says so.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

struct RefResolver;

class Animator : public ComponentT<Animator> {
 public:
  // An event at `time` seconds into a state: `code` and `index` mean what the listener says.
  struct StateEvent {
    float time = 0;
    int code = 0;
    int index = 0;
  };
  // A named state with its length and events (in firing order).
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<StateEvent> events;
  };
  // Called with an event's code, index and the seconds by which the clock has passed it.
  using EventListener = std::function<void(int code, int index, float remainder)>;

  Animator() { wantsUpdate = true; }
  // A copy from a template takes the template's states, not its clock or its listener.
  Animator(const Animator& other) : ComponentT<Animator>(other), states(other.states) {}

  // Starts the named state from its beginning (also when it is the one playing).
  void Play(const std::string& stateName);
  const std::string& CurrentState() const { return currentState; }
  // Game time at which the current state started.
  double StateStartTime() const { return stateStart; }
  // How many times a state was started (lets tests and tools see a restart).
  int PlayCount() const { return playCount; }
  // Whether the template describes a state of that name.
  bool HasState(const std::string& stateName) const { return FindState(stateName) != nullptr; }
  void SetEventListener(EventListener listener) { onEvent = std::move(listener); }

  std::vector<State> states;  // template data

 protected:
  void Update() override;

 private:
  const State* FindState(const std::string& stateName) const;
  // Fires the events of the playing state that its clock has now passed.
  void FireDue();

  std::string currentState;
  double stateStart = 0;
  int playCount = 0;
  const State* playing = nullptr;  // points into states
  float elapsed = 0;
  size_t nextEvent = 0;
  EventListener onEvent;
};

// Template form: {"name": "Attack", "length": 0.8, "loop": false,
//                 "events": [{"time": 0.25, "code": 3, "index": 0}]}
bool ReadAny(const nlohmann::json& j, Animator::State& out, const RefResolver& refs, std::string& why);
bool ReadAny(const nlohmann::json& j, Animator::StateEvent& out, const RefResolver& refs, std::string& why);

}  // namespace engine
