/*
 * Builds two icon sheets, one of actors and one of research, and adds each to the pack as an
 * encoded sprite sheet. ActorIcons and UpgradeIcons only describe the icons, as a name, a frame
 * colour and a stored draw function; painting waits until AddSheet has laid out the sheet and
 * hands each function a painter for its cell. The frame goes down first and the picture on top of
 * it. Actor pictures come from BuildingIconArt or from DrawSprite, which reuses the figure and
 * machine art in one fixed pose; research pictures are mostly put together from SymbolArt pieces.
 */
#include "tools/packer/IconArtGenerator.h"

#include <functional>
#include <string>
#include <vector>

#include "tools/packer/AtlasSheet.h"
#include "tools/packer/BuildingIconArt.h"
#include "tools/packer/FigureArt.h"
#include "tools/packer/GuiPalette.h"
#include "tools/packer/MachineArt.h"
#include "tools/packer/Painter.h"
#include "tools/packer/Sketch.h"
#include "tools/packer/SymbolArt.h"

namespace packer {
namespace {

// Side of a square cell. Literal positions further down, such as {48, 78} or {74, 26}, are written
// for this size and do not follow it, so a new size means moving them too.
constexpr int kIcon = 96;
// A direction step, not an angle: MachineArt multiplies it by 45, so 3 becomes 135 degrees.
constexpr int kHeading = 3;  // toward the viewer and to the right: the face and the weapon show

// The draw function runs long after the list was built, so it must own what it uses. The lambdas
// stored here capture by value, because the loop variables and locals they name are gone by then.
struct Icon {
  std::string name;
  Rgba frame;
  std::function<void(Painter&)> draw;
};

constexpr Rgba kBuildingFrame{0.22f, 0.32f, 0.44f, 1};
constexpr Rgba kUnitFrame{0.2f, 0.38f, 0.28f, 1};
constexpr Rgba kMachineFrame{0.4f, 0.36f, 0.22f, 1};
constexpr Rgba kResearchFrame{0.34f, 0.24f, 0.48f, 1};
constexpr Rgba kEnemyFrame{0.45f, 0.18f, 0.16f, 1};

// Paints from back to front: a shadow over the full cell, a box inset by 2, a soft highlight a
// little above the middle, and a lighter rim. It covers the ground of the cell, so it has to run
// before the picture.
void DrawFrame(Painter& p, Rgba color) {
  p.RoundBox(0, 0, kIcon, kIcon, 12, GuiPalette::kShadow);
  p.RoundBox(2, 2, kIcon - 4, kIcon - 4, 11, Rgba::Mix(color, {1, 1, 1, 1}, 0.18f), color.Scaled(0.45f));
  p.Glow({kIcon / 2.0f, kIcon * 0.45f}, kIcon * 0.45f, Rgba{1, 1, 1, 0.16f}, 1.2f);
  p.RoundFrame(2, 2, kIcon - 4, kIcon - 4, 11, 2.5f, Rgba::Mix(color, {1, 1, 1, 1}, 0.5f));
}

// Places a model from the sprite art in the icon, with its ground point at the given cell
// position. The pose is fixed to frame 0 of "Idle", so MachineArt adds no recoil or gun flash,
// which it keeps for "Attack".
void DrawSprite(Painter& p, SpriteArt art, int kind, int level, Point2 ground, float scale) {
  Sketch sketch(p.At(ground.x, ground.y), scale);
  SpriteSpec spec{"", art, kind, level, "Idle", kHeading, 0};
  // Figures are listed by name and everything else goes to MachineArt, whose switch ignores an art
  // it does not know. A new figure art must be added here, or its icon gets no picture.
  if (art == SpriteArt::Zombie || art == SpriteArt::Human || art == SpriteArt::WarriorSpin)
    FigureArt::Draw(sketch, spec);
  else
    MachineArt::Draw(sketch, spec);
  // The art calls above get no canvas; their shapes reach the icon through this call.
  sketch.Draw(p.canvas());
}

// Stars run leftwards from the lower right corner, 13 apart: level 3 puts them at x = 82, 69 and
// 56, all at y = 83. Level 0 draws none.
void LevelPips(Painter& p, int level) {
  for (int i = 0; i < level; ++i)
    p.Star({kIcon - 14.0f - static_cast<float>(i) * 13, kIcon - 13.0f}, 5, 6.5f, 2.8f, 0, GuiPalette::kGold);
}

// The names are lookup keys with uneven spelling ("Nuclear laboratory", "TurretT1+"), so treat
// them as data and not as labels to tidy.
std::vector<Icon> ActorIcons() {
  std::vector<Icon> list;
  // Wraps a building drawing into an icon. The drawing is copied into the stored function, since
  // the argument ends with this call. Stars for a level above 0 are painted after the building and
  // so lie over it.
  auto building = [&](std::string name, std::function<void(BuildingIconArt&)> draw, int level = 0) {
    list.push_back({std::move(name), kBuildingFrame, [draw, level](Painter& p) {
                      BuildingIconArt art(p, {kIcon / 2.0f, kIcon * 0.74f});
                      draw(art);
                      if (level > 0) LevelPips(p, level);
                    }});
  };
  building("Command Center", [](BuildingIconArt& a) { a.CommandCenter(); });
  building("Supply Depot", [](BuildingIconArt& a) { a.SupplyDepot(); });
  // The level is passed twice: the captured one picks the drawing, the last argument sets the
  // number of stars.
  for (int level = 1; level <= 3; ++level)
    building("Energy" + std::to_string(level), [level](BuildingIconArt& a) { a.PowerPlant(level); }, level);
  building("Energy Storage", [](BuildingIconArt& a) { a.EnergyStorage(); });
  building("Metal Storage", [](BuildingIconArt& a) { a.MetalStorage(); });
  for (int level = 1; level <= 3; ++level)
    building("Wall" + std::to_string(level), [level](BuildingIconArt& a) { a.Wall(level); }, level);
  building("Engineering Bay", [](BuildingIconArt& a) { a.EngineeringBay(); });
  building("Nuclear laboratory", [](BuildingIconArt& a) { a.NuclearLab(); });
  building("Factory", [](BuildingIconArt& a) { a.Factory(); });
  building("Biotechnology", [](BuildingIconArt& a) { a.Biotechnology(); });
  building("Airport", [](BuildingIconArt& a) { a.Airport(); });
  building("Mine", [](BuildingIconArt& a) { a.Mine(); });

  struct Turret {
    const char* name;
    int kind;
  };
  for (Turret t : {Turret{"TurretT1", 0}, Turret{"TurretT1+", 1}, Turret{"Turret", 2}})
    list.push_back({t.name, kBuildingFrame, [t](Painter& p) { DrawSprite(p, SpriteArt::Turret, t.kind, 1, {48, 78}, 120); }});

  struct Machine {
    const char* name;
    SpriteArt art;
    Point2 ground;
    float scale;
  };
  // The drone and the battleship are modelled high above their ground point (0.55 and 0.9), so
  // that point sits low in the cell, at y = 92 and 96, to leave room for the body.
  for (Machine m : {Machine{"Goliath", SpriteArt::Goliath, {48, 84}, 80}, Machine{"Tank", SpriteArt::Tank, {48, 70}, 92},
                    Machine{"Drone", SpriteArt::Drone, {48, 92}, 120}, Machine{"Battleship", SpriteArt::Battleship, {46, 96}, 78}})
    list.push_back({m.name, kMachineFrame, [m](Painter& p) { DrawSprite(p, m.art, 0, 1, m.ground, m.scale); }});
  // The flame unit: a tracked hull with its burst of fire ahead of it.
  list.push_back({"Flammer", kMachineFrame, [](Painter& p) {
                    // Further left and smaller than in the tank's own icon (x = 40 and scale 80
                    // against 48 and 92), which leaves the right side to the fire.
                    DrawSprite(p, SpriteArt::Tank, 0, 1, {40, 74}, 80);
                    // The burst is layered from the outside in: a glow of radius 22, an orange
                    // star reaching 17, and a yellow core reaching 9.
                    p.Glow({74, 40}, 22, Rgba{1.0f, 0.55f, 0.1f, 0.7f}, 1.5f);
                    p.Star({74, 40}, 9, 17, 8, 0.3f, Rgba{1.0f, 0.45f, 0.08f, 0.95f});
                    p.Star({74, 40}, 7, 9, 4, 0, Rgba{1.0f, 0.88f, 0.3f, 1});
                  }});

  struct Soldier {
    const char* name;
    HumanKind kind;
  };
  // Six kinds at five levels make thirty icons, "Marine1" to "Miner5". The level goes both to the
  // figure and to the chevrons in the upper left corner.
  for (Soldier s : {Soldier{"Marine", HumanKind::Infantry}, Soldier{"Medic", HumanKind::Medic}, Soldier{"Gunner", HumanKind::Gunner},
                    Soldier{"Sniper", HumanKind::Sniper}, Soldier{"Officer", HumanKind::Officer}, Soldier{"Miner", HumanKind::Miner}})
    for (int level = 1; level <= 5; ++level)
      list.push_back({s.name + std::to_string(level), kUnitFrame, [s, level](Painter& p) {
                        DrawSprite(p, SpriteArt::Human, static_cast<int>(s.kind), level, {50, 88}, 78);
                        SymbolArt::Chevrons(p, {17, 22}, 8, level, GuiPalette::kGold);
                      }});
  list.push_back({"Warrior", kUnitFrame, [](Painter& p) { DrawSprite(p, SpriteArt::Human, static_cast<int>(HumanKind::Warrior), 1, {50, 88}, 78); }});
  list.push_back({"Zombie", kEnemyFrame, [](Painter& p) { DrawSprite(p, SpriteArt::Zombie, 1, 1, {50, 88}, 80); }});
  return list;
}

// "Tank", "Battleship" and "Warrior" also occur among the actors. That is no clash, because the
// two lists go to separate sheets.
std::vector<Icon> UpgradeIcons() {
  using SA = SymbolArt;
  const Point2 c{48, 48};
  return {
      {"NuclearPower", kResearchFrame,
       [c](Painter& p) {
         p.Star(c, 12, 40, 24, 0, Rgba{1.0f, 0.55f, 0.15f, 0.9f});
         SA::Trefoil(p, c, 26, GuiPalette::kInk, Rgba{0.98f, 0.82f, 0.1f});
         SA::UpArrow(p, {74, 26}, 14);
       }},
      {"NuclearDelay", kResearchFrame,
       [c](Painter& p) {
         SA::Trefoil(p, {c.x - 6, c.y - 4}, 28, GuiPalette::kInk, Rgba{0.98f, 0.82f, 0.1f});
         SA::Clock(p, {68, 68}, 18);
       }},
      {"InfantryWeapon", kResearchFrame,
       [c](Painter& p) {
         SA::Rifle(p, {c.x - 4, c.y + 6}, 38);
         SA::UpArrow(p, {74, 26}, 14);
       }},
      {"InfantryArmor", kResearchFrame,
       [c](Painter& p) {
         SA::Shield(p, c, 34, GuiPalette::kAccent, GuiPalette::kMetal);
         SA::UpArrow(p, {74, 26}, 14);
       }},
      {"Tank", kResearchFrame,
       [](Painter& p) {
         DrawSprite(p, SpriteArt::Tank, 0, 1, {46, 68}, 86);
         SA::Gear(p, {74, 24}, 12, GuiPalette::kMetal);
       }},
      {"UltraBoost", kResearchFrame,
       [c](Painter& p) {
         // Three single chevrons, each 2 higher and 2 smaller than the last: y = 66, 64, 62 and
         // size 26, 24, 22. The colour moves from yellow towards orange by 0, 0.4 and 0.8.
         for (int i = 0; i < 3; ++i) SA::Chevrons(p, {c.x, c.y + 18 - static_cast<float>(i) * 2}, 26 - static_cast<float>(i) * 2, 1, Rgba::Mix(GuiPalette::kEnergy, {1, 0.4f, 0.1f, 1}, static_cast<float>(i) * 0.4f));
         SA::Bolt(p, {c.x, c.y - 8}, 24, GuiPalette::kEnergy);
       }},
      {"Battleship", kResearchFrame,
       [](Painter& p) {
         DrawSprite(p, SpriteArt::Battleship, 0, 1, {46, 94}, 74);
         SA::UpArrow(p, {78, 22}, 12);
       }},
      {"Nemesis", kResearchFrame,
       [](Painter& p) {
         // One beam from three lines on the same path, wide and faint first, thin and white last,
         // so that the bright core stays on top.
         p.Line({12, 20}, {80, 76}, 7, Rgba{1, 0.15f, 0.2f, 0.45f});
         p.Line({12, 20}, {80, 76}, 3.5f, Rgba{1, 0.4f, 0.4f, 1});
         p.Line({12, 20}, {80, 76}, 1.4f, Rgba{1, 1, 1, 1});
         p.Glow({80, 76}, 20, Rgba{1, 0.5f, 0.3f, 0.9f}, 1.5f);
         p.Star({80, 76}, 8, 14, 5, 0.2f, Rgba{1, 0.95f, 0.8f, 1});
         // Drawn last so that it covers the point where the beam starts.
         p.Polygon({{14, 10}, {28, 16}, {24, 30}, {10, 26}}, Rgba{0.8f, 0.2f, 0.35f, 1});
       }},
      {"DragonSkin", kResearchFrame,
       [c](Painter& p) {
         SA::Shield(p, c, 36, Rgba{0.2f, 0.45f, 0.25f}, Rgba{0.6f, 0.85f, 0.45f});
         SA::Scales(p, {c.x, c.y + 2}, 26);
       }},
      {"BladeStorm", kResearchFrame,
       [c](Painter& p) {
         p.Glow(c, 44, Rgba{0.6f, 0.8f, 1, 0.45f}, 1.2f);
         SA::Blades(p, c, 38, 0.3f);
       }},
      {"Warrior", kResearchFrame,
       [](Painter& p) { DrawSprite(p, SpriteArt::Human, static_cast<int>(HumanKind::Warrior), 1, {50, 88}, 78); }},
      {"Repair", kResearchFrame,
       [c](Painter& p) {
         SA::Gear(p, {c.x - 12, c.y + 12}, 22, GuiPalette::kMetal);
         SA::Wrench(p, {c.x + 8, c.y - 8}, 32);
       }},
  };
}

// Works in two passes, since painting needs the positions that Layout settles: all cells are added
// first, then painted. With greyed set, the sheet holds the list twice, the coloured cells before
// the "_GS" ones and both in the same order.
void AddSheet(PackContext& pack, const std::string& name, const std::vector<Icon>& icons, bool greyed) {
  AtlasSheet sheet(1024);
  for (const Icon& icon : icons) sheet.AddCell(icon.name, kIcon, kIcon);
  if (greyed)
    for (const Icon& icon : icons) sheet.AddCell(icon.name + "_GS", kIcon, kIcon);
  Canvas& canvas = sheet.Layout();
  for (size_t i = 0; i < sheet.Count(); ++i) {
    // The modulo leads a grey cell back to its icon: with 12 upgrades, cell 13 uses icons[1]. An
    // empty list never gets here, so there is no division by zero.
    const Icon& icon = icons[i % icons.size()];
    Painter painter(canvas, sheet.Cell(i));
    DrawFrame(painter, icon.frame);
    icon.draw(painter);
    // A grey copy is painted in full colour and then converted in place, within its own rectangle
    // so that its neighbours keep their colours.
    if (i >= icons.size()) {
      const AtlasCell& cell = sheet.Cell(i);
      canvas.Greyscale(cell.x, cell.y, cell.width, cell.height);
    }
  }
  pack.Add(name, engine::pack::EntryKind::SpriteSheet, sheet.Encode());
}

}  // namespace

// A missing key falls back to the default sheet name, while a value that is not a string makes the
// JSON library throw. Research alone gets greyed copies.
void IconArtGenerator::Generate(const nlohmann::json& params, PackContext& pack) {
  AddSheet(pack, params.value("actors", std::string("ActorIcons")), ActorIcons(), false);
  AddSheet(pack, params.value("upgrades", std::string("UpgradeIcons")), UpgradeIcons(), true);
}

}  // namespace packer
