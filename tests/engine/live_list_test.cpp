// The live lists behind the main camera and the frame's drawables: the order they were made
// in, copies and removals, and which cameras count.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LiveList.h"
#include "support/EngineTest.h"

namespace {

struct Item : engine::LiveList<Item> {
  int id;
  explicit Item(int id) : id(id) {}
};

std::vector<int> Ids() {
  std::vector<int> out;
  for (Item* i = Item::First(); i; i = i->NextLive()) out.push_back(i->id);
  return out;
}

TEST(LiveList, KeepsTheOrderOfMakingThroughCopiesAndRemovals) {
  auto a = std::make_unique<Item>(1);
  auto b = std::make_unique<Item>(2);
  auto c = std::make_unique<Item>(3);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
  b.reset();
  EXPECT_EQ(Ids(), (std::vector<int>{1, 3}));
  {
    Item copy = *a;  // a copy is a new one, at the end
    copy.id = 4;
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4}));
    *c = copy;  // assignment moves nothing
    EXPECT_EQ(Ids(), (std::vector<int>{1, 4, 4}));
  }
  a.reset();
  c.reset();
  EXPECT_TRUE(Ids().empty());
  Item last(5);
  EXPECT_EQ(Ids(), (std::vector<int>{5}));
}

// The packer builds pack trees on several threads at once: every object joins and leaves
// whole, and the list ends as it began.
TEST(LiveList, ThreadsMakingAndDroppingSideBySideLeaveItWhole) {
  Item keeper(0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([t] {
      std::vector<std::unique_ptr<Item>> mine;
      for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 50; ++i) mine.push_back(std::make_unique<Item>(t + 1));
        mine.clear();
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(Ids(), (std::vector<int>{0}));
}

class MainCameraTest : public EngineTest {
 protected:
  static engine::Camera* Add(const char* name, float depth) {
    auto* cam = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    cam->depth = depth;
    return cam;
  }
};

TEST_F(MainCameraTest, TheLowestDepthOfTheActiveEnabledOnesOldestFirst) {
  EXPECT_EQ(engine::Camera::main(), nullptr);
  engine::Camera* world = Add("World", 0);
  engine::Camera* second = Add("Second", 0);
  engine::Camera* front = Add("Front", -1);
  EXPECT_EQ(engine::Camera::main(), front);
  front->gameObject()->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), world);  // equal depths: the older one
  world->SetEnabled(false);
  EXPECT_EQ(engine::Camera::main(), second);
  // One under an inactive parent does not count either.
  auto* parent = engine::GameObject::Create("Parent");
  auto* child = engine::GameObject::Create("Child", parent)->AddComponent<engine::Camera>();
  child->depth = -5;
  EXPECT_EQ(engine::Camera::main(), child);
  parent->SetActive(false);
  EXPECT_EQ(engine::Camera::main(), second);
  engine::Runtime::Get().DestroyImmediate(second->gameObject());
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
