// What the world renderer puts on the screen: the tile ground, billboards in depth order,
// shaded box models, shadows by quality, tiled ground markers, lines, particles, filtering.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "sdl/SdlFixture.h"

using engine::Vector3;

namespace {

class WorldRendererTest : public SdlTest {
 protected:
  engine::SpriteRenderer* AddSprite(const char* name, Vector3 pos, const engine::Sprite* sprite) {
    auto* go = engine::GameObject::Create(name);
    go->transform().localPosition = pos;
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }
  engine::MeshRenderer* AddBox(const char* name, Vector3 pos, Vector3 size, engine::Color color) {
    auto* go = engine::GameObject::Create(name);
    go->transform().localPosition = pos;
    auto* m = go->AddComponent<engine::MeshRenderer>();
    m->size = size;
    m->center = {0, size.y / 2, 0};
    m->materials.push_back({"Body", color, ""});
    return m;
  }
  // A flat marker on the ground: a quad turned to lie down, as marker templates do.
  engine::MeshRenderer* AddMarker(Vector3 pos, float w, float h, const char* texture, engine::Vector2 tiling) {
    auto* go = engine::GameObject::Create("Green");
    go->transform().localPosition = pos;
    go->transform().localRotation = engine::Quaternion::Euler(90, 0, 0);
    go->transform().localScale = {w, h, 1};
    auto* m = go->AddComponent<engine::MeshRenderer>();
    m->shape = engine::MeshRenderer::Shape::Quad;
    m->materials.push_back({"Grid", {0.2f, 1, 0.3f, 1}, texture, tiling});
    return m;
  }
  static bool Near(Rgba a, Rgba b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
};

TEST_F(WorldRendererTest, TheGroundIsATexturedTileMapAndStopsAtTheMapEdge) {
  MakeCamera(5);
  Render();
  std::set<int> colours;
  for (int y = 20; y < kHeight; y += 7)
    for (int x = 0; x < kWidth; x += 7) {
      Rgba c = At(x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
      EXPECT_GT(c.g, c.b) << "grass or earth, not the background, at " << x << "," << y;
    }
  EXPECT_GT(colours.size(), 200u) << "the ground has texture";
  Save("ground");

  // Looking past the corner of the map shows the background beyond the last tile.
  engine::Runtime::Reset();
  // 51 down at 45 degrees lands 36 along x and -z: this camera looks at the corner (25, -25).
  auto* cam = MakeCamera(12, {25 - 36, 51, -25 + 36});
  Render();
  const engine::Color bg = cam->backgroundColor;
  Rgba beyond = AtWorld({30, 0, -30});
  EXPECT_TRUE(Near(beyond, {int(bg.r * 255), int(bg.g * 255), int(bg.b * 255), 255}, 2));
  EXPECT_FALSE(Near(AtWorld({20, 0, -20}), beyond, 2));
}

TEST_F(WorldRendererTest, TheGroundPiecesMeetWithoutSeams) {
  // Every pixel inside the map is ground: the background showing through anywhere is a seam
  // between two pieces. Several zooms and places, since where a seam falls depends on both.
  struct View {
    float size;
    Vector3 at;
  } views[] = {{5, {-35, 51, 35}}, {7.3f, {-33.7f, 51, 36.2f}}, {9, {-38, 51, 33}}, {3.1f, {-36.6f, 51, 34.1f}}};
  for (const View& v : views) {
    engine::Runtime::Reset();
    const engine::Color bg = MakeCamera(v.size, v.at)->backgroundColor;
    Render();
    int seams = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (Near(At(x, y), {int(bg.r * 255), int(bg.g * 255), int(bg.b * 255), 255}, 3)) ++seams;
    EXPECT_EQ(seams, 0) << "camera size " << v.size;
  }
}

TEST_F(WorldRendererTest, SpritesStandAtTheirPositionsAndNearerOnesCoverFartherOnes) {
  MakeCamera(5);
  auto red = MakeTexture(40, 80, [](int, int) { return Rgba{230, 20, 20, 255}; });
  auto blue = MakeTexture(40, 80, [](int, int) { return Rgba{20, 20, 230, 255}; });
  engine::Sprite r = WholeSprite(red), b = WholeSprite(blue);
  // The blue one stands nearer the camera (the camera looks toward +x, -z), but is made first.
  Vector3 nearPos{-0.1f, 0, 0.1f}, farPos{0.1f, 0, -0.1f};
  AddSprite("Near", nearPos, &b);
  AddSprite("Far", farPos, &r);
  Render();
  Rgba overlap = AtWorld(nearPos, 0, -20);
  EXPECT_GT(overlap.b, 200);
  EXPECT_LT(overlap.r, 40);
  // A sprite is a billboard: 80 pixels at 100 per unit is 0.8 units, 28.8 pixels at size 5
  // in a view 360 pixels high.
  Vector3 feet = engine::WorldToScreenPoint(*scan.MainCamera(), farPos);
  int top = kHeight - static_cast<int>(feet.y + 0.8f * 36);
  EXPECT_GT(At(static_cast<int>(feet.x) + 3, top + 3).r, 200);
  EXPECT_LT(At(static_cast<int>(feet.x) + 3, top - 3).r, 200);
  EXPECT_EQ(world->LastStats().sprites, 2);
}

TEST_F(WorldRendererTest, BoxFacesAreShadedAndHigherLevelsShowTrim) {
  MakeCamera(4);
  engine::QualitySettings::SetShadows(0);
  auto* box = AddBox("Depot", {0, 0, 0}, {1.5f, 1, 1.5f}, {0.6f, 0.6f, 0.6f, 1});
  Render();
  // The top faces the sky, the +z side the sun; the -x side is in its own shade.
  Rgba top = AtWorld({0, 1, 0});
  Rgba lit = AtWorld({0, 0.3f, 0.75f});
  Rgba shaded = AtWorld({-0.75f, 0.3f, 0});
  EXPECT_GT(top.Sum(), lit.Sum() + 20);
  EXPECT_GT(lit.Sum(), shaded.Sum() + 20);
  Rgba plainBand = AtWorld({0, 0.68f, 0.75f});
  box->look = 2;
  Render();
  EXPECT_LT(AtWorld({0, 0.68f, 0.75f}).Sum(), plainBand.Sum() - 60) << "level trim band";
  EXPECT_FALSE(Near(AtWorld({0, 1.1f, 0}), top)) << "roof cap";
  Save("box_look2");
}

TEST_F(WorldRendererTest, ShadowsFollowTheQualitySetting) {
  MakeCamera(4);
  AddBox("Wall", {0, 0, 0}, {0.5f, 1.5f, 0.5f}, {0.7f, 0.7f, 0.7f, 1});
  // Like a unit's frame: the figure in the middle, clear room around it.
  auto tex = MakeTexture(40, 80, [](int x, int) { return x >= 14 && x < 26 ? Rgba{200, 200, 60, 255} : Rgba{0, 0, 0, 0}; });
  engine::Sprite s = WholeSprite(tex);
  AddSprite("Marine", {2, 0, 0}, &s);
  // Sunlight falls toward -x and -z: the wall's shadow lies beyond it that way.
  Vector3 wallShadow{-0.45f, 0, -0.95f};
  // Around the feet, where the blob shows from under the sprite: how much darker than
  // without shadows, summed over the pixels.
  std::vector<int> plain;
  auto feetRegion = [&] {
    std::vector<int> sums;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -16; dx <= 16; ++dx) sums.push_back(AtWorld({2, 0, 0}, static_cast<float>(dx), static_cast<float>(dy)).Sum());
    return sums;
  };
  auto feetDarkness = [&] {
    std::vector<int> now = feetRegion();
    if (plain.empty()) plain = now;
    int d = 0;
    for (size_t i = 0; i < now.size(); ++i) d += std::max(0, plain[i] - now[i]);
    return d;
  };
  int dark[3], feetDark[3];
  for (int q = 0; q < 3; ++q) {
    engine::QualitySettings::SetShadows(q);
    Render();
    dark[q] = AtWorld(wallShadow).Sum();
    feetDark[q] = feetDarkness();
    if (q == 2) Save("shadows_soft");
  }
  EXPECT_LT(dark[1], dark[0] - 40);
  EXPECT_LT(dark[2], dark[0] - 20);
  EXPECT_EQ(feetDark[0], 0);
  EXPECT_GT(feetDark[1], 1000);
  EXPECT_GT(feetDark[2], 1000);
  EXPECT_GT(world->LastStats().shadows, 1);
}

TEST_F(WorldRendererTest, TheFootprintGridTilesItsPictureAsTheMaterialSays) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(3.5f);
  // A marker three tiles by two: with tiling (3, 2) every tile has its own cell outline.
  auto brightAt = [&](engine::Vector2 tiling, std::initializer_list<Vector3> points) {
    engine::Runtime::Reset();
    MakeCamera(3.5f);
    AddMarker({0, 0.02f, 0}, 1.5f, 1.0f, "Grid", tiling);
    Render();
    int n = 0;
    for (Vector3 p : points) n += AtWorld(p).g > 200;
    return n;
  };
  // Cell borders between tiles run at x = -0.25 and 0.25, and at z = 0.
  const auto borders = {Vector3{-0.24f, 0.02f, 0.2f}, Vector3{0.26f, 0.02f, -0.2f}, Vector3{0.5f, 0.02f, 0.01f}};
  const auto insides = {Vector3{0, 0.02f, 0.25f}, Vector3{-0.5f, 0.02f, -0.25f}};
  EXPECT_EQ(brightAt({1, 1}, borders), 0);
  EXPECT_EQ(brightAt({3, 2}, borders), 3);
  Save("footprint_grid");
  EXPECT_EQ(brightAt({3, 2}, insides), 0);
}

TEST_F(WorldRendererTest, LinesAndParticlesAreDrawn) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(4);
  Render();
  Rgba groundMid = AtWorld({0, 0.5f, 0});
  Rgba groundBurst = AtWorld({1.5f, 0.3f, -1.5f});

  auto* beam = engine::GameObject::Create("Laser")->AddComponent<engine::LineRenderer>();
  beam->SetPosition(0, {-1, 0.5f, 1});
  beam->SetPosition(1, {1, 0.5f, -1});
  beam->startWidth = beam->endWidth = 0.08f;
  beam->startColor = beam->endColor = {0.3f, 0.9f, 1, 1};
  auto* burstObject = engine::GameObject::Create("Explosion");
  burstObject->transform().localPosition = {1.5f, 0.3f, -1.5f};
  auto* burst = burstObject->AddComponent<engine::ParticleSystem>();
  burst->burstCount = 40;
  burst->startSize = 0.4f;
  burst->endSize = 0.6f;
  burst->startColor = {1, 0.6f, 0.1f, 1};
  burst->startSpeed = 0.3f;
  Frames(2);  // the particles have moved out a little
  Render();
  Rgba mid = AtWorld({0, 0.5f, 0});
  EXPECT_GT(mid.b, groundMid.b + 80) << "the laser's core";
  Rgba flash = AtWorld({1.5f, 0.3f, -1.5f});
  EXPECT_GT(flash.r, groundBurst.r + 60) << "additive glow";
  EXPECT_EQ(world->LastStats().lines, 1);
  EXPECT_GT(world->LastStats().particles, 20);
  Save("laser_and_burst");

  // Once the effect has run its course nothing of it is left.
  Frames(60);
  Render();
  EXPECT_EQ(world->LastStats().particles, 0);
}

TEST_F(WorldRendererTest, FilteringIsSmoothOnlyWithAnisotropicFiltering) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(3.5f);
  // A 4 x 4 black and white checker blown up: nearest keeps only the two colours.
  auto checker = MakeTexture(4, 4, [](int x, int y) {
    int v = (x + y) % 2 ? 255 : 0;
    return Rgba{v, v, v, 255};
  });
  engine::Sprite s = WholeSprite(checker, 4);  // one world unit
  AddSprite("Checker", {0, 0, 0}, &s);
  auto mixed = [&](bool smooth) {
    engine::QualitySettings::SetAnisotropicFiltering(smooth);
    Render();
    Vector3 feet = engine::WorldToScreenPoint(*scan.MainCamera(), {0, 0, 0});
    int n = 0;
    for (int dy = 3; dy < 48; ++dy)  // inside the 51-pixel picture
      for (int dx = -23; dx < 23; ++dx) {
        Rgba c = At(static_cast<int>(feet.x) + dx, kHeight - static_cast<int>(feet.y) - dy);
        n += c.r > 40 && c.r < 215;
      }
    return n;
  };
  EXPECT_GT(mixed(true), 300);
  EXPECT_EQ(mixed(false), 0);
}

}  // namespace

namespace {

TEST_F(WorldRendererTest, TheGroundIsDrawnAfreshOnlyWhenTheCameraMoves) {
  engine::Camera* cam = MakeCamera(5);
  Render();
  const std::vector<std::uint8_t> first = pixels;
  EXPECT_EQ(world->LastStats().groundRedraws, 1);
  Render();
  EXPECT_EQ(world->LastStats().groundRedraws, 1);
  EXPECT_EQ(pixels, first);
  cam->transform().localPosition += Vector3{0.5f, 0, 0};
  Render();
  EXPECT_EQ(world->LastStats().groundRedraws, 2);
  EXPECT_NE(pixels, first);
  cam->orthographicSize = 4;  // zooming is a new picture too
  Render();
  EXPECT_EQ(world->LastStats().groundRedraws, 3);
  cam->transform().localPosition -= Vector3{0.5f, 0, 0};
  cam->orthographicSize = 5;
  Render();
  EXPECT_EQ(world->LastStats().groundRedraws, 4);
  EXPECT_EQ(pixels, first);
}

TEST_F(WorldRendererTest, SpritesOfOnePageGoOutTogetherYetNearerOnesStillCover) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(5);
  // Figures in the middle of frames with room around them, as the unit sheets have.
  auto figure = [](Rgba c) {
    return MakeTexture(40, 80, [c](int x, int y) { return x >= 10 && x < 30 && y >= 20 ? c : Rgba{0, 0, 0, 0}; });
  };
  auto red = figure({230, 20, 20, 255}), blue = figure({20, 20, 230, 255});
  engine::Sprite r = WholeSprite(red), b = WholeSprite(blue);
  // A row across the view alternating red and blue, far enough apart not to touch.
  for (int i = -3; i <= 3; ++i) AddSprite("Row", {i * 0.9f, 0, i * 0.9f}, i % 2 ? &r : &b);
  // A blue one just in front of a red one, covering all but its top.
  Vector3 redPos{0.9f, 0, 0.9f}, nearPos{0.8f, 0, 1.0f};
  AddSprite("Near", nearPos, &b);
  Render();
  Render();  // the ground picture is made in the first frame
  // The ground, then one call for each page.
  EXPECT_EQ(world->LastStats().drawCalls, 3);
  EXPECT_EQ(world->LastStats().sprites, 8);
  Rgba over = AtWorld(nearPos, 0, -12);
  EXPECT_GT(over.b, 200);
  EXPECT_LT(over.r, 40);
  EXPECT_GT(AtWorld(redPos, 0, -20).r, 200);  // the part of the red one left uncovered
  // The room around a figure shows the ground, as it did when whole frames were drawn.
  Rgba margin = AtWorld(redPos, -6, -10);
  EXPECT_LT(margin.r, 200);
  EXPECT_LT(margin.b, 200);
}

TEST_F(WorldRendererTest, AWorldTextKeepsApartOnlyWhatItTouches) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(5);
  SDL_Texture* white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 30, 40);
  std::vector<std::uint32_t> px(30 * 40, 0xFFFFFFFFu);
  SDL_UpdateTexture(white, nullptr, px.data(), 30 * 4);
  world->SetTextSource([white](const std::string&, int, bool) { return engine::WorldRenderer::TextImage{white, 30, 40}; });
  auto red = MakeTexture(40, 80, [](int, int) { return Rgba{230, 20, 20, 255}; });
  engine::Sprite r = WholeSprite(red);
  // Far left and far back, then the text in the middle of the view, then near and far right.
  const Vector3 across{1, 0, 1}, away{0.7f, 0, -0.7f};
  Vector3 farLeft = across * -2.5f + away, nearRight = across * 2.5f - away;
  AddSprite("Far", farLeft, &r);
  auto* label = engine::GameObject::Create("Label")->AddComponent<engine::TextMesh>();
  label->text = "12";
  AddSprite("Near", nearRight, &r);
  Render();
  Render();
  // The ground, both sprites in one call, the text and its shadow in one.
  EXPECT_EQ(world->LastStats().drawCalls, 3);
  EXPECT_GT(AtWorld(farLeft, 0, -10).r, 200);
  EXPECT_GT(AtWorld(nearRight, 0, -10).r, 200);
  EXPECT_GT(AtWorld({0, 0, 0}).Sum(), 700);  // the white text
  // A sprite well in front of the text, reaching up over it, is still drawn over it.
  const Vector3 front = Vector3{0, 0, 0} - away * 1.2f;
  AddSprite("OverText", front, &r);
  Render();
  Rgba over = AtWorld(front, 0, -15);
  EXPECT_GT(over.r, 200);
  EXPECT_LT(over.g, 60);
  SDL_DestroyTexture(white);
}

TEST_F(WorldRendererTest, ABurstOfParticlesKeepsApartOnlyWhatItTouches) {
  engine::QualitySettings::SetShadows(0);
  MakeCamera(5);
  auto red = MakeTexture(40, 80, [](int, int) { return Rgba{230, 20, 20, 255}; });
  engine::Sprite r = WholeSprite(red);
  const Vector3 across{1, 0, 1}, away{0.7f, 0, -0.7f};
  AddSprite("Far", across * -2.5f + away, &r);
  auto* burst = engine::GameObject::Create("Explosion")->AddComponent<engine::ParticleSystem>();
  burst->burstCount = 20;
  burst->startSize = 0.3f;
  burst->startSpeed = 0.2f;
  AddSprite("Near", across * 2.5f - away, &r);
  Frames(2);
  Render();
  Render();
  ASSERT_GT(world->LastStats().particles, 10);
  // The ground, both sprites in one call, then the burst.
  EXPECT_EQ(world->LastStats().drawCalls, 3);
}

}  // namespace
