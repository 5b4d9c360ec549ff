#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/GameActorEvent.h"
#include "world/GridActor.h"

namespace {

struct Listener {
  std::string name;
  std::vector<std::string>* log;
  GameActorEvent* event;
  Listener* removeOther = nullptr;
  Listener* addOther = nullptr;
  bool raiseAgain = false;

  static void Handle(void* self, GridActor*) {
    auto* l = static_cast<Listener*>(self);
    l->log->push_back(l->name);
    l->event->Remove(l, &Listener::Handle);
    if (l->removeOther) l->event->Remove(l->removeOther, &Listener::Handle);
    if (l->addOther) l->event->Add(l->addOther, &Listener::Handle);
    if (l->raiseAgain) {
      l->raiseAgain = false;
      l->event->Raise(nullptr);
    }
  }
};

}  // namespace

TEST(GameActorEventTest, RaiseReachesThoseSubscribedWhenRaisedEachOnce) {
  std::vector<std::string> log;
  GameActorEvent event;
  Listener a{"a", &log, &event}, b{"b", &log, &event}, c{"c", &log, &event}, late{"late", &log, &event};
  a.removeOther = &c;  // c is still told: it was there when the event was raised
  a.addOther = &late;  // late is not: it came afterwards
  b.raiseAgain = true;  // a nested raise sees only who is left (late)
  for (Listener* l : {&a, &b, &c}) event.Add(l, &Listener::Handle);
  event.Raise(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late", "c"}));
  EXPECT_TRUE(event.Empty());

  // Copies start without subscribers; removal takes the latest occurrence only.
  event.Add(&a, &Listener::Handle);
  event.Add(&a, &Listener::Handle);
  GameActorEvent copy = event;
  EXPECT_TRUE(copy.Empty());
  event.Remove(&a, &Listener::Handle);
  EXPECT_EQ(event.Count(), 1u);
  event.Remove(&b, &Listener::Handle);
  EXPECT_EQ(event.Count(), 1u);
}
