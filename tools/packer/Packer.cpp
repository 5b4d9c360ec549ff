/*
 * Turns the source folder into pack files. The pack names are gathered first, then a pool of
 * threads takes them one by one, and for each name builds the entries, checks them and writes the
 * file. Problems are collected as text instead of ending the run, so a pack with problems is left
 * unwritten while the others still go out. Each build has its own context and template cache; the
 * workers meet at the name counter and at the error list and sprite counts, which a mutex guards.
 * Components and generators have to be registered before Run, as main does.
 */
#include "tools/packer/Packer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/FileBytes.h"
#include "engine/GameObject.h"
#include "engine/pack/SpriteSheetCodec.h"
#include "engine/pack/TreeBuilder.h"
#include "autoplay/Strategy.h"
#include "rules/BalanceTables.h"
#include "tools/packer/Generators.h"
#include "tools/packer/PawnAnimationCheck.h"
#include "tools/packer/TemplateSources.h"

namespace packer {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;
using engine::pack::EntryKind;

// The size test has to come first: the subtraction is unsigned, so a name shorter than the suffix
// would wrap round and make compare throw.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::optional<json> ReadJson(const fs::path& file, std::vector<std::string>& errors) {
  std::ifstream in(file);
  if (!in) {
    errors.push_back(file.string() + ": cannot be read");
    return std::nullopt;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // turns into an error naming the file.
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    errors.push_back(file.string() + ": not valid JSON");
    return std::nullopt;
  }
  return j;
}

std::vector<std::uint8_t> ToCbor(const json& j) { return json::to_cbor(j); }

// Builds the tree only for the problems this reports; the built object is dropped at once.
void CheckTree(const json& tree, const std::string& file, PackContext& pack) {
  std::vector<std::string> problems;
  engine::pack::TreeBuilder::Build(tree, problems);
  for (auto& p : problems) pack.errors.push_back(file + ": " + p);
}

}  // namespace

// The set merges a pack found both in the list and on disk, and hands the names back sorted.
std::vector<std::string> Packer::PackNames(const fs::path& source, std::vector<std::string>& errors) {
  std::set<std::string> names;
  if (auto list = ReadJson(source / "packs.json", errors)) {
    for (const auto& p : (*list).value("packs", json::array())) names.insert(p.get<std::string>());
    for (const auto& s : (*list).value("series", json::array())) {
      std::string prefix = s.value("prefix", std::string());
      // Both ends count: prefix "zombies/zombie" from 1 to 3 gives zombie1, zombie2 and zombie3.
      // Without "to" the end is 0, so a series starting at 1 adds nothing.
      for (int i = s.value("from", 1); i <= s.value("to", 0); ++i) names.insert(prefix + std::to_string(i));
    }
  }
  // Any folder holding asset files is a pack too.
  for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
    if (!it->is_regular_file()) continue;
    std::string file = it->path().filename().string();
    if (EndsWith(file, ".template.json") || EndsWith(file, ".templates.json") || EndsWith(file, ".scene.json") ||
        EndsWith(file, ".blob") || EndsWith(file, ".balance.json") || EndsWith(file, ".strategy.json") ||
        file == "pack.json") {
      // Forward slashes make a nested folder read like the names in packs.json, so the set sees
      // them as one. Files directly in the source folder give "." and make no pack.
      std::string pack = fs::relative(it->path().parent_path(), source).generic_string();
      if (pack != ".") names.insert(pack);
    }
  }
  return {names.begin(), names.end()};
}

PackContext Packer::BuildPack(const fs::path& source, const std::string& packName, const fs::path& fonts) {
  PackContext pack;
  pack.packName = packName;
  pack.sourceRoot = source;
  pack.fontFolder = fonts;
  fs::path folder = source / packName;
  // No error is recorded here, so Run still writes a pack file for such a name, with no entries.
  if (!fs::is_directory(folder)) return pack;  // listed but empty for now

  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the order of the entries the same from run to
  // run.
  std::sort(files.begin(), files.end());

  TemplateSources sources(source);
  for (const fs::path& path : files) {
    std::string file = path.filename().string();
    std::string shown = fs::relative(path, source.parent_path()).generic_string();
    if (EndsWith(file, ".scene.json")) {
      if (auto j = ReadJson(path, pack.errors)) {
        std::string name = file.substr(0, file.size() - std::string(".scene.json").size());
        // Only "roots" is carried over; other top-level fields of the scene file do not reach the
        // pack.
        json scene = {{"roots", json::array()}};
        for (const json& root : j->value("roots", json::array())) {
          // Expanded before the check, since a root may take most of its tree from a "base".
          json expanded = sources.Expand(root, packName, shown, pack.errors);
          CheckTree(expanded, shown, pack);
          scene["roots"].push_back(std::move(expanded));
        }
        pack.Add(name, EntryKind::Scene, ToCbor(scene));
      }
    } else if (EndsWith(file, ".blob")) {
      if (auto bytes = engine::ReadFileBytes(path)) pack.Add(file.substr(0, file.size() - 5), EntryKind::Blob, std::move(*bytes));
      else pack.errors.push_back(shown + ": cannot be read");
    } else if (EndsWith(file, ".balance.json")) {
      // Balance tables: checked entry by entry as the game reads them, stored as CBOR.
      if (auto j = ReadJson(path, pack.errors)) {
        std::vector<std::string> problems;
        // Parsing serves as the check here: the entry keeps the file's own JSON, and tables that
        // fail are not added.
        if (BalanceTables::FromJson(*j, problems))
          pack.Add(file.substr(0, file.size() - std::string(".balance.json").size()), EntryKind::Blob, ToCbor(*j));
        for (const std::string& p : problems) pack.errors.push_back(shown + ": " + p);
      }
    } else if (EndsWith(file, ".strategy.json")) {
      // The autoplayer's strategies: checked entry by entry, their templates against the
      // shop's catalogue in the balance tables, stored as CBOR under the strategy's name.
      if (auto j = ReadJson(path, pack.errors)) {
        std::vector<std::string> problems;
        std::optional<BalanceTables> tables;
        std::vector<std::string> ignored;
        // Errors of this read are dropped because the file makes "rules" a pack of its own, and
        // building that one reports them. If the tables cannot be had, the strategy is checked
        // with a null pointer in their place.
        if (auto balance = ReadJson(source / "rules" / "GameDatas.balance.json", ignored))
          tables = BalanceTables::FromJson(*balance, ignored);
        if (Strategy::FromJson(*j, tables ? &*tables : nullptr, problems))
          pack.Add(file.substr(0, file.size() - std::string(".strategy.json").size()), EntryKind::Blob, ToCbor(*j));
        for (const std::string& p : problems) pack.errors.push_back(shown + ": " + p);
      }
    } else if (file == "pack.json") {
      if (auto j = ReadJson(path, pack.errors)) {
        for (const json& g : j->value("generate", json::array())) {
          std::string name = g.value("generator", std::string());
          // A generator gets its whole "generate" entry as parameters and adds assets and errors
          // straight to the pack. An unknown name is recorded and the next entry still runs.
          const Generator* fn = Generators::Instance().Find(name);
          if (!fn) {
            pack.errors.push_back(shown + ": unknown generator \"" + name + "\"");
            continue;
          }
          (*fn)(g, pack);
        }
      }
    }
  }

  // Template files match no branch of the loop above; they come in here. Expand may read further
  // packs into the cache during this loop, which leaves the map being walked in place because
  // std::map does not move its elements.
  for (auto& [name, entry] : sources.Of(packName, pack.errors)) {
    json tree = sources.Expand(entry.tree, packName, entry.file, pack.errors);
    std::vector<std::string> problems;
    // The animation check needs a built object, so it is skipped when the build gives none. What
    // gets stored is the expanded tree.
    if (std::unique_ptr<engine::GameObject> built = engine::pack::TreeBuilder::Build(tree, problems))
      PawnAnimationCheck::Check(*built, name, problems);
    for (auto& p : problems) pack.errors.push_back(entry.file + ": " + p);
    pack.Add(name, EntryKind::Template, ToCbor(tree));
  }
  return pack;
}

bool Packer::Run(const PackerOptions& given) {
  PackerOptions options = given;
  // A bare relative folder name has an empty parent path, which would leave BuildPack no base for
  // the file names in its messages.
  options.source = fs::absolute(options.source);
  std::vector<std::string> errors;
  std::vector<std::string> names = PackNames(options.source, errors);
  std::mutex lock;
  std::atomic<size_t> next{0};
  // Sprites made per group of packs ("zombies", "soldiers", ...), to state what was drawn.
  std::map<std::string, std::pair<size_t, size_t>> spriteCounts;  // group -> sprites, sheets
  // hardware_concurrency may return 0 when the count is unknown, so at least one thread is asked
  // for.
  unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  auto work = [&] {
    // Each index goes to exactly one worker. With 3 names and 2 threads, 0, 1 and 2 are built,
    // then the workers draw 3 and 4 and stop.
    for (size_t i = next++; i < names.size(); i = next++) {
      PackContext pack = BuildPack(options.source, names[i], options.fonts);
      size_t sprites = 0, sheets = 0;
      // Counted before the write below, which moves the entries away. A sheet that fails to decode
      // still counts as a sheet but adds no sprites.
      for (const auto& entry : pack.entries) {
        if (entry.kind != EntryKind::SpriteSheet) continue;
        std::string ignored;
        if (auto list = engine::pack::SpriteSheetCodec::Decode(entry.data, ignored)) sprites += list->size();
        ++sheets;
      }
      std::string writeError;
      bool written = pack.errors.empty() &&
                     engine::pack::PackFile::Write(options.out / names[i], std::move(pack.entries), writeError);
      // Taken only now, so that building and writing run in parallel and just the merging of
      // results waits.
      std::lock_guard<std::mutex> guard(lock);
      if (sheets > 0) {
        // The group is the part before the first slash: "zombies/zombie5" counts under "zombies".
        // Without a slash, find gives npos and substr keeps the whole name.
        auto& count = spriteCounts[names[i].substr(0, names[i].find('/'))];
        count.first += sprites;
        count.second += sheets;
      }
      errors.insert(errors.end(), pack.errors.begin(), pack.errors.end());
      // A pack with errors of its own was never written, so there is a write error to add only
      // when it had none.
      if (pack.errors.empty() && !written) errors.push_back(writeError);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min<size_t>(threads, names.size()); ++t) pool.emplace_back(work);
  // After the joins the results can be read without the lock.
  for (auto& t : pool) t.join();
  // Workers finish in varying order; sorting makes the printed list repeatable.
  std::sort(errors.begin(), errors.end());
  for (const auto& [group, count] : spriteCounts)
    std::printf("packer: %s: %zu sprites in %zu sheets\n", group.c_str(), count.first, count.second);
  for (const std::string& e : errors) std::fprintf(stderr, "packer: %s\n", e.c_str());
  return errors.empty();
}

}  // namespace packer
