/*
 * Works out the gallery's page list by loading asset packs and cutting what they hold into
 * page-sized groups. Build runs four builders that append to one shared vector, so the order of
 * its calls is the viewing order. The animation builder takes its keys from SetKeys, which reads
 * sprite names off the sheets and keeps the combinations the SpriteManager can find; the effect
 * builder measures each effect with EffectExtent to decide whether it can share a page. The
 * building, effect and icon builders add nothing when their pack does not load, and the later ones
 * still run.
 */
#include "app/GalleryPages.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/AssetPacks.h"
#include "engine/GameObject.h"
#include "engine/ParticleSampler.h"
#include "engine/ParticleSystem.h"
#include "engine/Debug.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "presentation/SpriteFrames.h"
#include "presentation/SpriteManager.h"

namespace {

// The two sprite series: pack n is prefix + n, its sheet sheetPrefix + n (the first soldier
// sheet is spelled "Soldier1").
struct Series {
  const char* pack;
  const char* sheet;
  const char* firstSheet;
};
constexpr Series kSeries[] = {{"zombies/zombie", "Zombie", "Zombie1"}, {"soldiers/soldier", "soldier", "Soldier1"}};

// The empty check matters because all_of is true for an empty range; without it a name ending in
// '_' would pass as numbered.
bool IsNumber(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

// "Zombie3_Run_4_7" -> "Zombie3_Run", "Warrior_Skill_S5" -> "Warrior_Skill"; other sprites
// of the sheets (panel tabs, the nuclear button) belong to no set.
std::string SetOfSprite(const std::string& name) {
  size_t last = name.rfind('_');
  if (last == std::string::npos) return {};
  std::string tail = name.substr(last + 1);
  // The 'S' form carries one trailing field, so only that is cut; the plain form below needs two
  // numeric fields, heading then frame.
  if (tail.size() > 1 && tail[0] == 'S' && IsNumber(tail.substr(1))) return name.substr(0, last);
  if (!IsNumber(tail)) return {};
  // For a name whose only '_' is its first character, last - 1 wraps to npos and the search finds
  // position 0 again; the dir == 0 test turns that away before the substr length is worked out.
  size_t dir = name.rfind('_', last - 1);
  if (dir == std::string::npos || dir == 0 || !IsNumber(name.substr(dir + 1, last - dir - 1))) return {};
  return name.substr(0, dir);
}

// The kind a set belongs to: the key up to its first '_' ("Gunner2_Attack" -> "Gunner2").
std::string KindOf(const std::string& key) { return key.substr(0, key.find('_')); }

void Split(std::vector<GalleryPage>& pages, GalleryPage::Kind kind, const std::string& title,
           const std::vector<std::string>& items, size_t perPage) {
  // Rounds up: 7 items at 3 a page give (7 + 2) / 3 = 3 pages holding 3, 3 and 1. An empty list
  // gives no page at all.
  size_t count = (items.size() + perPage - 1) / perPage;
  for (size_t p = 0; p < count; ++p) {
    GalleryPage page;
    page.kind = kind;
    page.title = count > 1 ? title + " " + std::to_string(p + 1) + "/" + std::to_string(count) : title;
    auto first = items.begin() + static_cast<std::ptrdiff_t>(p * perPage);
    page.items.assign(first, first + static_cast<std::ptrdiff_t>(std::min(perPage, items.size() - p * perPage)));
    pages.push_back(std::move(page));
  }
}

void AnimationPages(std::vector<GalleryPage>& pages, const SpriteManager& sprites) {
  std::vector<std::string> keys = GalleryPages::SetKeys(sprites);
  // Kinds in series order, each with its sets; small kinds share a page.
  std::vector<std::pair<std::string, std::vector<std::string>>> kinds;
  for (const std::string& key : keys) {
    std::string kind = KindOf(key);
    // Comparing with the last kind alone is enough because SetKeys returns all the sets of one
    // kind in a row.
    if (kinds.empty() || kinds.back().first != kind) kinds.push_back({kind, {}});
    kinds.back().second.push_back(key);
  }
  GalleryPage page;
  auto flush = [&] {
    if (!page.items.empty()) pages.push_back(std::move(page));
    page = {};
  };
  for (auto& [kind, sets] : kinds) {
    // A kind is never started on a page it cannot finish: with 3 sets placed, a kind of 3 more
    // would make 6, over the limit of 5, so the page is closed first. A kind too big for any page
    // also passes this test, so the open page goes out before its split pages and the order holds.
    if (page.items.size() + sets.size() > GalleryPages::kRowsPerPage) flush();
    if (sets.size() > GalleryPages::kRowsPerPage) {
      Split(pages, GalleryPage::Kind::Animations, kind, sets, GalleryPages::kRowsPerPage);
      continue;
    }
    page.title += (page.title.empty() ? "" : " \xC2\xB7 ") + kind;
    page.items.insert(page.items.end(), sets.begin(), sets.end());
  }
  flush();
}

void BuildingPages(std::vector<GalleryPage>& pages) {
  if (!engine::AssetPacks::LoadPackNow("gallery")) return;
  Split(pages, GalleryPage::Kind::Buildings, "Buildings", engine::AssetPacks::AssetNames("gallery"),
        GalleryPages::kBuildingsPerPage);
}

// Whether an effect fits the room it has on a shared page (its label takes some of it).
bool FitsSharedCell(const GalleryPages::Extent& e) {
  // The effect's origin is taken as the middle of the cell, so the longer side counts twice. The
  // limit is 4.2 * 0.95 = 3.99 across: an effect reaching 0.5 left and 2.1 right needs 4.2 and
  // does not fit, though it is only 2.6 wide.
  return std::max(e.left, e.right) * 2 <= GalleryPages::kEffectCellWidth * 0.95f &&
         e.Height() <= GalleryPages::kEffectCellHeight - 0.5f;
}

void EffectPages(std::vector<GalleryPage>& pages) {
  if (!engine::AssetPacks::LoadPackNow("effects")) return;
  // Effects that fit share pages; each larger one (a nuclear blast) has a page of its own,
  // framed to its whole reach.
  std::vector<std::vector<std::string>> groups(1);
  // The last group is always the shared page still being filled. A new one is opened only when an
  // effect needs it, so a full group is not followed by an empty one.
  for (const std::string& name : engine::AssetPacks::AssetNames("effects")) {
    const engine::GameObject* effect = engine::AssetPacks::LoadAsset("effects", name);
    if (!effect || !effect->GetComponent<GameEffect>()) continue;
    if (FitsSharedCell(GalleryPages::EffectExtent(*effect))) {
      if (groups.back().size() == GalleryPages::kEffectsPerPage) groups.emplace_back();
      groups.back().push_back(name);
    } else {
      // Goes in before the open group, so that later small effects still find the shared page at
      // the back.
      groups.insert(groups.end() - 1, {name});
    }
  }
  // The open group is empty only when no effect fitted a shared page; left in, it would become a
  // blank page and raise the total in the titles.
  if (groups.back().empty()) groups.pop_back();
  for (size_t p = 0; p < groups.size(); ++p) {
    GalleryPage page;
    page.kind = GalleryPage::Kind::Effects;
    page.title = groups.size() > 1 ? "Effects " + std::to_string(p + 1) + "/" + std::to_string(groups.size()) : "Effects";
    page.items = std::move(groups[p]);
    pages.push_back(std::move(page));
  }
}

void IconPages(std::vector<GalleryPage>& pages) {
  if (!engine::AssetPacks::LoadPackNow("gui")) return;
  for (const char* sheet : {"ActorIcons", "UpgradeIcons"}) {
    const auto* icons = engine::AssetPacks::LoadSpriteSheet("gui", sheet);
    if (!icons) {
      engine::Debug::LogError(std::string("Gallery: the icon sheet \"") + sheet + "\" is missing");
      continue;
    }
    GalleryPage page;
    page.kind = GalleryPage::Kind::Icons;
    page.title = std::string(sheet == std::string("ActorIcons") ? "Actor icons" : "Research icons");
    // The sheet name is kept in front of the sprite name because the item is a plain string and
    // must still tell which sheet to look in.
    for (const auto& s : *icons) page.items.push_back(std::string(sheet) + "/" + s.name);
    if (!page.items.empty()) pages.push_back(std::move(page));
  }
}

}  // namespace

std::vector<std::string> GalleryPages::SetKeys(const SpriteManager& sprites) {
  // Kinds in the order their first sprite comes; a kind's sets in viewing order. Sets that
  // are made from others (a machine's idle look, a turret's firing) are found by name.
  std::vector<std::string> kinds;
  std::set<std::string> seen;
  std::set<std::string> anims;
  for (const Series& s : kSeries) {
    for (int n = 1;; ++n) {
      std::string pack = s.pack + std::to_string(n);
      // The series ends at the first number without a pack, so pack numbers must run from 1
      // without gaps. A pack that is there but lacks its sheet is only skipped.
      if (!std::filesystem::exists(engine::AssetPacks::Folder() / pack)) break;
      if (!engine::AssetPacks::LoadPackNow(pack)) break;
      const auto* sheet = engine::AssetPacks::LoadSpriteSheet(pack, n == 1 ? s.firstSheet : s.sheet + std::to_string(n));
      if (!sheet) continue;
      for (const engine::Sprite& sprite : *sheet) {
        std::string key = SetOfSprite(sprite.name);
        if (key.empty()) continue;
        std::string kind = KindOf(key);
        if (seen.insert(kind).second) kinds.push_back(kind);
        // Collects animation names across all kinds, so a name seen in one kind's sprites is tried
        // on every other kind below.
        if (key.size() > kind.size()) anims.insert(key.substr(kind.size() + 1));
      }
    }
  }
  // Standing and moving first, then fighting, then falling.
  static const std::vector<std::string> order{"Idle", "Run", "Attack", "AttackA", "Skill", "Death"};
  // The empty name stands for a set whose key is the kind alone. Names outside the fixed order
  // follow it alphabetically, as the std::set yields them.
  std::vector<std::string> names{""};
  for (const std::string& a : order)
    if (anims.count(a)) names.push_back(a);
  for (const std::string& a : anims)
    if (std::find(order.begin(), order.end(), a) == order.end()) names.push_back(a);

  std::vector<std::string> keys;
  for (const std::string& kind : kinds)
    for (const std::string& a : names) {
      std::string key = a.empty() ? kind : kind + "_" + a;
      if (sprites.FindSprites(key)) keys.push_back(key);
    }
  // Checks the guesswork above: a set whose animation name occurs in no sheet would otherwise be
  // dropped silently. The min keeps the unsigned subtraction from wrapping.
  if (keys.size() != sprites.SetCount())
    engine::Debug::LogError("Gallery: " + std::to_string(sprites.SetCount() - std::min(keys.size(), sprites.SetCount())) +
                            " animation sets are on no page");
  return keys;
}

GalleryPages::Extent GalleryPages::EffectExtent(const engine::GameObject& effect) {
  constexpr float kGroundToScreen = 0.70710678f;  // height and depth both shrink by cos 45°
  Extent e;
  auto take = [&e](engine::Vector3 p, float half) {
    float x = p.x, up = (p.y + p.z) * kGroundToScreen;
    // Each side is the distance from the origin to the sprite's edge and starts at 0, so it never
    // goes negative: x = 1 with half = 0.5 gives right 1.5 and leaves left at 0.
    e.left = std::max(e.left, half - x);
    e.right = std::max(e.right, x + half);
    e.down = std::max(e.down, half - up);
    e.up = std::max(e.up, up + half);
  };
  // Half a second is the least time sampled, also for an effect without a GameEffect.
  float life = 0.5f;
  if (const auto* g = effect.GetComponent<GameEffect>()) life = std::max(life, g->LifeTime);
  std::vector<engine::ParticleSystem*> systems;
  effect.GetComponentsInChildren(systems, true);
  std::vector<engine::Particle> particles;
  for (const engine::ParticleSystem* system : systems) {
    engine::Vector3 at = system->gameObject()->transform().localPosition;
    // The reach is the union over samples 0.1 s apart; a peak between two samples is not seen.
    for (float age = 0; age <= life; age += 0.1f) {
      particles.clear();
      engine::ParticleSampler::Sample(*system, age, particles);
      for (const engine::Particle& p : particles)
        if (p.color.a > 0.3f) take(at + p.position, p.size / 2);
    }
  }
  std::vector<SpriteFrames*> looks;
  effect.GetComponentsInChildren(looks, true);
  for (const SpriteFrames* look : looks)
    if (look->worldSize > 0) take(look->gameObject()->transform().localPosition, look->worldSize / 2);
  return e;
}

std::vector<GalleryPage> GalleryPages::Build(const SpriteManager& sprites) {
  std::vector<GalleryPage> pages;
  AnimationPages(pages, sprites);
  BuildingPages(pages);
  EffectPages(pages);
  IconPages(pages);
  return pages;
}
