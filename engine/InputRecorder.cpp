/*
 * Builds a list of JSON events in one shared state and writes it out as an input script. Start
 * empties that state and notes the input already at hand. Stop only clears the active flag, so
 * Events and Write still see the recording afterwards. Mouse, Button, Key and the other input
 * notes take their frame from Frame and do not test the flag. The run's own notes (frame time,
 * screen size, state hash) get the frame from the caller and do nothing while inactive.
 */
#include "engine/InputRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/InputScript.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

struct RecorderState {
  bool active = false;
  int offset = 0;
  std::vector<nlohmann::json> events;
  // Tells that a time was noted at all, so the first one is kept whatever its value.
  bool hasDt = false;
  float lastDt = 0;
  int lastWidth = 0, lastHeight = 0;
  long mouseAt = -1;  // index of the last event when it is a plain mouse move, else -1
};

RecorderState& R() {
  static RecorderState r;
  return r;
}

// Clearing mouseAt ends the merging of moves: without it, a move after a click would overwrite the
// position the click was made at.
void Add(nlohmann::json event) {
  RecorderState& r = R();
  r.mouseAt = -1;
  r.events.push_back(std::move(event));
}

nlohmann::json Event(const char* field, nlohmann::json value) {
  return {{"frame", InputRecorder::Frame()}, {field, std::move(value)}};
}

}  // namespace

void InputRecorder::Start(int frameOffset, nlohmann::json header) {
  RecorderState& r = R();
  r = RecorderState{};
  r.active = true;
  r.offset = frameOffset;
  r.events.push_back({{"frame", 0}, {"recorded", std::move(header)}});
  // The pointer starts where it stands now, and what this frame was already handed (a window
  // hands over its events before the first recorded frame's turn) is noted as this frame's.
  Mouse(Input::mousePosition());
  // When a press and a release both came in this frame, the held state gives their order: not held
  // now means down then up, held now means up then down.
  for (int b = 0; b < 3; ++b) {
    bool held = Input::GetMouseButton(b), down = Input::GetMouseButtonDown(b), up = Input::GetMouseButtonUp(b);
    if (down && up && !held) Button(b, true), Button(b, false);
    else if (down && up && held) Button(b, false), Button(b, true);
    else if (down) Button(b, true);
    else if (up) Button(b, false);
  }
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    KeyCode key = static_cast<KeyCode>(k);
    if (Input::GetKeyDown(key)) Key(key, true);
    if (Input::GetKeyUp(key)) Key(key, false);
  }
  if (float s = Input::GetAxis("Mouse ScrollWheel"); s != 0) Scroll(s);
  if (!Input::inputString().empty()) Text(Input::inputString());
  if (Input::touchCount() > 0) {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
    Touches(touches);
  }
}

void InputRecorder::Stop() { R().active = false; }
bool InputRecorder::Active() { return R().active; }
// With a frameCount of 120 and an offset of 100, the next event gets 21.
int InputRecorder::Frame() { return Runtime::Get().frameCount() + 1 - R().offset; }

// Moves to (1, 1) and (5, 5), a press, then a move to (9, 9) in one frame leave three events:
// mouse (5, 5), the press, mouse (9, 9).
void InputRecorder::Mouse(Vector2 p) {
  RecorderState& r = R();
  nlohmann::json at = {p.x, p.y};
  // Moves within one frame before anything else happens come to the last of them.
  if (r.mouseAt >= 0 && r.events[static_cast<size_t>(r.mouseAt)]["frame"] == Frame()) {
    r.events[static_cast<size_t>(r.mouseAt)]["mouse"] = at;
    return;
  }
  Add(Event("mouse", at));
  // Has to follow Add, which sets mouseAt back to -1.
  r.mouseAt = static_cast<long>(r.events.size()) - 1;
}

void InputRecorder::Button(int button, bool down) {
  nlohmann::json e = Event("button", button);
  e["down"] = down;
  Add(std::move(e));
}

void InputRecorder::Key(KeyCode key, bool down) {
  const char* name = InputScript::KeyName(key);
  // A key without a script name, such as None, is dropped, because FromJson would refuse the whole
  // script over it.
  if (!*name) return;
  nlohmann::json e = Event("key", name);
  e["down"] = down;
  Add(std::move(e));
}

void InputRecorder::Scroll(float steps) { Add(Event("scroll", steps)); }
void InputRecorder::Text(const std::string& text) { Add(Event("text", text)); }

void InputRecorder::Touches(const std::vector<Touch>& touches) {
  // Indexed by the value of TouchPhase, so the order must match the enum; PhaseByName in
  // InputScript reads the same spellings.
  static const char* const phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  nlohmann::json list = nlohmann::json::array();
  for (const Touch& t : touches)
    list.push_back({{"id", t.fingerId},
                    {"position", {t.position.x, t.position.y}},
                    {"phase", phases[static_cast<int>(t.phase)]}});
  Add(Event("touches", std::move(list)));
}

void InputRecorder::FrameTime(int frame, float dt) {
  RecorderState& r = R();
  // A repeated time needs no event, since InputScript::FrameTime holds a value until the next
  // entry.
  if (!r.active || (r.hasDt && r.lastDt == dt)) return;
  r.hasDt = true;
  r.lastDt = dt;
  Add({{"frame", frame}, {"dt", dt}});
}

void InputRecorder::ScreenSize(int frame, int width, int height) {
  RecorderState& r = R();
  if (!r.active || (r.lastWidth == width && r.lastHeight == height)) return;
  r.lastWidth = width;
  r.lastHeight = height;
  Add({{"frame", frame}, {"screen", {width, height}}});
}

void InputRecorder::StateHash(int frame, const std::string& hash, bool end) {
  if (!R().active) return;
  nlohmann::json e = {{"frame", frame}, {"stateHash", hash}};
  if (end) e["end"] = true;
  Add(std::move(e));
}

const std::vector<nlohmann::json>& InputRecorder::Events() { return R().events; }

bool InputRecorder::Write(const std::string& path, std::string& error) {
  std::vector<nlohmann::json> events = R().events;
  // Frame numbers given by callers need not arrive in order. The stable sort keeps the events of
  // one frame as they happened, such as a press before its release.
  std::stable_sort(events.begin(), events.end(),
                   [](const nlohmann::json& a, const nlohmann::json& b) { return a["frame"] < b["frame"]; });
  // Written beside and moved into place, so that a recording cut short never replaces one.
  std::string part = path + ".part";
  {
    // The inner block closes the file before the rename, which some platforms refuse for an open
    // file.
    std::ofstream out(part, std::ios::trunc);
    if (!out) return error = "cannot write " + path, false;
    out << "[\n";
    for (size_t i = 0; i < events.size(); ++i) out << events[i].dump() << (i + 1 < events.size() ? ",\n" : "\n");
    out << "]\n";
    if (!out) return error = "cannot write " + path, false;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return error = "cannot write " + path, false;
  }
  return true;
}

}  // namespace engine
