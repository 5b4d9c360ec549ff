// A base under attack drawn from the real packs: the picture a player sees, kept as
// <build>/sdl-test-output/showcase*.png for people to look at, and checked for the basics.
#include <SDL2/SDL_ttf.h>

#include <set>
#include <string>

#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/FontLibrary.h"
#include "sdl/SdlFixture.h"
#include "support/BuiltPacks.h"

using engine::Vector3;

namespace {

// Adds to SdlTest the built packs, a text source for the world renderer, and small builders that
// put sprites, boxes and ground markers into the scene.
class ShowcaseTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    // SetUp runs for each test, but the component types are registered only once per process.
    static bool registered = false;
    if (!registered) RegisterGameComponents();
    registered = true;
    ASSERT_TRUE(built_packs::Load());
    texts = std::make_unique<engine::TextRenderer>(renderer);
    // The callback reaches texts through this, so texts has to exist whenever a frame with text is
    // drawn. If the line can't be rendered, img goes back as it was constructed.
    world->SetTextSource([this](const std::string& text, int px, bool bold) {
      engine::WorldRenderer::TextImage img;
      auto style = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
      if (const auto* line = texts->Render(engine::FontLibrary::DefaultFont(), px, style, 0, text))
        img = {line->fill, line->width, line->height};
      return img;
    });
  }
  void TearDown() override {
    // The text renderer was built on the SDL renderer, which SdlTest::TearDown destroys, so it has
    // to go first.
    texts.reset();
    engine::AssetPacks::Reset();
    SdlTest::TearDown();
  }

  // Loads the pack before looking in it. Callers must allow for null: Sprite() then adds nothing,
  // and the test leaves it out of its count.
  const engine::Sprite* Find(const std::string& pack, const std::string& sheet, const std::string& name) {
    engine::AssetPacks::LoadPackNow(pack);
    return engine::AssetPacks::LoadSprite(pack, sheet, name);
  }
  void Sprite(const engine::Sprite* s, Vector3 pos, bool flip = false) {
    if (!s) return;
    auto* go = engine::GameObject::Create(s->name);
    go->transform().localPosition = pos;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = s;
    r->flipX = flip;
  }
  // pos is the middle of the footprint, not of the box: the centre is raised by half the height,
  // so the 1.1 high Command Center spans y = 0 to 1.1.
  engine::MeshRenderer* Box(Vector3 pos, Vector3 size, engine::Color side, engine::Color top, int look) {
    auto* go = engine::GameObject::Create("Building");
    go->transform().localPosition = pos;
    auto* m = go->AddComponent<engine::MeshRenderer>();
    m->size = size;
    m->center = {0, size.y / 2, 0};
    m->materials = {{"Side", side, ""}, {"Top", top, ""}};
    m->look = look;
    return m;
  }
  // The quad is turned 90 degrees about x to lie on the ground, so w and h, set as its x and y
  // scale, become its extent along the ground.
  void Marker(Vector3 pos, float w, float h, const char* texture, engine::Color color, engine::Vector2 tiling) {
    auto* go = engine::GameObject::Create("Marker");
    go->transform().localPosition = pos;
    go->transform().localRotation = engine::Quaternion::Euler(90, 0, 0);
    go->transform().localScale = {w, h, 1};
    auto* m = go->AddComponent<engine::MeshRenderer>();
    m->shape = engine::MeshRenderer::Shape::Quad;
    m->materials = {{"Marker", color, texture, tiling}};
  }
  // The base: Command Center in the middle, a ring of walls, two turrets and depots.
  void BuildBase() {
    Box({0, 0, 0}, {1.4f, 1.1f, 1.4f}, {0.42f, 0.5f, 0.62f, 1}, {0.62f, 0.7f, 0.8f, 1}, 2);
    Box({1.25f, 0, -0.25f}, {0.9f, 0.55f, 0.9f}, {0.55f, 0.5f, 0.4f, 1}, {0.7f, 0.65f, 0.5f, 1}, 1);
    Box({-1.25f, 0, 0.25f}, {0.9f, 0.7f, 0.9f}, {0.35f, 0.55f, 0.4f, 1}, {0.5f, 0.72f, 0.55f, 1}, 0);
    // Eleven steps of 0.5 run from -2.5 to 2.5 on each of four sides, giving 44 blocks. A block is
    // 0.46 wide, which leaves a 0.04 gap to its neighbour. Those at i = -3, 0 and 3 get look 1.
    for (int i = -5; i <= 5; ++i) {
      for (Vector3 p : {Vector3{i * 0.5f, 0, 2.5f}, Vector3{i * 0.5f, 0, -2.5f}, Vector3{2.5f, 0, i * 0.5f}, Vector3{-2.5f, 0, i * 0.5f}})
        Box(p, {0.46f, 0.45f, 0.46f}, {0.5f, 0.48f, 0.45f, 1}, {0.62f, 0.6f, 0.56f, 1}, i % 3 == 0 ? 1 : 0);
    }
    Box({2, 0, 2}, {0.5f, 0.35f, 0.5f}, {0.3f, 0.32f, 0.36f, 1}, {0.45f, 0.48f, 0.52f, 1}, 1);
    Box({-2, 0, -2}, {0.5f, 0.35f, 0.5f}, {0.3f, 0.32f, 0.36f, 1}, {0.45f, 0.48f, 0.52f, 1}, 1);
  }
  std::unique_ptr<engine::TextRenderer> texts;
};

TEST_F(ShowcaseTest, ABaseUnderAttack) {
  // The view falls at 45 degrees, so from 51 up it lands about 36 further along +x and -z. That
  // puts the middle of the picture at (1, 0, -1), between the base and the zombies.
  MakeCamera(5, {-36 + 1, 51, 36 - 1});
  BuildBase();
  // Soldiers inside the walls, zombies coming from beyond them.
  const char* soldiers[] = {"Gunner1_Attack_1_3", "Gunner1_Attack_2_5", "Gunner1_Attack_0_1", "Gunner1_Attack_3_7"};
  int placed = 0;
  for (int i = 0; i < 8; ++i) {
    const engine::Sprite* s = Find("soldiers/soldier1", "Soldier1", soldiers[i % 4]);
    if (s) ++placed;
    Sprite(s, {-1.5f + 0.5f * i, 0, 1.75f - 0.1f * i});
  }
  // A fixed seed makes whatever the scene takes from the engine's random numbers repeat from run
  // to run.
  engine::Random::InitState(3);
  for (int i = 0; i < 40; ++i) {
    int kind = 1 + i % 2;
    std::string pack = "zombies/zombie1", sheet = "Zombie1";
    // The name is built from kind, action, a number from 4 to 6 and a number from 0 to 15. For i =
    // 7 that is Zombie2_Run_5_7; every fifth zombie attacks instead.
    std::string name = "Zombie" + std::to_string(kind) + (i % 5 == 0 ? "_Attack_" : "_Run_") + std::to_string(4 + i % 3) + "_" +
                       std::to_string(i % 16);
    const engine::Sprite* s = Find(pack, sheet, name);
    if (s) ++placed;
    // Turning 2.4 radians a step, close to the golden angle, while the radius grows from 0.4 to
    // 2.35 scatters the crowd around (3.4, -3.4) without visible rows.
    float a = static_cast<float>(i) * 2.4f, r = 0.4f + 0.05f * static_cast<float>(i);
    Sprite(s, {3.4f + r * std::sin(a), 0, -3.4f + r * std::cos(a)});
  }
  // 48 sprites are asked for, 8 soldiers and 40 zombies, so a few missing names are tolerated but
  // a missing zombie pack is not.
  EXPECT_GT(placed, 30) << "sprites from the packs";
  // A laser from the turret, an explosion among the zombies, a damage number.
  auto* beam = engine::GameObject::Create("Laser")->AddComponent<engine::LineRenderer>();
  // The beam starts just above the 0.35 high box that BuildBase puts at (2, 0, 2).
  beam->positions = {{2, 0.4f, 2}, {3.4f, 0.3f, -2.6f}};
  beam->startWidth = 0.06f;
  beam->endWidth = 0.03f;
  beam->startColor = {0.4f, 0.9f, 1, 1};
  beam->endColor = {0.8f, 1, 1, 0.9f};
  auto* boom = engine::GameObject::Create("Explosion");
  boom->transform().localPosition = {4.2f, 0.3f, -3.8f};
  auto* ps = boom->AddComponent<engine::ParticleSystem>();
  ps->burstCount = 60;
  ps->startSize = 0.3f;
  ps->endSize = 0.7f;
  ps->startSpeed = 0.8f;
  ps->startColor = {1, 0.7f, 0.2f, 1};
  ps->endColor = {0.6f, 0.1f, 0, 0};
  ps->startLifetime = 0.8f;
  auto* number = engine::GameObject::Create("Number");
  number->transform().localPosition = {3.3f, 0.9f, -2.6f};
  auto* label = number->AddComponent<engine::TextMesh>();
  label->text = "-125";
  label->color = {1, 0.15f, 0.1f, 1};
  label->bold = true;
  // The selected wall's footprint grid and a range circle.
  Marker({-2.5f, 0.02f, 0}, 0.5f, 0.5f, "Grid", {0.3f, 1, 0.4f, 0.9f}, {1, 1});
  Marker({2, 0.01f, 2}, 6, 6, "Ring", {1, 0.85f, 0.3f, 0.9f}, {1, 1});
  // The burst needs a few frames to spread, but must be drawn before its 0.8 s lifetime is over.
  Frames(6);
  // The game doesn't step between the two pictures, so only the shadow setting differs.
  for (int q : {1, 2}) {
    engine::QualitySettings::SetShadows(q);
    Render();
    EXPECT_GT(world->LastStats().sprites, 30);
    // BuildBase alone makes 49 boxes: 44 wall blocks and 5 others.
    EXPECT_GT(world->LastStats().meshes, 40);
    EXPECT_EQ(world->LastStats().texts, 1);
    Save(q == 1 ? "showcase" : "showcase_soft_shadows");
  }
  // Many colours: a picture, not a flat fill.
  std::set<int> colours;
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) {
      Rgba c = At(x, y);
      // Keeps the top five bits of each channel, so shades that differ only slightly mostly count
      // as one colour. For example (255, 128, 8) becomes 31 << 10 | 16 << 5 | 1 = 32257.
      colours.insert(c.r >> 3 << 10 | c.g >> 3 << 5 | c.b >> 3);
    }
  EXPECT_GT(colours.size(), 300u);
}

}  // namespace
