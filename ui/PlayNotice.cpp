/*
 * Holds a single shared notice whose display time starts when Current first reads it, not when
 * Post stores it.
 */
#include "ui/PlayNotice.h"

#include "engine/Runtime.h"

namespace {
struct Notice {
  std::string text;
  double shownAt = -1;  // not shown yet
};
Notice& N() {
  static Notice notice;
  return notice;
}
}  // namespace

void PlayNotice::Post(const std::string& text) { N() = {text, -1}; }

const std::string& PlayNotice::Current() {
  static const std::string none;
  Notice& n = N();
  if (n.text.empty()) return none;
  double now = engine::Runtime::Get().interfaceTime();
  // A shownAt later than now would keep the notice up beyond kSeconds, so the count restarts from
  // the present.
  if (n.shownAt < 0 || n.shownAt > now) n.shownAt = now;  // a fresh runtime restarts its clock
  if (now - n.shownAt >= kSeconds) n.text.clear();
  return n.text;
}

void PlayNotice::Clear() { N() = {}; }
