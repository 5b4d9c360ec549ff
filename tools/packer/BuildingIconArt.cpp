/*
 * Builds each building's icon from a handful of coloured solids. Every building method gets a
 * BlockArt from Model, lays a ground shadow, then adds boxes, cylinders, domes and lights in world
 * units, with the footprint centred on x = z = 0 and smaller z nearer the viewer. Flat marks go
 * straight onto the shared painter, at a point the model has projected. The order of calls inside
 * a method matters where parts overlap, because later shapes are painted over earlier ones.
 * Nothing is kept between calls, so the icons are independent of each other.
 */
#include "tools/packer/BuildingIconArt.h"

#include "tools/packer/GuiPalette.h"
#include "tools/packer/SymbolArt.h"

namespace packer {
namespace {
// Tones shared by several buildings. Variations come from Scaled, which multiplies red, green and
// blue but keeps alpha: kConcrete.Scaled(0.9f) turns a red of 0.58 into 0.522.
constexpr Rgba kConcrete{0.58f, 0.6f, 0.62f, 1};
constexpr Rgba kSteel{0.42f, 0.5f, 0.6f, 1};
constexpr Rgba kTeam{0.25f, 0.48f, 0.8f, 1};
constexpr Rgba kDark{0.2f, 0.22f, 0.26f, 1};
constexpr Rgba kOlive{0.45f, 0.48f, 0.3f, 1};
constexpr Rgba kCyan{0.4f, 0.95f, 1.0f, 1};
constexpr Rgba kYellow{0.95f, 0.78f, 0.2f, 1};
}  // namespace

// Dividing by the width gives footprints of different sizes the same width on the icon. At 96
// pixels scale is 1, so a 1.5 unit base gets about 34.7 pixels per unit and a 1.0 unit base gets
// 52. The width must not be zero.
BlockArt BuildingIconArt::Model(float width) const { return BlockArt(p, ground, 52 * scale / width); }

void BuildingIconArt::CommandCenter() {
  BlockArt a = Model(1.5f);
  a.GroundShadow(0.95f, 0.95f);
  a.Box({0, 0, 0}, {1.5f, 0.22f, 1.5f}, kConcrete);
  a.Box({0, 0.22f, 0.05f}, {1.1f, 0.38f, 1.0f}, kSteel);
  // Heights stack by hand: the base's 0.22 plus the hall's 0.38 gives the 0.6 used here and for
  // the cylinder. Changing a lower part's height means moving everything that stands on it.
  a.Box({-0.3f, 0.6f, 0.15f}, {0.4f, 0.45f, 0.4f}, kTeam);
  a.Cylinder({0.3f, 0.6f, 0.2f}, 0.14f, 0.3f, kDark);
  a.Dome({0.3f, 0.9f, 0.2f}, 0.16f, kConcrete);
  a.Light({-0.3f, 1.12f, 0.15f}, 0.05f, kCyan);
  a.Light({0.45f, 0.45f, -0.5f}, 0.035f, kCyan);
  a.Light({-0.45f, 0.45f, -0.5f}, 0.035f, kCyan);
}

void BuildingIconArt::SupplyDepot() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.12f, 1.0f}, kConcrete);
  a.Box({-0.2f, 0.12f, 0.15f}, {0.5f, 0.3f, 0.5f}, kOlive);
  a.Box({0.25f, 0.12f, 0.2f}, {0.35f, 0.22f, 0.4f}, kOlive.Scaled(1.15f));
  a.Box({0.2f, 0.12f, -0.25f}, {0.3f, 0.18f, 0.3f}, Rgba{0.55f, 0.42f, 0.25f});
  a.Box({-0.2f, 0.42f, 0.15f}, {0.3f, 0.16f, 0.3f}, kOlive.Scaled(0.9f));
}

void BuildingIconArt::PowerPlant(int level) {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.18f, 1.0f}, kConcrete);
  a.Box({0.15f, 0.18f, -0.1f}, {0.55f, 0.25f, 0.6f}, kSteel);
  // One cooling stack per level, far ones first.
  if (level >= 3) a.Cylinder({-0.3f, 0.18f, 0.3f}, 0.13f, 0.55f, kConcrete.Scaled(0.9f));
  if (level >= 2) a.Cylinder({0.32f, 0.18f, 0.32f}, 0.12f, 0.45f, kConcrete.Scaled(0.95f));
  // The near stack is there at every level and grows with it, from 0.5 at level 1 to 0.7 at level
  // 3. The level is not clamped, so higher values go on enlarging this stack and the light.
  a.Cylinder({-0.3f, 0.18f, -0.2f}, 0.15f, 0.4f + 0.1f * static_cast<float>(level), kConcrete);
  a.Light({0.15f, 0.5f, -0.25f}, 0.05f + 0.02f * static_cast<float>(level), kYellow);
}

void BuildingIconArt::EnergyStorage() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.1f, 1.0f}, kConcrete);
  for (float x : {-0.25f, 0.25f}) {
    a.Cylinder({x, 0.1f, 0.1f}, 0.2f, 0.55f, kYellow.Scaled(0.9f));
    a.Cylinder({x, 0.65f, 0.1f}, 0.1f, 0.08f, kDark);
  }
  a.Light({0, 0.35f, -0.3f}, 0.05f, kYellow);
}

void BuildingIconArt::MetalStorage() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.1f, 1.0f}, kConcrete);
  a.Box({0, 0.1f, 0.05f}, {0.8f, 0.35f, 0.75f}, kSteel.Scaled(0.85f));
  a.Box({-0.15f, 0.45f, 0.05f}, {0.3f, 0.12f, 0.3f}, Rgba{0.55f, 0.75f, 0.95f});
  a.Box({0.18f, 0.45f, 0.12f}, {0.22f, 0.18f, 0.22f}, Rgba{0.45f, 0.65f, 0.9f});
  a.Box({0.05f, 0.45f, -0.18f}, {0.18f, 0.08f, 0.18f}, Rgba{0.65f, 0.85f, 1.0f});
}

void BuildingIconArt::Wall(int level) {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.6f, 0.35f);
  // Any level other than 1 or 2 gets steel. The height below comes to 0.42, 0.54 and 0.66 for
  // levels 1 to 3.
  Rgba color = level == 1 ? Rgba{0.6f, 0.46f, 0.28f} : level == 2 ? kConcrete : kSteel;
  float height = 0.3f + 0.12f * static_cast<float>(level);
  a.Box({0, 0, 0}, {1.0f, height, 0.3f}, color);
  if (level == 1)
    for (float x : {-0.33f, 0.0f, 0.33f}) a.Box({x, height, 0}, {0.3f, 0.08f, 0.26f}, color.Scaled(1.1f));
  if (level >= 2)
    for (float x : {-0.38f, 0.0f, 0.38f}) a.Box({x, height, 0}, {0.18f, 0.12f, 0.32f}, color.Scaled(1.05f));
  // The wall is 0.3 deep, so its front face lies at z = -0.15. A strip 0.02 deep centred on -0.16
  // sits just in front of it.
  if (level >= 3) a.Box({0, height * 0.45f, -0.16f}, {1.0f, 0.06f, 0.02f}, kYellow);
}

void BuildingIconArt::EngineeringBay() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.1f, 1.0f}, kConcrete);
  a.Box({0, 0.1f, 0.05f}, {0.85f, 0.38f, 0.8f}, kSteel);
  a.Box({0, 0.48f, 0.05f}, {0.6f, 0.1f, 0.8f}, kSteel.Scaled(1.15f));
  a.Box({0, 0.1f, -0.36f}, {0.4f, 0.26f, 0.02f}, kDark);
  // Drawn after the walls, so the gear lies over the steel front.
  SymbolArt::Gear(p, a.Project({0.28f, 0.36f, -0.36f}), 8, kYellow);
}

void BuildingIconArt::NuclearLab() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.25f, 1.0f}, kConcrete);
  a.Dome({0, 0.25f, 0.05f}, 0.38f, Rgba{0.85f, 0.82f, 0.6f});
  // z = -0.5 is the front face of the base, and 0.12 is about half its height of 0.25.
  Point2 mark = a.Project({0, 0.12f, -0.5f});
  SymbolArt::Trefoil(p, {mark.x, mark.y}, 9, GuiPalette::kInk, kYellow);
}

void BuildingIconArt::Factory() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Cylinder({0.32f, 0, 0.3f}, 0.09f, 0.85f, Rgba{0.55f, 0.3f, 0.25f});
  a.Box({0, 0, 0}, {1.0f, 0.35f, 0.9f}, Rgba{0.5f, 0.45f, 0.4f});
  // Three roof ridges, laid from far to near.
  for (float z : {0.25f, -0.05f, -0.35f}) a.Box({-0.1f, 0.35f, z}, {0.75f, 0.12f, 0.18f}, kSteel);
  a.Box({0, 0, -0.46f}, {0.45f, 0.25f, 0.02f}, kDark);
  a.Light({0.38f, 0.22f, -0.46f}, 0.03f, Rgba{1, 0.6f, 0.2f});
}

void BuildingIconArt::Biotechnology() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.2f, 1.0f}, kConcrete);
  a.Dome({0, 0.2f, 0.05f}, 0.4f, Rgba{0.35f, 0.85f, 0.5f, 0.95f});
  a.Light({0, 0.38f, -0.05f}, 0.07f, Rgba{0.5f, 1, 0.6f});
}

void BuildingIconArt::Airport() {
  BlockArt a = Model(1.0f);
  a.GroundShadow(0.65f, 0.65f);
  a.Box({0, 0, 0}, {1.0f, 0.08f, 1.0f}, kDark);
  // Ends of the landing pad's H, at 0.08, the top of the slab: two uprights, then the crossbar
  // through z = 0.
  Point2 h0 = a.Project({-0.18f, 0.08f, -0.2f}), h1 = a.Project({-0.18f, 0.08f, 0.2f});
  Point2 h2 = a.Project({0.18f, 0.08f, -0.2f}), h3 = a.Project({0.18f, 0.08f, 0.2f});
  Point2 m0 = a.Project({-0.18f, 0.08f, 0}), m1 = a.Project({0.18f, 0.08f, 0});
  for (auto [u, v] : {std::pair{h0, h1}, std::pair{h2, h3}, std::pair{m0, m1}}) p.Line(u, v, 1.6f, kYellow);
  a.Cylinder({0.38f, 0.08f, 0.35f}, 0.08f, 0.5f, kConcrete);
  a.Box({0.38f, 0.58f, 0.35f}, {0.22f, 0.12f, 0.22f}, kTeam);
  a.Light({-0.42f, 0.1f, -0.42f}, 0.025f, kCyan);
  a.Light({0.42f, 0.1f, -0.42f}, 0.025f, kCyan);
}

void BuildingIconArt::Mine() {
  BlockArt a = Model(0.6f);
  a.GroundShadow(0.4f, 0.4f);
  Rgba rock{0.45f, 0.42f, 0.4f, 1};
  a.Box({-0.1f, 0, 0.1f}, {0.3f, 0.22f, 0.28f}, rock);
  a.Box({0.12f, 0, 0.05f}, {0.24f, 0.16f, 0.22f}, rock.Scaled(1.1f));
  a.Box({0, 0, -0.12f}, {0.22f, 0.1f, 0.16f}, rock.Scaled(0.9f));
  a.Box({-0.05f, 0.22f, 0.08f}, {0.07f, 0.1f, 0.07f}, Rgba{0.4f, 0.7f, 1.0f});
  a.Box({0.14f, 0.16f, 0.02f}, {0.06f, 0.08f, 0.06f}, Rgba{0.5f, 0.8f, 1.0f});
  a.Light({0.0f, 0.1f, -0.2f}, 0.02f, kCyan);
}

}  // namespace packer
