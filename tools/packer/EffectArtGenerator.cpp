/*
 * Paints the combat effect sprites, still images as well as numbered animation frames, and adds
 * them to the pack as one sheet. Pictures lists a name, a size and a drawing function for each
 * sprite, and Generate hands that list to PaintSheet. Animated effects turn a frame number into a
 * time t from 0 to 1 and derive size, colour and fade from it. Their random scatter is reseeded
 * with the same value in every frame, so the same bits move from frame to frame instead of jumping
 * about.
 */
#include "tools/packer/EffectArtGenerator.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/packer/AtlasSheet.h"
#include "tools/packer/Painter.h"
#include "tools/packer/SymbolArt.h"

namespace packer {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kExplosionFrames = 16;
constexpr int kNuclearFrames = 16;
constexpr int kBladeFrames = 8;
constexpr int kHitFrames = 4;

// Repeatable scatter, so the same sheet comes out byte for byte.
class Scatter {
 public:
  // Unsigned arithmetic wraps, so the sequence for a seed is the same on every platform.
  explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  // Each call moves the sequence on, so adding, removing or reordering calls changes everything
  // drawn after them.
  float Next() {  // 0..1
    state = state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly, so the result stays below 1. The low
    // bits of this kind of generator repeat quickly and are dropped.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }

 private:
  std::uint32_t state;
};


Point2 Mid(Painter& p) { return {p.Width() / 2, p.Height() / 2}; }

void Flash(Painter& p, Rgba color, int rays, float stretch) {
  Point2 c = Mid(p);
  // One pixel of margin to the cell's border; a 32-pixel cell gives 15.
  float r = p.Width() / 2 - 1;
  p.Glow(c, r, color.WithAlpha(0.8f), 1.6f);
  p.Star(c, rays, r * 0.95f, r * 0.22f, 0, color.WithAlpha(0.9f));
  // The flame points up the picture, and stretch moves only its tip. With r = 15 and stretch 1 it
  // reaches 15 pixels above the centre and 4.5 below.
  p.Polygon({{c.x, c.y - r * stretch}, {c.x + r * 0.18f, c.y}, {c.x, c.y + r * 0.3f}, {c.x - r * 0.18f, c.y}}, Rgba{1, 0.95f, 0.7f, 0.95f});
  p.Glow(c, r * 0.45f, Rgba{1, 1, 0.9f, 1}, 1.0f);
}

// One frame of a hit: a burst of bits flying out, smaller and fainter as t goes to 1.
void Hit(Painter& p, int frame, Rgba color, Rgba light, bool chunks, std::uint32_t seed) {
  // Four frames give 0, 1/3, 2/3 and 1. The frame count must stay above one, or this divides by
  // zero.
  float t = static_cast<float>(frame) / (kHitFrames - 1);
  Point2 c = Mid(p);
  float r = p.Width() / 2 - 1;
  float fade = 1 - t * 0.75f;
  p.Glow(c, r * (0.6f - 0.3f * t), light.WithAlpha(0.7f * (1 - t)), 1.5f);
  Scatter s(seed);
  for (int i = 0; i < 9; ++i) {
    // The bits fly from 35 to 95 percent of their own reach: with r = 15 and a draw of 1, from
    // 5.25 to 14.25 pixels.
    float a = s.Range(0, 2 * kPi), reach = s.Range(0.4f, 1.0f) * r * (0.35f + 0.6f * t);
    // The t squared term pulls the bits down faster and faster, like gravity, since y grows
    // downward.
    Point2 end{c.x + std::sin(a) * reach, c.y - std::cos(a) * reach * 0.8f + t * t * r * 0.3f};
    if (chunks) {
      // The extra draw for the size happens only for chunks, but it does so in every frame, so the
      // bits still match between frames.
      p.Circle(end, s.Range(1.2f, 2.6f) * (1 - t * 0.4f), color.WithAlpha(fade));
    } else {
      // The tail keeps 55 percent of the reach, and 0.44 is 0.8 * 0.55, which keeps the spark in
      // line with its flattened path. It also drops less than the end, so sparks tilt downward
      // late.
      Point2 tail{c.x + std::sin(a) * reach * 0.55f, c.y - std::cos(a) * reach * 0.44f + t * t * r * 0.2f};
      p.Line(tail, end, 0.9f, Rgba::Mix(light, color, t).WithAlpha(fade));
    }
  }
}

void Fireball(Painter& p, float t, std::uint32_t seed, float scale) {
  Point2 c = Mid(p);
  float R = p.Width() / 2 - 2;
  // Grows fast and then settles: at t = 0.5 it is already 0.875. In a 96-pixel cell at scale 1 the
  // radius goes from 20.7 to 43.7 pixels.
  float grow = 1 - (1 - t) * (1 - t) * (1 - t);
  float radius = R * scale * (0.45f + 0.5f * grow);
  // Solid until t = 0.6, then falls to nothing at t = 1, so the last frame ends up empty.
  float fade = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
  Rgba fire = Rgba::Mix({1, 0.95f, 0.6f, 1}, {1, 0.45f, 0.1f, 1}, std::min(1.0f, t * 2.5f));
  Rgba smoke = Rgba::Mix({0.45f, 0.38f, 0.33f, 1}, {0.25f, 0.24f, 0.24f, 1}, t);
  if (t < 0.35f) p.Glow(c, R * (0.7f + t), Rgba{1, 0.8f, 0.4f, 0.7f * (1 - t / 0.35f)}, 1.2f);
  Scatter s(seed);
  for (int i = 0; i < 14; ++i) {
    // Distance and size are fractions of the radius, so the puffs keep their arrangement while the
    // whole ball swells.
    float a = s.Range(0, 2 * kPi), d = s.Range(0, 0.6f) * radius, size = s.Range(0.4f, 0.62f) * radius;
    // Puffs rise as the blast cools.
    Point2 at{c.x + std::sin(a) * d, c.y - std::cos(a) * d * 0.8f - t * R * 0.15f};
    // Puffs near the centre stay hot longest. At t = 0 a puff at the rim of the scatter, 0.6 of
    // the radius out, has 0.7; from t = 0.625 on all of them are smoke.
    float hot = std::max(0.0f, 1 - t * 1.6f - d / radius * 0.5f);
    Rgba col = Rgba::Mix(smoke, fire, hot).WithAlpha(fade * (0.75f + 0.25f * hot));
    p.Circle(at, size, col);
  }
  // Reaches zero at about t = 0.45, which ends the white core.
  float core = std::max(0.0f, 1 - t * 2.2f);
  if (core > 0) p.Glow(c, radius * 0.8f, Rgba{1, 1, 0.8f, core}, 1.3f);
  // The streaks come after the puffs, so leaving them out in later frames does not disturb the
  // puffs' random values. With 16 frames they show in frames 0 to 4.
  if (t < 0.3f) {
    for (int i = 0; i < 8; ++i) {
      float a = static_cast<float>(i) * kPi / 4 + s.Range(0, 0.5f), reach = R * (0.55f + t * 1.4f);
      p.Line({c.x + std::sin(a) * reach * 0.6f, c.y - std::cos(a) * reach * 0.6f}, {c.x + std::sin(a) * reach, c.y - std::cos(a) * reach},
             1.0f, Rgba{1, 0.9f, 0.5f, 1 - t / 0.3f});
    }
  }
}

void Smoke(Painter& p, int frame) {
  // The 3 goes with the four smoke frames in Pictures; change both together.
  float t = static_cast<float>(frame) / 3;
  Point2 c = Mid(p);
  float R = p.Width() / 2 - 2;
  Scatter s(40);
  for (int i = 0; i < 7; ++i) {
    float a = s.Range(0, 2 * kPi), d = s.Range(0, 0.45f) * R;
    // The offsets do not depend on t, so the puffs stay in place while they swell and thin out
    // from 0.55 to 0.22 alpha.
    p.Circle({c.x + std::sin(a) * d, c.y - std::cos(a) * d}, R * (0.35f + 0.15f * t), Rgba{0.35f, 0.34f, 0.33f, 0.55f * (1 - t * 0.6f)});
  }
}

void Nuclear(Painter& p, int frame) {
  float t = static_cast<float>(frame) / (kNuclearFrames - 1);
  float w = p.Width(), h = p.Height();
  // The blast stands low in the cell to leave room for the cap. In 192 pixels the ground is at
  // about 165, and the cap ends up centred at about 65.
  Point2 ground{w / 2, h * 0.86f};
  float fade = t < 0.7f ? 1 : 1 - (t - 0.7f) / 0.3f;
  // The flash and the shock ring on the ground.
  if (t < 0.25f) p.Glow({w / 2, h / 2}, w * std::min(0.5f, 0.25f + t * 1.2f), Rgba{1, 1, 0.85f, 1 - t / 0.25f}, 1.0f);
  // The square root makes the ring start fast and slow down. It ends at 0.48 of the width, just
  // short of the cell's sides.
  float ring = w * (0.1f + 0.38f * std::sqrt(t));
  p.Ellipse(ground, ring, ring * 0.3f, Rgba{1, 0.75f, 0.4f, 0.35f * (1 - t)});
  p.Ellipse(ground, ring * 0.85f, ring * 0.25f, Rgba{0.5f, 0.4f, 0.35f, 0.3f * fade});
  // Stem and cap rise and grow.
  float rise = std::min(1.0f, t * 2.2f);
  // The cap reaches its full height at about t = 0.45, while its radius keeps growing until about
  // t = 0.56.
  float capY = ground.y - h * (0.12f + 0.4f * rise);
  float capR = w * (0.1f + 0.17f * std::min(1.0f, t * 1.8f));
  Rgba fire = Rgba::Mix({1, 0.95f, 0.6f, 1}, {1, 0.4f, 0.1f, 1}, std::min(1.0f, t * 2));
  Rgba smoke = Rgba::Mix({0.5f, 0.3f, 0.22f, 1}, {0.26f, 0.24f, 0.24f, 1}, t);
  Rgba body = Rgba::Mix(fire, smoke, std::min(1.0f, t * 1.3f)).WithAlpha(fade);
  float stemW = capR * 0.32f;
  // The foot is 1.6 times as wide as the neck, so the stem flares toward the ground.
  p.Polygon({{ground.x - stemW * 1.6f, ground.y}, {ground.x - stemW, capY}, {ground.x + stemW, capY}, {ground.x + stemW * 1.6f, ground.y}}, body);
  Scatter s(77);
  for (int i = 0; i < 16; ++i) {
    // Angles from -pi to 0 have a negative sine, which is upward here, so the puffs form the
    // rounded top. The ellipse after the loop closes the underside.
    float a = s.Range(-kPi, 0), d = s.Range(0.2f, 0.9f);
    Point2 at{ground.x + std::cos(a) * capR * d, capY + std::sin(a) * capR * 0.55f * d};
    p.Circle(at, capR * s.Range(0.3f, 0.45f), body);
  }
  p.Ellipse({ground.x, capY + capR * 0.1f}, capR * 1.05f, capR * 0.35f, Rgba::Mix(body, smoke, 0.5f).WithAlpha(fade));
  // These puffs break up the stem's straight sides. They carry on the sequence used for the cap,
  // so changing the cap's count moves them too.
  for (int i = 0; i < 6; ++i) {
    float x = s.Range(-1, 1) * stemW * 1.4f;
    p.Circle({ground.x + x, ground.y - s.Range(0, 1) * (ground.y - capY)}, stemW * 0.7f, body);
  }
  // The glow is gone by about t = 0.67, shortly before the cloud starts to fade.
  float heat = std::max(0.0f, 1 - t * 1.5f);
  if (heat > 0) {
    p.Glow({ground.x, capY}, capR * 0.9f, Rgba{1, 0.9f, 0.5f, heat}, 1.2f);
    p.Glow({ground.x, ground.y - h * 0.05f}, w * 0.2f, Rgba{1, 0.7f, 0.3f, heat}, 1.2f);
  }
}

void BladeStorm(Painter& p, int frame) {
  Point2 c = Mid(p);
  float r = p.Width() / 2 - 2;
  // Each frame turns 11.25 degrees, so the eight frames together cover a quarter turn.
  float turn = static_cast<float>(frame) * 2 * kPi / (kBladeFrames * 4);
  p.Glow(c, r, Rgba{0.55f, 0.75f, 1, 0.35f}, 0.8f);
  // Streaks of wind circling the warrior.
  for (int i = 0; i < 10; ++i) {
    // Ten streaks 36 degrees apart, turning at twice the speed of the blades.
    float a0 = turn * 2 + static_cast<float>(i) * 2 * kPi / 10;
    // Spreads the streaks over three orbits, at 0.55, 0.75 and 0.95 of r.
    float rr = r * (0.55f + 0.4f * static_cast<float>(i % 3) / 2);
    for (int k = 0; k < 5; ++k) {
      float a = a0 + static_cast<float>(k) * 0.12f;
      Point2 q{c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.55f};
      // Five dots make a streak, shrinking from 1.6 to 0.6 pixels and fading from 0.75 to 0.19.
      p.Circle(q, 1.6f - 0.25f * static_cast<float>(k), Rgba{0.85f, 0.93f, 1, 0.75f - 0.14f * static_cast<float>(k)});
    }
  }
  // Drawn last so the blades lie over the wind.
  SymbolArt::Blades(p, c, r * 0.8f, turn);
}

// Coordinates inside the drawing functions are pixels within the sprite's own cell. The list order
// is kept when frames are appended, so inserting an entry shifts the position of all that follow.
std::vector<Picture> Pictures() {
  std::vector<Picture> list = {
      {"Flash_Rifle", 32, 32, [](Painter& p) { Flash(p, {1, 0.8f, 0.35f, 1}, 5, 1.0f); }},
      {"Flash_MachineGun", 40, 40, [](Painter& p) { Flash(p, {1, 0.7f, 0.25f, 1}, 7, 1.0f); }},
      {"Flash_Sniper", 48, 48, [](Painter& p) { Flash(p, {1, 0.9f, 0.55f, 1}, 4, 1.0f); }},
      {"Flash_Pistol", 24, 24, [](Painter& p) { Flash(p, {1, 0.82f, 0.4f, 1}, 5, 0.8f); }},
      {"Flash_Cannon", 64, 64, [](Painter& p) { Flash(p, {1, 0.6f, 0.2f, 1}, 9, 0.9f); }},
      {"Flash_Drone", 32, 32, [](Painter& p) { Flash(p, {0.6f, 0.9f, 1, 1}, 6, 0.9f); }},
      {"Heal_Glow", 48, 48,
       [](Painter& p) {
         Point2 c = Mid(p);
         p.Glow(c, 23, {0.4f, 1, 0.5f, 0.8f}, 1.5f);
         // Two crossing bars form the plus. Both are opaque, so the overlap at the centre does not
         // show.
         p.RoundBox(c.x - 4, c.y - 12, 8, 24, 2, {0.85f, 1, 0.85f, 1});
         p.RoundBox(c.x - 12, c.y - 4, 24, 8, 2, {0.85f, 1, 0.85f, 1});
       }},
      {"Bullet", 16, 16,
       [](Painter& p) {
         p.Glow({8, 8}, 8, {1, 0.8f, 0.3f, 0.9f}, 1.5f);
         p.Circle({8, 8}, 2.2f, {1, 1, 0.85f, 1});
       }},
      {"Shell", 16, 16,
       [](Painter& p) {
         p.Glow({8, 8}, 8, {1, 0.55f, 0.2f, 0.7f}, 1.5f);
         p.Circle({8, 8}, 3.5f, {0.3f, 0.28f, 0.25f, 1});
         // The highlight sits one pixel up and left of the body's centre, which makes the disc
         // look round.
         p.Circle({7, 7}, 1.5f, {0.7f, 0.65f, 0.6f, 1});
       }},
      {"Missile", 32, 32,
       [](Painter& p) {
         // The exhaust is near the bottom and the nose near the top, so this sprite points up.
         p.Glow({16, 24}, 9, {1, 0.6f, 0.2f, 0.9f}, 1.3f);
         p.RoundBox(13, 5, 6, 18, 3, {0.85f, 0.87f, 0.9f, 1}, {0.5f, 0.52f, 0.56f, 1});
         p.Polygon({{13, 18}, {9, 23}, {13, 22}}, {0.8f, 0.25f, 0.2f, 1});
         p.Polygon({{19, 18}, {23, 23}, {19, 22}}, {0.8f, 0.25f, 0.2f, 1});
         p.Circle({16, 7}, 2.6f, {0.8f, 0.25f, 0.2f, 1});
       }},
      {"Plasma", 32, 32,
       [](Painter& p) {
         p.Glow({16, 16}, 15, {0.35f, 0.7f, 1, 0.95f}, 1.4f);
         p.Circle({16, 16}, 4.5f, {0.85f, 0.95f, 1, 1});
       }},
      {"NuclearMissile", 32, 64,
       [](Painter& p) {
         // Falling nose first.
         p.Glow({16, 10}, 13, {1, 0.7f, 0.3f, 0.9f}, 1.2f);
         p.RoundBox(10, 8, 12, 44, 6, {0.92f, 0.92f, 0.9f, 1}, {0.6f, 0.6f, 0.6f, 1});
         p.Polygon({{10, 16}, {3, 6}, {10, 10}}, {0.3f, 0.32f, 0.35f, 1});
         p.Polygon({{22, 16}, {29, 6}, {22, 10}}, {0.3f, 0.32f, 0.35f, 1});
         // The nose is at the bottom, with the fins and the exhaust glow at the top.
         p.Ellipse({16, 52}, 6, 9, {0.3f, 0.32f, 0.35f, 1});
         SymbolArt::Trefoil(p, {16, 32}, 5.5f, {0.1f, 0.1f, 0.1f, 1}, {0.98f, 0.82f, 0.1f, 1});
       }},
      {"Laser_Beam", 64, 16,
       [](Painter& p) {
         // Three nested bars, 14, 8 and 3 pixels high, all centred on y = 8, go from a faint halo
         // to a nearly white core. They span the full width of the cell.
         p.RoundBox(0, 1, 64, 14, 7, {1, 0.2f, 0.25f, 0.35f});
         p.RoundBox(0, 4, 64, 8, 4, {1, 0.35f, 0.35f, 0.8f});
         p.RoundBox(0, 6.5f, 64, 3, 1.5f, {1, 0.95f, 0.95f, 1});
       }},
      {"Laser_Glow", 48, 48, [](Painter& p) { p.Glow({24, 24}, 23, {1, 0.3f, 0.3f, 1}, 1.6f); p.Circle({24, 24}, 4, {1, 0.95f, 0.9f, 1}); }},
      {"Laser_Hit", 48, 48,
       [](Painter& p) {
         p.Glow({24, 24}, 23, {1, 0.45f, 0.25f, 1}, 1.4f);
         p.Star({24, 24}, 8, 20, 5, 0.2f, {1, 0.85f, 0.6f, 0.95f});
         p.Circle({24, 24}, 5, {1, 1, 0.95f, 1});
       }},
  };
  struct Material {
    const char* name;
    Rgba color, light;
    bool chunks;
  };
  const Material materials[] = {{"Skin", {0.65f, 0.05f, 0.05f, 1}, {0.9f, 0.25f, 0.2f, 1}, true},
                                {"Iron", {1, 0.7f, 0.25f, 1}, {1, 1, 0.8f, 1}, false},
                                {"Stone", {0.6f, 0.58f, 0.55f, 1}, {0.85f, 0.82f, 0.75f, 1}, true},
                                {"Wood", {0.55f, 0.36f, 0.18f, 1}, {0.9f, 0.75f, 0.5f, 1}, false},
                                {"Ooze", {0.35f, 0.75f, 0.2f, 1}, {0.6f, 1, 0.4f, 1}, true}};
  // One seed per material: its four frames share a scatter, while different materials get
  // different ones.
  std::uint32_t seed = 1;
  for (const Material& m : materials) {
    // The functions run after this loop has ended, so the material, frame and seed are captured by
    // value; references would dangle.
    for (int f = 0; f < kHitFrames; ++f)
      list.push_back({std::string("Hit_") + m.name + "_" + std::to_string(f), 32, 32,
                      [m, f, seed](Painter& p) { Hit(p, f, m.color, m.light, m.chunks, seed); }});
    ++seed;
  }
  // All frames share one seed, and t runs from 0 to 1 in steps of 1/15.
  for (int f = 0; f < kExplosionFrames; ++f)
    list.push_back({"Explosion_" + std::to_string(f), 96, 96,
                    [f](Painter& p) { Fireball(p, static_cast<float>(f) / (kExplosionFrames - 1), 21, 1.0f); }});
  for (int f = 0; f < 4; ++f) list.push_back({"Smoke_" + std::to_string(f), 64, 64, [f](Painter& p) { Smoke(p, f); }});
  for (int f = 0; f < kNuclearFrames; ++f)
    list.push_back({"Nuclear_" + std::to_string(f), 192, 192, [f](Painter& p) { Nuclear(p, f); }});
  for (int f = 0; f < kBladeFrames; ++f)
    list.push_back({"BladeStorm_" + std::to_string(f), 128, 128, [f](Painter& p) { BladeStorm(p, f); }});
  return list;
}

}  // namespace

void EffectArtGenerator::Generate(const nlohmann::json& params, PackContext& pack) {
  // Falls back to the name Effects when the key is absent. The JSON library throws if params is
  // not an object or the value is not a string.
  std::string sheetName = params.value("sheet", std::string("Effects"));
  pack.Add(sheetName, engine::pack::EntryKind::SpriteSheet, PaintSheet(Pictures()));
}

}  // namespace packer
