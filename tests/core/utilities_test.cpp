#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Observable.h"
#include "base/PoolQueue.h"
#include "base/GameManager.h"
#include "base/Tuple.h"
#include "support/EngineTest.h"

TEST(Observable, SameValueCallsNobodyAndNewValueCallsValueChanged2First) {
  Observable<int> o(5);
  std::vector<std::string> calls;
  o.valueChanged.Add(&calls, [&] { calls.push_back("plain"); });
  o.valueChanged2.Add(&calls, [&](const int& v) { calls.push_back("with " + std::to_string(v)); });
  o.valueChanged2.Add(&o, [&](const int& v) { calls.push_back("second " + std::to_string(v)); });
  o.value(5);
  EXPECT_TRUE(calls.empty());
  o.value(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"with 7", "second 7", "plain"}));
  EXPECT_EQ(o.value(), 7);
}

TEST(Observable, DuplicateListenerIsCalledPerAdditionAndRemovalTakesTheLatest) {
  Observable<int> o(0);
  std::vector<int> order;
  int key = 0;
  o.valueChanged.Add(&key, [&] { order.push_back(1); });
  o.valueChanged.Add(&order, [&] { order.push_back(2); });
  o.valueChanged.Add(&key, [&] { order.push_back(3); });
  o.value(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  order.clear();
  o.valueChanged.Remove(&key);  // the most recent occurrence: 3
  o.valueChanged.Remove(&o);    // never added: nothing happens
  o.value(2);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Observable, ReferencesCompareByIdentity) {
  int a = 1, b = 1;
  Observable<int*> o(nullptr);
  int calls = 0;
  o.valueChanged.Add(&calls, [&] { ++calls; });
  o.value(nullptr);
  o.value(&a);
  o.value(&a);
  o.value(&b);  // equal contents, other object
  EXPECT_EQ(calls, 2);
}

struct Named {
  int GetHashCode() const { return 100; }
  std::string ToString() const { return "named"; }
  bool operator==(const Named&) const { return true; }
};

TEST(Tuple, HashEqualityAndText) {
  using P = Tuple<std::shared_ptr<Named>, int>;
  EXPECT_EQ(P(nullptr, 0).GetHashCode(), 8993);
  EXPECT_EQ(P(std::make_shared<Named>(), 3).GetHashCode(), 8993 + 23 * 100 + 3);
  // 32-bit wrap-around.
  EXPECT_EQ((Tuple<int, int>(100000000, 0).GetHashCode()), static_cast<int>(8993u + 2300000000u));
  EXPECT_EQ((Tuple<int, int>(2, 3).ToString()), "Tuple(2, 3)");
  EXPECT_TRUE(P(nullptr, 1) == P(nullptr, 1));
  EXPECT_FALSE(P(nullptr, 1) == P(std::make_shared<Named>(), 1));
  EXPECT_TRUE(P(std::make_shared<Named>(), 1) == P(std::make_shared<Named>(), 1));
  EXPECT_FALSE((Tuple<int, int>(1, 2).Equals(std::string("x"))));
  std::shared_ptr<Tuple<int, int>> none, some = std::make_shared<Tuple<int, int>>(1, 2);
  EXPECT_TRUE(TupleEquals(none, none));
  EXPECT_FALSE(TupleEquals(none, some));
  int sum = 0;
  Tuple<int, int>(4, 5).Unpack([&](int x, int y) { sum = x * 10 + y; });
  EXPECT_EQ(sum, 45);
}

class Manager : public GameManager<Manager> {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Manager>(); }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsTheOneInTheSceneOrMakesExactlyOne) {
  engine::GameObject* placed = engine::GameObject::Create("Managers");
  Manager* existing = placed->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), existing);
  EXPECT_EQ(rt().Roots().size(), 1u);

  rt().DestroyImmediate(placed);
  Manager* made = Manager::Instance();
  EXPECT_EQ(Manager::Instance(), made);
  ASSERT_EQ(rt().Roots().size(), 1u);
  EXPECT_EQ(rt().Roots()[0]->name, "(singleton) Manager");
  EXPECT_TRUE(rt().Roots()[0]->dontDestroyOnLoad);
  rt().ClearSceneForLoad();
  EXPECT_EQ(Manager::Instance(), made);
}

TEST_F(SingletonTest, AFreshContextForgetsEveryManagerAndEveryStateOfTheGameBefore) {
  Manager* before = Manager::Instance();
  struct Counter {
    int value = 0;
  };
  GameContext::Current().Data<Counter>().value = 7;
  GameContext::StartFresh();
  EXPECT_FALSE(Manager::Exists());
  EXPECT_EQ(GameContext::Current().Data<Counter>().value, 0);
  // The one in the scene is found again, not made twice.
  const size_t roots = rt().Roots().size();
  EXPECT_EQ(Manager::Instance(), before);
  EXPECT_EQ(rt().Roots().size(), roots);
  // A manager whose object is gone is no longer handed out.
  rt().DestroyImmediate(before->gameObject());
  EXPECT_FALSE(Manager::Exists());
}

TEST(Observable, ListenersChangingTheListDuringACall) {
  // A call reaches those present when it began, less any taken out before their turn; one
  // added during the call waits for the next change; a listener may write the value again.
  Observable<int> o(0);
  std::vector<std::string> calls;
  int a = 0, b = 0, c = 0, late = 0;
  o.valueChanged2.Add(&a, [&](int v) {
    calls.push_back("a" + std::to_string(v));
    o.valueChanged2.Remove(&b);
    o.valueChanged2.Add(&late, [&](int w) { calls.push_back("late" + std::to_string(w)); });
    if (v == 1) o.value(2);
  });
  o.valueChanged2.Add(&b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
  o.valueChanged2.Add(&c, [&](int v) {
    calls.push_back("c" + std::to_string(v));
    o.valueChanged2.Remove(&c);
  });
  o.value(1);
  // The nested write of 2 reaches a and c; c then leaves, so the outer call skips it too.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2"}));
  EXPECT_EQ(o.valueChanged2.Count(), 3u);  // a and the two late additions
  calls.clear();
  o.valueChanged2.Remove(&late);
  o.value(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "late3"}));
}

TEST(PoolQueue, OldestFirstWhileTheBufferIsReused) {
  // Taken and given back in turns, as a pool in steady use is, now and then growing: the
  // front slots are reclaimed as it goes, and the order never changes.
  PoolQueue<int> q;
  std::vector<int> out;
  int next = 0;
  for (int i = 0; i < 100; ++i) q.push_back(next++);
  for (int round = 0; round < 1000; ++round) {
    out.push_back(q.front());
    q.pop_front();
    q.push_back(next++);
    if (round % 10 == 0) q.push_back(next++);
  }
  for (size_t i = 1; i < out.size(); ++i) ASSERT_EQ(out[i], out[i - 1] + 1) << "at " << i;
  EXPECT_EQ(q.size(), 200u);
  EXPECT_EQ(q.front(), out.back() + 1);
  q.erase(out.back() + 3);  // one from the middle
  std::vector<int> rest(q.begin(), q.end());
  EXPECT_EQ(rest.size(), 199u);
  EXPECT_EQ(std::count(rest.begin(), rest.end(), out.back() + 3), 0);
  EXPECT_TRUE(std::is_sorted(rest.begin(), rest.end()));
  while (!q.empty()) q.pop_front();
  q.push_back(7);  // drained and used again from the start
  EXPECT_EQ(q.front(), 7);
  EXPECT_EQ(q.size(), 1u);
}
