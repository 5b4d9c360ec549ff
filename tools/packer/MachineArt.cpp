/*
 * Draws each machine from plates, limbs, balls and glows, placed in model space and handed to a
 * Sketch. Draw turns the sprite's direction into a Facing and picks the function for the machine;
 * points passed through the Facing turn with the heading, and points left out of it stay put. In
 * model space y is height and z runs forwards, the way the guns aim. Movement is worked out from
 * the frame number alone, so no state is carried from one frame to the next.
 */
#include "tools/packer/MachineArt.h"

#include <cmath>
#include <vector>

namespace packer {
namespace {

constexpr float kPi = 3.14159265f;
const Rgba kSteel{0.55f, 0.6f, 0.66f};
const Rgba kDark{0.25f, 0.27f, 0.3f};
const Rgba kTeam{0.25f, 0.48f, 0.78f};
const Rgba kFlash{1.0f, 0.8f, 0.3f};

// A box seen from above: its top face, drawn as a plate at height y.
std::vector<Vec3f> Rect(const Facing& f, float x0, float x1, float z0, float z1, float y) {
  // The corners go round the edge in order, so the outline does not cross itself. Each is turned
  // separately, so the plate may end up at an angle to the axes.
  return {f({x0, y, z0}), f({x1, y, z0}), f({x1, y, z1}), f({x0, y, z1})};
}

void Goliath(Sketch& sk, const Facing& f, int frame, bool attack) {
  sk.Shadow({0, 0, 0}, 0.32f, 0.3f, 0.35f);
  // Hips, body and cockpit bob by 0.01 in a cycle of 8 frames, while feet, knees and guns keep
  // their height.
  float stomp = attack ? 0.01f * std::sin(frame * kPi / 4) : 0;
  for (float side : {-1.0f, 1.0f}) {
    sk.Plate(Rect(f, side * 0.22f - 0.07f, side * 0.22f + 0.07f, -0.08f, 0.12f, 0.02f), kDark);
    sk.Limb(f({side * 0.2f, 0.05f, 0.02f}), f({side * 0.24f, 0.3f, -0.04f}), 0.05f, kSteel);
    sk.Limb(f({side * 0.24f, 0.3f, -0.04f}), f({side * 0.16f, 0.5f + stomp, 0}), 0.055f, kSteel);
  }
  sk.Ball(f({0, 0.6f + stomp, 0}), 0.2f, kSteel);
  sk.Ball(f({0, 0.64f + stomp, 0.1f}), 0.1f, kTeam);  // cockpit
  sk.Glow(f({0, 0.66f + stomp, 0.19f}), 0.025f, {0.5f, 0.9f, 1.0f});
  for (float side : {-1.0f, 1.0f}) {
    // The guns take turns in a cycle of 8 frames: the one at negative x fires on frames 1 and 2,
    // the other on 5 and 6. A firing gun slides back by 0.04 and flashes ahead of its muzzle.
    bool firing = attack && ((side < 0 && (frame % 8 == 1 || frame % 8 == 2)) || (side > 0 && (frame % 8 == 5 || frame % 8 == 6)));
    float recoil = firing ? 0.04f : 0;
    Vec3f back{side * 0.28f, 0.62f, -0.08f - recoil}, tip{side * 0.28f, 0.6f, 0.42f - recoil};
    sk.Ball(f({side * 0.26f, 0.64f, -0.02f}), 0.08f, kTeam);
    sk.Limb(f(back), f(tip), 0.045f, kDark);
    if (firing) sk.Glow(f(tip + Vec3f{0, 0, 0.08f}), 0.09f, kFlash);
  }
}

void Tank(Sketch& sk, const Facing& f, int frame, bool attack) {
  sk.Shadow({0, 0, 0}, 0.36f, 0.42f, 0.35f);
  // The barrel jumps back by 0.06 on frame 1 and eases forward over 0.045, 0.03 and 0.015 on
  // frames 2 to 4. The frame is not wrapped as for the goliath, so an attack has a single shot.
  float recoil = attack && frame >= 1 && frame <= 4 ? 0.06f * (1 - (frame - 1) / 4.0f) : 0;
  for (float side : {-1.0f, 1.0f}) {
    sk.Plate(Rect(f, side * 0.34f - 0.0f, side * 0.2f, -0.42f, 0.42f, 0.08f), kDark);
    for (int i = 0; i < 4; ++i)  // wheels, turning as it fires
      sk.Ball(f({side * 0.27f, 0.07f, -0.3f + 0.2f * static_cast<float>(i)}), 0.045f, kDark.Scaled(0.8f));
  }
  sk.Plate(Rect(f, -0.24f, 0.24f, -0.38f, 0.36f, 0.16f), Rgba{0.42f, 0.5f, 0.36f});
  sk.Plate(Rect(f, -0.16f, 0.16f, 0.22f, 0.34f, 0.165f), Rgba{0.36f, 0.44f, 0.3f});
  sk.Ball(f({0, 0.25f, -0.04f}), 0.16f, Rgba{0.46f, 0.55f, 0.4f});
  sk.Ball(f({0, 0.3f, -0.08f}), 0.05f, kTeam);
  Vec3f tip{0, 0.28f, 0.6f - recoil};
  sk.Limb(f({0, 0.27f, 0.06f - recoil}), f(tip), 0.035f, kDark);
  // Placed from the moved muzzle, so the flash follows the recoil. It is largest on frame 1.
  if (attack && (frame == 1 || frame == 2)) sk.Glow(f(tip + Vec3f{0, 0, 0.1f}), frame == 1 ? 0.16f : 0.1f, kFlash);
  if (attack && frame >= 3 && frame <= 9) {
    // Smoke after the shot: t runs from 0 on frame 3 to 1 on frame 9, while the puff rises,
    // doubles its radius and fades out. On frame 6, t = 0.5 gives radius 0.075 and opacity 0.25.
    float t = static_cast<float>(frame - 3) / 6;
    sk.Ball(f(tip + Vec3f{0, 0.05f + 0.15f * t, 0.05f}), 0.05f + 0.05f * t, Rgba{0.6f, 0.6f, 0.6f, 0.5f * (1 - t)});
  }
}

void Drone(Sketch& sk, const Facing& f, int frame, bool attack) {
  // The drone hovers in every animation, 0.02 up and down over 16 frames. All its parts are placed
  // from y, and only the shadow stays on the ground.
  const float y = 0.55f + 0.02f * std::sin(frame * kPi / 8);
  sk.Shadow({0, 0, 0}, 0.22f, 0.22f, 0.25f);
  for (int i = 0; i < 4; ++i) {
    float a = kPi / 4 + static_cast<float>(i) * kPi / 2;
    Vec3f hub{std::sin(a) * 0.22f, y + 0.02f, std::cos(a) * 0.22f};
    sk.Limb(f({0, y, 0}), f(hub), 0.022f, kDark);
    sk.Ball(f(hub), 0.09f, Rgba{0.8f, 0.85f, 0.9f, 0.3f});  // the blur of the rotor
    // The blade turns 60 degrees a frame and looks the same after half a turn, so it repeats every
    // 3 frames. Adding i, in radians, keeps the four rotors out of step.
    float spin = static_cast<float>(frame) * kPi / 3 + static_cast<float>(i);
    Vec3f blade{std::cos(spin) * 0.09f, 0, std::sin(spin) * 0.09f};
    sk.Limb(f(hub - blade), f(hub + blade), 0.012f, kDark);
  }
  sk.Ball(f({0, y, 0}), 0.1f, kTeam);
  sk.Ball(f({0, y + 0.04f, 0.02f}), 0.05f, kSteel);
  Vec3f tip{0, y - 0.08f, 0.26f};
  sk.Limb(f({0, y - 0.07f, 0.02f}), f(tip), 0.02f, kDark);
  if (attack && frame % 4 == 1) sk.Glow(f(tip + Vec3f{0, 0, 0.05f}), 0.06f, kFlash);
  sk.Glow(f({0, y + 0.02f, -0.1f}), 0.02f, {1, 0.3f, 0.2f});
}

// Takes neither frame nor attack flag, so the ship looks the same throughout an animation.
void Battleship(Sketch& sk, const Facing& f) {
  const float y = 0.9f;
  sk.Shadow({0, 0, 0}, 0.3f, 0.5f, 0.25f);
  // The points run round the outline from the bow at z = 0.75; keep them in order, or the plate
  // would cross itself.
  std::vector<Vec3f> hull{f({0, y, 0.75f}),       f({0.22f, y, 0.35f}),   f({0.28f, y, -0.3f}),
                          f({0.18f, y, -0.62f}),  f({-0.18f, y, -0.62f}), f({-0.28f, y, -0.3f}),
                          f({-0.22f, y, 0.35f})};
  sk.Plate(hull, Rgba{0.4f, 0.44f, 0.52f});
  std::vector<Vec3f> deck{f({0, y + 0.02f, 0.55f}), f({0.14f, y + 0.02f, 0.2f}), f({0.16f, y + 0.02f, -0.45f}),
                          f({-0.16f, y + 0.02f, -0.45f}), f({-0.14f, y + 0.02f, 0.2f})};
  sk.Plate(deck, kTeam);
  sk.Ball(f({0, y + 0.1f, -0.15f}), 0.12f, kSteel);  // bridge
  sk.Ball(f({0, y + 0.16f, -0.12f}), 0.05f, {0.5f, 0.9f, 1.0f});
  for (float z : {0.3f, 0.05f, -0.38f}) {
    for (float side : {-1.0f, 1.0f}) {
      Vec3f base{side * 0.12f, y + 0.05f, z};
      sk.Ball(f(base), 0.05f, kDark);
      sk.Limb(f(base), f(base + Vec3f{0, 0.01f, 0.14f}), 0.015f, kDark);
    }
  }
  // Here side is the x offset itself, not a sign as in the loops above.
  for (float side : {-0.1f, 0.1f}) sk.Glow(f({side, y, -0.64f}), 0.06f, {0.4f, 0.7f, 1.0f});
}

// Kind 0 has a steel head and one thin barrel, kind 1 a team-coloured head and twin barrels, kind
// 2 a larger dark head, a longer and thicker barrel, and a red lamp in place of the green one.
void Turret(Sketch& sk, const Facing& f, int kind) {
  sk.Shadow({0, 0, 0}, 0.26f, 0.26f, 0.35f);
  std::vector<Vec3f> base;
  for (int i = 0; i < 8; ++i) {
    // The half step puts the corners at 22.5, 67.5 degrees and so on, so flat sides face along the
    // axes.
    float a = (static_cast<float>(i) + 0.5f) * kPi / 4;  // the base does not turn
    base.push_back({std::sin(a) * 0.24f, 0.1f, std::cos(a) * 0.24f});
  }
  sk.Plate(base, Rgba{0.5f, 0.5f, 0.48f});
  // Column and head stand on the turning axis, where a turn would not move them, so they skip f.
  sk.Limb({0, 0.1f, 0}, {0, 0.24f, 0}, 0.1f, kDark);
  Rgba head = kind == 0 ? kSteel : kind == 1 ? kTeam : Rgba{0.35f, 0.38f, 0.42f};
  float size = kind == 2 ? 0.16f : 0.13f;
  sk.Ball({0, 0.32f, 0}, size, head);
  if (kind == 1) {
    for (float side : {-0.05f, 0.05f}) sk.Limb(f({side, 0.33f, 0.05f}), f({side, 0.34f, 0.42f}), 0.025f, kDark);
  } else {
    float r = kind == 2 ? 0.045f : 0.028f;
    sk.Limb(f({0, 0.33f, 0.05f}), f({0, 0.34f, kind == 2 ? 0.48f : 0.4f}), r, kDark);
  }
  sk.Glow(f({0, 0.4f, -0.05f}), 0.02f, kind == 2 ? Rgba{1, 0.3f, 0.2f} : Rgba{0.4f, 1, 0.5f});
}

}  // namespace

void MachineArt::Draw(Sketch& sk, const SpriteSpec& spec) {
  Facing f(static_cast<float>(spec.direction) * 45);
  // An exact match: any other animation name draws the machine with its guns at rest.
  bool attack = spec.anim == "Attack";
  switch (spec.art) {
    case SpriteArt::Goliath: Goliath(sk, f, spec.frame, attack); break;
    case SpriteArt::Tank: Tank(sk, f, spec.frame, attack); break;
    case SpriteArt::Drone: Drone(sk, f, spec.frame, attack); break;
    case SpriteArt::Battleship: Battleship(sk, f); break;
    case SpriteArt::Turret: Turret(sk, f, spec.kind); break;
    default: break;
  }
}

}  // namespace packer
