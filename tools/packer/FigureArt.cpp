/*
 * Turns one sprite spec into a posed ball-and-limb figure on a Sketch. Draw builds a Look
 * (colours, thickness, gear) from the kind and level, then ZombiePose or SoldierPose turns the
 * animation name and frame into Joints, except for the spin, which Draw poses itself. Joints stay
 * in the figure's own upright space; they are tipped by Fall, turned by Facing and scaled by
 * height only as they are drawn. Nothing is kept here between calls.
 */
#include "tools/packer/FigureArt.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace packer {
namespace {

constexpr float kPi = 3.14159265f;
// Length of one animation cycle. Limits written into the poses, such as f < 8 or f / 7.0f, assume
// 16 frames and do not follow this constant.
constexpr int kFrames = 16;

enum class Weapon { None, Rifle, MachineGun, SniperRifle, Pistol, Pickaxe, HealGun, Sword };

struct Look {
  Rgba skin{0.93f, 0.76f, 0.62f};
  Rgba shirt, pants, boots{0.18f, 0.16f, 0.14f}, hat, accent, metal{0.22f, 0.23f, 0.25f};
  float height = 1;  // of the whole figure
  // Multiplies body and limb radii but moves no joints, and the head keeps its size.
  float bulk = 1;    // limb and body thickness
  Weapon weapon = Weapon::None;
  bool zombie = false;
  bool helmet = true, cap = false, pads = false, cross = false, backpack = false, glowEyes = false;
  Rgba flash{1.0f, 0.8f, 0.3f};
};

// Positions for a figure about 1 unit tall: x runs across with the left side negative, y up, z
// forward. The defaults are a relaxed stand, and a pose changes only what its animation moves.
struct Joints {
  Vec3f footL{-0.08f, 0.03f, 0}, kneeL{-0.075f, 0.26f, 0.02f}, hipL{-0.07f, 0.5f, 0};
  Vec3f footR{0.08f, 0.03f, 0}, kneeR{0.075f, 0.26f, 0.02f}, hipR{0.07f, 0.5f, 0};
  Vec3f pelvis{0, 0.5f, 0}, chest{0, 0.74f, 0}, head{0, 0.89f, 0};
  Vec3f shL{-0.15f, 0.74f, 0}, elL{-0.14f, 0.6f, 0}, haL{-0.14f, 0.47f, 0.02f};
  Vec3f shR{0.15f, 0.74f, 0}, elR{0.14f, 0.6f, 0}, haR{0.14f, 0.47f, 0.02f};
  Vec3f gunBack, gunTip;
  // Stays false for the sword, whose tip is passed separately, and for unarmed figures.
  bool hasGun = false;
  float flash = 0;  // size of the muzzle flash, 0 for none
  float fall = 0;   // radians forward (negative: backward)
  float pool = 0;   // size of the pool under a dead figure
};

// Level 0 gives the colour of level 1 and level 9 that of level 5, so the index stays inside the
// array.
Rgba LevelColor(int level) {
  static constexpr std::array<Rgba, 5> colors{{{0.45f, 0.5f, 0.33f},
                                               {0.58f, 0.62f, 0.68f},
                                               {0.3f, 0.5f, 0.92f},
                                               {0.62f, 0.36f, 0.82f},
                                               {0.96f, 0.76f, 0.2f}}};
  return colors[static_cast<size_t>(std::clamp(level, 1, 5) - 1)];
}

// Level gear is set before the switch so that a kind can override it: a level 3 Miner gets pads in
// the level colour but loses the backpack, and an Officer has pads even at level 1.
Look SoldierLook(HumanKind kind, int level) {
  Look l;
  l.accent = LevelColor(level);
  l.hat = l.accent;
  l.pads = level >= 3;
  l.backpack = level >= 2;
  switch (kind) {
    case HumanKind::Gunner:
      l.shirt = {0.24f, 0.36f, 0.56f}, l.pants = {0.2f, 0.24f, 0.34f}, l.weapon = Weapon::MachineGun, l.bulk = 1.15f;
      break;
    case HumanKind::Infantry:
      l.shirt = {0.26f, 0.46f, 0.68f}, l.pants = {0.22f, 0.3f, 0.4f}, l.weapon = Weapon::Rifle;
      break;
    case HumanKind::Medic:
      l.shirt = {0.9f, 0.9f, 0.92f}, l.pants = {0.3f, 0.36f, 0.46f}, l.weapon = Weapon::HealGun, l.cross = true;
      l.flash = {0.4f, 1.0f, 0.5f};
      break;
    case HumanKind::Miner:
      l.shirt = {0.88f, 0.55f, 0.2f}, l.pants = {0.3f, 0.3f, 0.38f}, l.hat = {0.98f, 0.85f, 0.15f};
      l.weapon = Weapon::Pickaxe, l.backpack = false;
      break;
    case HumanKind::Officer:
      l.shirt = {0.16f, 0.2f, 0.36f}, l.pants = {0.14f, 0.16f, 0.26f}, l.weapon = Weapon::Pistol;
      l.helmet = false, l.cap = true, l.hat = {0.12f, 0.14f, 0.24f}, l.accent = {0.95f, 0.78f, 0.25f}, l.pads = true;
      break;
    case HumanKind::Sniper:
      l.shirt = {0.36f, 0.44f, 0.28f}, l.pants = {0.3f, 0.34f, 0.24f}, l.hat = {0.3f, 0.38f, 0.24f};
      l.weapon = Weapon::SniperRifle;
      break;
    case HumanKind::Warrior:
      l.shirt = {0.62f, 0.14f, 0.14f}, l.pants = {0.2f, 0.12f, 0.12f}, l.hat = {0.25f, 0.25f, 0.28f};
      l.accent = {0.9f, 0.75f, 0.3f}, l.weapon = Weapon::Sword, l.bulk = 1.3f, l.height = 1.1f, l.pads = true;
      l.glowEyes = true, l.flash = {0.6f, 0.85f, 1.0f};
      break;
  }
  return l;
}

// Everything follows from the number, so a kind looks the same in all its frames. For n = 4: skin
// 4, shirt 12 % 8 = 4, pants 22 % 8 = 6, height 0.9 + 0.04 * 3 = 1.02. n must not be negative,
// because the remainders index arrays.
Look ZombieLook(int n) {
  static constexpr std::array<Rgba, 6> skins{{{0.45f, 0.62f, 0.35f},
                                              {0.5f, 0.66f, 0.42f},
                                              {0.66f, 0.6f, 0.42f},
                                              {0.52f, 0.45f, 0.62f},
                                              {0.42f, 0.52f, 0.58f},
                                              {0.56f, 0.52f, 0.3f}}};
  static constexpr std::array<Rgba, 8> clothes{{{0.45f, 0.22f, 0.18f},
                                                {0.2f, 0.24f, 0.4f},
                                                {0.55f, 0.5f, 0.34f},
                                                {0.4f, 0.4f, 0.42f},
                                                {0.22f, 0.34f, 0.22f},
                                                {0.42f, 0.14f, 0.2f},
                                                {0.6f, 0.46f, 0.3f},
                                                {0.15f, 0.15f, 0.17f}}};
  Look l;
  l.zombie = true;
  l.helmet = false;
  l.skin = skins[static_cast<size_t>(n % 6)];
  l.shirt = clothes[static_cast<size_t>((n * 3) % 8)];
  l.pants = clothes[static_cast<size_t>((n * 5 + 2) % 8)].Scaled(0.8f);
  l.boots = l.skin.Scaled(0.6f);
  l.height = 0.9f + 0.04f * static_cast<float>((n * 7) % 5);
  // Order matters from here on, as a later match overwrites an earlier one: 17 fits both the fat
  // and the thin rule and ends at bulk 0.8, while 22 is fat first and then a brute at 1.6.
  if (n % 5 == 2) l.bulk = 1.4f;   // fat ones
  if (n % 7 == 3) l.bulk = 0.8f;   // thin runners
  if (n % 11 == 0) l.height = 1.15f, l.bulk = 1.6f;  // brutes
  if (n >= 41) l.height = 1.15f, l.bulk = 1.5f, l.glowEyes = true;
  if (n == 45) l.height = 1.2f, l.skin = {0.58f, 0.38f, 0.66f}, l.shirt = {0.2f, 0.08f, 0.22f};
  // Or-ed with the old value so that kinds from 41 up keep the glow already given to them.
  l.glowEyes = l.glowEyes || n % 4 == 1;
  l.flash = {0.9f, 0.15f, 0.1f};
  return l;
}

// Frame 4 is a quarter turn and frame 16 would equal frame 0, so sine motions loop without a jump.
float Phase(int frame) { return 2 * kPi * static_cast<float>(frame) / kFrames; }
// Starts and stops at zero speed: 0.25 gives about 0.16, 0.5 gives 0.5. The clamp lets callers run
// past the end, as with f / 10 at frame 15, and hold the final pose.
float Ease(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The legs run half a cycle apart, and a foot is lifted only while it swings forward. Feet and
// knees are set outright but the bob is added to the upper body, so that must be posed before this
// call.
void Walk(Joints& j, int frame, float stride) {
  float p = Phase(frame), s = std::sin(p), c = std::cos(p);
  j.footL = {-0.08f, 0.03f + 0.05f * std::max(0.0f, c), 0.16f * s * stride};
  j.kneeL = {-0.075f, 0.27f, 0.1f * s * stride + 0.05f};
  j.footR = {0.08f, 0.03f + 0.05f * std::max(0.0f, -c), -0.16f * s * stride};
  j.kneeR = {0.075f, 0.27f, -0.1f * s * stride + 0.05f};
  // Highest as the feet pass each other (frames 0 and 8), zero at full stride (frames 4 and 12).
  float bob = 0.02f * std::fabs(c);
  for (Vec3f* v : {&j.pelvis, &j.hipL, &j.hipR, &j.chest, &j.head, &j.shL, &j.shR, &j.elL, &j.elR, &j.haL, &j.haR})
    v->y += bob;
}

// Arms and gun of a soldier holding a weapon ready, pulled back by recoil.
void HoldWeapon(Joints& j, Weapon w, float recoil) {
  // Recoil moves hands and gun by the same amount while the elbows stay, so the grip does not
  // slip.
  Vec3f back{0, 0, -recoil};
  switch (w) {
    case Weapon::Rifle:
    case Weapon::HealGun:
      j.haR = Vec3f{0.06f, 0.6f, 0.14f} + back, j.elR = {0.14f, 0.6f, 0.02f};
      j.haL = Vec3f{-0.02f, 0.63f, 0.28f} + back, j.elL = {-0.1f, 0.62f, 0.14f};
      j.gunBack = Vec3f{0.07f, 0.64f, -0.02f} + back, j.gunTip = Vec3f{0.0f, 0.66f, 0.42f} + back;
      break;
    case Weapon::MachineGun:
      j.haR = Vec3f{0.08f, 0.55f, 0.1f} + back, j.elR = {0.15f, 0.58f, -0.02f};
      j.haL = Vec3f{0.0f, 0.57f, 0.26f} + back, j.elL = {-0.1f, 0.6f, 0.12f};
      j.gunBack = Vec3f{0.09f, 0.55f, -0.06f} + back, j.gunTip = Vec3f{0.02f, 0.57f, 0.44f} + back;
      break;
    case Weapon::SniperRifle:
      j.haR = Vec3f{0.06f, 0.66f, 0.12f} + back, j.elR = {0.15f, 0.62f, 0.0f};
      j.haL = Vec3f{-0.02f, 0.67f, 0.3f} + back, j.elL = {-0.1f, 0.63f, 0.16f};
      j.gunBack = Vec3f{0.07f, 0.69f, -0.04f} + back, j.gunTip = Vec3f{-0.01f, 0.71f, 0.58f} + back;
      break;
    case Weapon::Pistol:
      // Only the right arm is posed here; SoldierPose places the left one.
      j.haR = Vec3f{0.05f, 0.72f, 0.33f} + back, j.elR = {0.11f, 0.72f, 0.17f};
      j.gunBack = j.haR, j.gunTip = j.haR + Vec3f{0, 0.02f, 0.09f};
      break;
    default:
      return;
  }
  j.hasGun = true;
}

// Flash sizes over an attack's frames, by weapon.
float FlashAt(Weapon w, int f) {
  // The machine gun fires four times: full at frames 1, 4, 7 and 10, half size one frame later,
  // with f < 13 keeping the last frames quiet. The heal gun flickers between 0.7 and 0.9 from
  // frame 4 to 9.
  switch (w) {
    case Weapon::Rifle: return (f == 2 || f == 8) ? 1.0f : (f == 3 || f == 9) ? 0.6f : 0;
    case Weapon::MachineGun: return (f % 3 == 1 && f < 13) ? 1.0f : (f % 3 == 2 && f < 13) ? 0.5f : 0;
    case Weapon::SniperRifle: return f == 3 ? 1.5f : f == 4 ? 0.8f : 0;
    case Weapon::Pistol: return f == 3 ? 0.8f : f == 4 ? 0.4f : 0;
    case Weapon::HealGun: return (f >= 4 && f <= 9) ? 0.7f + 0.2f * static_cast<float>(f % 2) : 0;
    default: return 0;
  }
}

// Names other than Attack and Death give the ready pose with breathing. swordTip is written only
// for a sword, so it means nothing with another weapon.
Joints SoldierPose(const Look& look, const std::string& anim, int f, Vec3f& swordTip) {
  Joints j;
  float breath = 0.008f * std::sin(Phase(f));
  j.chest.y += breath, j.head.y += breath, j.shL.y += breath, j.shR.y += breath;
  bool attack = anim == "Attack";
  // In an attack, a rises to 1 at frame 7 and is back at 0 by frame 10, when the flash starts;
  // 0.15 is the resting carry.
  if (look.weapon == Weapon::Pickaxe) {
    // Mining: the pick goes up over the head, strikes the ground ahead, comes back.
    float a = attack ? (f < 8 ? Ease(f / 7.0f) : f < 11 ? 1 - Ease((f - 7) / 3.0f) : 0) : 0.15f;
    Vec3f hands{0.02f, 0.62f + 0.3f * a, 0.18f - 0.08f * a};
    j.haR = hands + Vec3f{0.03f, 0, 0}, j.haL = hands + Vec3f{-0.03f, -0.03f, 0.02f};
    j.elR = {0.14f, 0.62f + 0.12f * a, 0.06f}, j.elL = {-0.12f, 0.6f + 0.12f * a, 0.08f};
    // At a = 1 this is 1.8 radians, just past upright and so tipped back over the head; at a = 0
    // it is -0.6, pointing ahead and down.
    float angle = -0.6f + 2.4f * a;  // handle direction in the vertical plane ahead
    j.gunBack = hands, j.gunTip = hands + Vec3f{0, std::sin(angle) * 0.32f, std::cos(angle) * 0.32f};
    j.hasGun = true;
    if (attack && (f == 10 || f == 11)) j.flash = 0.6f;
  } else if (look.weapon == Weapon::Sword) {
    // A sweep from the right across to the left.
    float sweep = attack ? (f < 4 ? -1.2f * Ease(f / 3.0f) : f < 10 ? -1.2f + 2.6f * Ease((f - 3) / 6.0f) : 1.4f * (1 - Ease((f - 9) / 6.0f)))
                         : -0.3f;
    // A negative sweep puts the hand on the right. The attack winds up to -1.2 at frame 3, cuts
    // across to 1.4 at frame 9 and returns to 0 at frame 15, which matches frame 0.
    Vec3f hand{std::sin(-sweep) * 0.22f, 0.6f, 0.1f + std::cos(sweep) * 0.12f};
    j.haR = hand, j.elR = {0.16f, 0.62f, 0.04f};
    j.haL = {-0.15f, 0.52f, 0.06f}, j.elL = {-0.17f, 0.62f, 0.0f};
    float up = attack ? 0.05f : 0.4f;
    swordTip = hand + Vec3f{std::sin(-sweep) * 0.45f, up, std::cos(sweep) * 0.45f};
    if (attack && f >= 5 && f <= 8) j.flash = 1;  // the blade's gleam
  } else {
    float flash = attack ? FlashAt(look.weapon, f) : 0;
    // The kick lasts as long as the flash, its weaker second frame included.
    HoldWeapon(j, look.weapon, flash > 0 ? 0.03f : 0);
    j.flash = flash;
    if (look.weapon == Weapon::Pistol) j.haL = {-0.15f, 0.5f, 0.03f}, j.elL = {-0.15f, 0.62f, 0.0f};
  }
  if (anim == "Death") {
    j.fall = -kPi / 2 * Ease(f / 10.0f);  // backwards
    j.flash = 0;
    // Begins at 1/6 on frame 8 and is full from frame 13.
    j.pool = f >= 8 ? std::min(1.0f, (f - 7) / 6.0f) : 0;
    float slump = Ease(f / 8.0f);
    // Once the figure is on its back, its forward axis points up, so this leaves the knees
    // slightly raised.
    j.kneeL.z += 0.08f * slump, j.kneeR.z += 0.1f * slump;
  }
  return j;
}

// Starts from the slouched pose, which an unrecognised name keeps unchanged.
Joints ZombiePose(const std::string& anim, int f, int n) {
  Joints j;
  // Slouched, head forward, arms reaching.
  j.chest = {0, 0.71f, 0.05f}, j.head = {0, 0.85f, 0.1f};
  j.shL = {-0.15f, 0.71f, 0.04f}, j.shR = {0.15f, 0.71f, 0.04f};
  // Adding the kind in radians keeps different zombies from swaying in step; being constant, it
  // does not disturb the loop.
  float p = Phase(f) + static_cast<float>(n);
  float sway = 0.03f * std::sin(p);
  j.elL = {-0.13f, 0.68f - sway, 0.16f}, j.haL = {-0.1f, 0.66f - sway, 0.32f};
  j.elR = {0.13f, 0.68f + sway, 0.16f}, j.haR = {0.1f, 0.66f + sway, 0.32f};
  if (anim == "Idle") {
    j.chest.x += sway, j.head.x += sway * 1.5f;
    j.haL.y -= 0.1f, j.haR.y -= 0.12f, j.haL.z -= 0.12f, j.haR.z -= 0.1f;
  } else if (anim == "Run") {
    // Must follow the slouch, because Walk adds its bob to those joints.
    Walk(j, f, 1.0f);
    j.head.x += sway;
  } else if (anim == "Attack") {
    // Claws up, then raked down and forward.
    float up = f < 6 ? Ease(f / 5.0f) : f < 10 ? 1 - Ease((f - 5) / 4.0f) : 0;
    float reach = f < 6 ? 0 : f < 10 ? Ease((f - 5) / 4.0f) : 1 - Ease((f - 9) / 6.0f);
    // The hands rise from 0.62 to 0.88 at frame 5, then drop to 0.50 while reaching out to z =
    // 0.42 at frame 9. Setting them outright discards the sway.
    for (Vec3f* h : {&j.haL, &j.haR}) h->y = 0.62f + 0.26f * up - 0.12f * reach, h->z = 0.22f + 0.2f * reach;
    j.elL.y = j.elR.y = 0.72f + 0.12f * up;
    j.chest.z += 0.06f * reach, j.head.z += 0.1f * reach;
    if (f == 8 || f == 9) j.flash = 0.7f;  // the blow lands
  } else if (anim == "AttackA") {
    // A lunge and bite.
    float lunge = f < 4 ? 0 : f < 9 ? Ease((f - 3) / 5.0f) : 1 - Ease((f - 8) / 7.0f);
    // lunge is 0 up to frame 3, 1 at frame 8 and 0 again at frame 15. The head goes further than
    // the chest and dips.
    j.chest.z += 0.14f * lunge, j.head.z += 0.24f * lunge, j.head.y -= 0.08f * lunge;
    j.haL.z += 0.1f * lunge, j.haR.z += 0.1f * lunge;
    if (f == 8 || f == 9) j.flash = 0.8f;
  } else if (anim == "Death") {
    j.fall = kPi / 2 * Ease(f / 10.0f);  // face down
    j.pool = f >= 7 ? std::min(1.0f, (f - 6) / 6.0f) : 0;
  }
  return j;
}

// Tips the whole figure over about its feet and slides it so that it ends up lying centred.
Vec3f Fall(Vec3f p, float angle) {
  // Also keeps standing feet at 0.03, which the 0.04 floor below would raise.
  if (angle == 0) return p;
  float c = std::cos(angle), s = std::sin(angle);
  Vec3f r{p.x, p.y * c - p.z * s, p.y * s + p.z * c};
  // Falling forward, a head at height 0.85 lands at 0.85 - 0.45 = 0.4 and feet at 0.03 land at
  // -0.42, so the body lies about evenly around the origin.
  r.z -= std::sin(angle) * 0.45f;
  // Joints that would turn to below the ground, such as a chest leaning forward, are held at the
  // floor.
  r.y = std::max(r.y, 0.04f) + 0.02f * std::fabs(s);
  return r;
}

}  // namespace

// For WarriorSpin the direction is ignored, but the kind must still select a Look with a sword,
// since the blade and the storm are drawn only for that weapon.
void FigureArt::Draw(Sketch& sk, const SpriteSpec& spec) {
  const bool zombie = spec.art == SpriteArt::Zombie;
  const bool spin = spec.art == SpriteArt::WarriorSpin;
  Look look = zombie ? ZombieLook(spec.kind) : SoldierLook(static_cast<HumanKind>(spec.kind), spec.level);
  Vec3f swordTip;
  Joints j;
  float heading = static_cast<float>(spec.direction) * 45;
  if (spin) {
    // The blade storm: the warrior turns a full circle over the 16 pictures, sword held out.
    heading = static_cast<float>(spec.frame) * 22.5f;
    j.haR = {0.3f, 0.6f, 0.05f}, j.elR = {0.2f, 0.68f, 0.0f};
    j.haL = {-0.3f, 0.62f, -0.02f}, j.elL = {-0.2f, 0.68f, 0.0f};
    swordTip = {0.85f, 0.58f, 0.1f};
    j.flash = 1;
  } else {
    j = zombie ? ZombiePose(spec.anim, spec.frame, spec.kind) : SoldierPose(look, spec.anim, spec.frame, swordTip);
  }

  const float h = look.height, b = look.bulk;
  Facing face(heading);
  // The fall comes before the turn so that the body drops along its own heading. Limb and ball
  // radii do not pass through here, so height does not thicken them.
  auto W = [&](Vec3f local) { return face(Fall(local, j.fall)) * h; };

  // Ground first: shadow and, for the dead, the pool.
  sk.Shadow({0, 0, 0}, 0.22f * h * b, 0.22f * h * b, 0.35f);
  if (j.pool > 0) {
    Rgba pool = zombie ? Rgba{0.25f, 0.35f, 0.1f, 0.8f} : Rgba{0.55f, 0.05f, 0.05f, 0.8f};
    // Placed without W, because Fall would lift the pool off the ground to its 0.04 floor.
    Vec3f c = face({0, 0.005f, -std::sin(j.fall) * 0.3f}) * h;
    std::vector<Vec3f> blob;
    for (int i = 0; i < 10; ++i) {
      float a = static_cast<float>(i) * 2 * kPi / 10;
      // Radii of 0.12, 0.15 and 0.18 in turn make the rim uneven while the pool scales the whole
      // blob.
      float r = (0.12f + 0.03f * static_cast<float>(i % 3)) * j.pool * h;
      blob.push_back(c + Vec3f{std::cos(a) * r * 1.3f, 0, std::sin(a) * r});
    }
    sk.Plate(blob, pool);
  }

  Rgba sleeve = zombie ? look.skin : look.shirt;
  // Legs.
  sk.Limb(W(j.hipL), W(j.kneeL), 0.058f * b, look.pants);
  sk.Limb(W(j.kneeL), W(j.footL), 0.052f * b, look.pants);
  sk.Ball(W(j.footL), 0.055f * b, look.boots);
  sk.Limb(W(j.hipR), W(j.kneeR), 0.058f * b, look.pants);
  sk.Limb(W(j.kneeR), W(j.footR), 0.052f * b, look.pants);
  sk.Ball(W(j.footR), 0.055f * b, look.boots);
  // Body and head.
  sk.Limb(W(j.pelvis), W(j.chest), 0.115f * b, look.shirt);
  // The offset grows with bulk like the torso radius of 0.115 * b, so the pack stays at the
  // surface of thin and thick backs alike.
  if (look.backpack) sk.Ball(W(j.chest + Vec3f{0, -0.03f, -0.11f * b}), 0.08f * b, look.pants.Scaled(0.9f));
  if (look.cross) {
    Vec3f c = j.chest + Vec3f{0, -0.02f, 0.11f * b};
    sk.Limb(W(c + Vec3f{-0.04f, 0, 0}), W(c + Vec3f{0.04f, 0, 0}), 0.016f, {0.85f, 0.1f, 0.1f});
    sk.Limb(W(c + Vec3f{0, -0.04f, 0}), W(c + Vec3f{0, 0.04f, 0}), 0.016f, {0.85f, 0.1f, 0.1f});
  }
  if (look.pads) {
    sk.Ball(W(j.shL + Vec3f{0, 0.01f, 0}), 0.06f * b, look.accent);
    sk.Ball(W(j.shR + Vec3f{0, 0.01f, 0}), 0.06f * b, look.accent);
  }
  sk.Ball(W(j.head), 0.11f, look.skin);
  if (look.helmet) sk.Ball(W(j.head + Vec3f{0, 0.045f, -0.012f}), 0.105f, look.hat);
  if (look.cap) {
    sk.Ball(W(j.head + Vec3f{0, 0.06f, 0}), 0.095f, look.hat);
    sk.Limb(W(j.head + Vec3f{-0.05f, 0.045f, 0.06f}), W(j.head + Vec3f{0.05f, 0.045f, 0.06f}), 0.015f, look.accent);
  }
  if (look.zombie) sk.Ball(W(j.head + Vec3f{0.02f, 0.05f, -0.03f}), 0.065f, look.skin.Scaled(0.75f));  // a ragged scalp
  // Eyes, seen when the figure faces the camera.
  Vec3f eyeL = j.head + Vec3f{-0.04f, 0.005f, 0.1f}, eyeR = j.head + Vec3f{0.04f, 0.005f, 0.1f};
  Rgba eye = look.zombie ? Rgba{0.9f, 0.9f, 0.5f} : Rgba{0.1f, 0.1f, 0.12f};
  // A fallen figure gets plain eyes, as does one whose turned forward direction fails the limit.
  if (look.glowEyes && face(Vec3f{0, 0, 1}).z < 0.3f && j.fall == 0) {
    Rgba glow = look.zombie ? Rgba{1, 0.2f, 0.1f, 0.9f} : Rgba{0.5f, 0.8f, 1, 0.9f};
    sk.Glow(W(eyeL), 0.024f, glow);
    sk.Glow(W(eyeR), 0.024f, glow);
  } else {
    float r = look.zombie ? 0.018f : 0.013f;
    sk.Ball(W(eyeL), r, eye);
    sk.Ball(W(eyeR), r, eye);
  }
  // Arms.
  sk.Limb(W(j.shL), W(j.elL), 0.046f * b, sleeve);
  sk.Limb(W(j.elL), W(j.haL), 0.042f * b, sleeve);
  sk.Ball(W(j.haL), 0.042f * b, look.skin);
  sk.Limb(W(j.shR), W(j.elR), 0.046f * b, sleeve);
  sk.Limb(W(j.elR), W(j.haR), 0.042f * b, sleeve);
  sk.Ball(W(j.haR), 0.042f * b, look.skin);

  // Weapon and its flash.
  if (look.weapon == Weapon::Sword) {
    sk.Limb(W(j.haR), W(swordTip), 0.022f, {0.85f, 0.88f, 0.95f});
    // Covers the first 12 percent of the blade again, thicker and in the accent colour, as a hilt.
    sk.Limb(W(j.haR), W(j.haR + (swordTip - j.haR) * 0.12f), 0.03f, look.accent);
    if (spin) {
      // The storm around the warrior.
      for (int i = 0; i < 10; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 10;
        // Ten streaks start 0.63 radians apart and span 0.5, which leaves gaps between them; their
        // heights alternate between 0.35 and 0.55.
        Vec3f p{std::cos(a) * 0.75f, 0.35f + 0.2f * static_cast<float>(i % 2), std::sin(a) * 0.75f};
        Vec3f q{std::cos(a + 0.5f) * 0.75f, p.y, std::sin(a + 0.5f) * 0.75f};
        sk.Limb(face(p) * h, face(q) * h, 0.02f, {0.7f, 0.85f, 1.0f, 0.45f});
      }
    } else if (j.flash > 0) {
      sk.Glow(W(swordTip), 0.07f, look.flash);
    }
  } else if (j.hasGun) {
    float r = look.weapon == Weapon::MachineGun ? 0.032f : look.weapon == Weapon::SniperRifle ? 0.018f : 0.024f;
    Rgba gun = look.weapon == Weapon::HealGun ? Rgba{0.85f, 0.9f, 0.88f} : look.weapon == Weapon::Pickaxe ? Rgba{0.5f, 0.35f, 0.2f} : look.metal;
    sk.Limb(W(j.gunBack), W(j.gunTip), r, gun);
    if (look.weapon == Weapon::Pickaxe) {
      Vec3f dir = j.gunTip - j.gunBack;
      // Perpendicular to the handle in its vertical plane, as the y and z products cancel, so the
      // head stays crosswise throughout the swing.
      Vec3f side{0, dir.z * 0.35f, -dir.y * 0.35f};
      sk.Limb(W(j.gunTip - side), W(j.gunTip + side), 0.02f, {0.6f, 0.62f, 0.66f});
      if (j.flash > 0) sk.Glow(W({0, 0.05f, 0.38f}), 0.06f * j.flash, {1.0f, 0.9f, 0.5f});
    } else if (j.flash > 0) {
      Vec3f dir = j.gunTip - j.gunBack;
      // Centred 12 percent of the gun's length beyond the muzzle.
      sk.Glow(W(j.gunTip + dir * 0.12f), 0.07f * j.flash, look.flash);
    }
  } else if (look.zombie && j.flash > 0) {
    sk.Glow(W((j.haL + j.haR) * 0.5f + Vec3f{0, 0, 0.08f}), 0.06f * j.flash, look.flash.WithAlpha(0.8f));
  }
}

}  // namespace packer
