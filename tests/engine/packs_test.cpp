/*
 * Covers asset packs from both ends: reading them through AssetPacks and building them with the
 * packer program. The PacksTest fixture writes a pack with one entry of each kind into a temporary
 * folder, and its tests load that pack, compare the contents, and feed damaged copies to the
 * loader. The Packer tests write small source folders, run the packer as a separate process, and
 * judge it by its status, its printed messages and the files it leaves. AssetPacks keeps its state
 * between calls, so it is reset, pointed at a folder and initialized before loading, and reset
 * again afterwards.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/AssetPacks.h"
#include "engine/ComponentRegistry.h"
#include "engine/pack/PackFile.h"
#include "engine/pack/SpriteSheetCodec.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// The fields cover the different shapes a template can write: numbers, text, a vector, a list, a
// reference to an object and a reference to a component on another object.
class Marker : public engine::ComponentT<Marker> {
 public:
  int hp = 0;
  float speed = 0;
  std::string label;
  engine::Vector3 offset;
  std::vector<int> levels;
  engine::GameObject* muzzle = nullptr;
  Marker* other = nullptr;
};

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

class PacksTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    engine::ComponentRegistry::Instance()
        .Register<Marker>("Marker")
        .Field("hp", &Marker::hp)
        .Field("speed", &Marker::speed)
        .Field("label", &Marker::label)
        .Field("offset", &Marker::offset)
        .Field("levels", &Marker::levels)
        .Field("muzzle", &Marker::muzzle)
        .Field("other", &Marker::other);
    // Reset comes first so that nothing an earlier test loaded is still there, and the folder is
    // set before Initialize.
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder(dir.path().string());
    engine::AssetPacks::Initialize();
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    engine::Debug::SetEcho(false, true);
    EngineTest::TearDown();
  }

  // Writes one pack file holding a template, a scene, a sprite sheet, a sound, a font and a blob.
  // The template's references are paths from its root: "Body/Muzzle" names an object, while "Body"
  // with a component name means the Marker on that child, told apart from the root's by its hp of
  // 7.
  void WritePack(const std::string& name) {
    nlohmann::json tree = {
        {"name", "S_Unit"},
        {"components", {{{"type", "Marker"},
                         {"fields",
                          {{"hp", 40},
                           {"speed", 1.5},
                           {"label", "unit"},
                           {"offset", {0, 1, 2}},
                           {"levels", {1, 2, 3}},
                           {"muzzle", {{"ref", "Body/Muzzle"}}},
                           {"other", {{"ref", "Body"}, {"component", "Marker"}}}}}}}},
        {"children",
         {{{"name", "Body"},
           {"position", {0, 0.5, 0}},
           {"components", {{{"type", "Marker"}, {"fields", {{"hp", 7}}}}}},
           {"children", {{{"name", "Muzzle"}}}}}}}};
    nlohmann::json scene = {{"roots", {{{"name", "Game"}}, {{"name", "Ground"}, {"layer", 11}}}}};
    engine::pack::SheetSource sheet;
    sheet.width = 2;
    sheet.height = 1;
    // Two pixels of four bytes each, red then green. The sprites cut them apart by their x of 0
    // and 1.
    sheet.rgba = {255, 0, 0, 255, 0, 255, 0, 255};
    sheet.sprites = {{"Red", nullptr, {0, 0, 1, 1}}, {"Green", nullptr, {1, 0, 1, 1}}};
    std::vector<engine::pack::Entry> entries = {
        {"S_Unit", engine::pack::EntryKind::Template, nlohmann::json::to_cbor(tree)},
        {"WorldScene", engine::pack::EntryKind::Scene, nlohmann::json::to_cbor(scene)},
        {"Units", engine::pack::EntryKind::SpriteSheet, engine::pack::SpriteSheetCodec::Encode(sheet)},
        {"Shot", engine::pack::EntryKind::Sound, Bytes("RIFF....WAVE")},
        {"Face", engine::pack::EntryKind::Font, Bytes("font bytes")},
        {"Notes", engine::pack::EntryKind::Blob, Bytes("hello")},
    };
    std::string error;
    // ASSERT_TRUE leaves only this function when it fails. The calling test carries on and then
    // fails at its first load.
    ASSERT_TRUE(engine::pack::PackFile::Write(dir / name, entries, error)) << error;
  }

  TempDir dir;
};

}  // namespace

TEST_F(PacksTest, EveryAssetKindRoundTripsAndNamesIgnoreCase) {
  WritePack("units");
  // The file on disk is named "units", so this load also proves that pack names ignore case.
  ASSERT_TRUE(engine::AssetPacks::LoadPackNow("UNITS"));
  EXPECT_TRUE(engine::AssetPacks::LoadPackNow("units"));  // again: at once

  const engine::GameObject* t = engine::AssetPacks::LoadAsset("Units", "s_unit");
  ASSERT_NE(t, nullptr);
  auto* m = t->GetComponent<Marker>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->hp, 40);
  EXPECT_FLOAT_EQ(m->speed, 1.5f);
  EXPECT_EQ(m->label, "unit");
  EXPECT_EQ(m->offset, engine::Vector3(0, 1, 2));
  EXPECT_EQ(m->levels, (std::vector<int>{1, 2, 3}));
  ASSERT_NE(m->muzzle, nullptr);
  EXPECT_EQ(m->muzzle->name, "Muzzle");
  ASSERT_NE(m->other, nullptr);
  EXPECT_EQ(m->other->hp, 7);
  // The typed form gives the component on the template's root, the very one found above and not a
  // copy.
  EXPECT_EQ(engine::AssetPacks::LoadAsset<Marker>("units", "S_UNIT"), m);

  // A copy points at its own parts.
  engine::GameObject* copy = rt().Instantiate(*t);
  auto* cm = copy->GetComponent<Marker>();
  EXPECT_EQ(cm->muzzle, copy->transform().Find("Body/Muzzle")->gameObject());

  auto* sprites = engine::AssetPacks::LoadSpriteSheet("units", "UNITS");
  ASSERT_NE(sprites, nullptr);
  ASSERT_EQ(sprites->size(), 2u);
  EXPECT_EQ((*sprites)[0].name, "Red");
  // At four bytes a pixel, byte 5 is the green channel of the second pixel. The texture behind a
  // sprite is therefore the whole sheet, not just the part cut out.
  EXPECT_EQ((*sprites)[1].texture->Pixels()[5], 255);
  // Compares addresses: a single sprite is an element of the loaded sheet's own list, so the two
  // lookups share it.
  EXPECT_EQ(engine::AssetPacks::LoadSprite("units", "units", "green"), &(*sprites)[1]);
  EXPECT_EQ(engine::AssetPacks::LoadSprite("units", "units", "blue"), nullptr);

  EXPECT_EQ(*engine::AssetPacks::LoadBytes("units", "notes"), Bytes("hello"));
  EXPECT_EQ(*engine::AssetPacks::LoadBytes("units", "FACE"), Bytes("font bytes"));
  EXPECT_NE(engine::AssetPacks::LoadBytes("units", "shot"), nullptr);
  EXPECT_EQ(engine::AssetPacks::LoadAsset("units", "missing"), nullptr);

  auto request = engine::AssetPacks::LoadAssetAsync("units", "S_Unit");
  // The pack is already loaded, so the request is complete as soon as it is returned and no frame
  // has to pass.
  EXPECT_TRUE(request->isDone);
  EXPECT_EQ(request->asset, t);
}

TEST_F(PacksTest, LoadingASceneReplacesTheCurrentOne) {
  WritePack("scenes");
  ASSERT_TRUE(engine::AssetPacks::LoadPackNow("scenes"));
  auto* survivor = engine::GameObject::Create("Engine");
  rt().DontDestroyOnLoad(survivor);
  engine::GameObject::Create("Old");
  auto op = engine::AssetPacks::LoadScene("scenes", "worldscene");
  EXPECT_TRUE(op->isDone);
  std::vector<std::string> names;
  for (auto& r : rt().Roots()) names.push_back(r->name);
  // The marked object stays in front, "Old" is gone, and the scene's roots follow in the order
  // they were written.
  EXPECT_EQ(names, (std::vector<std::string>{"Engine", "Game", "Ground"}));
  EXPECT_EQ(rt().Find("Ground")->layer, 11);
}

TEST_F(PacksTest, MissingTruncatedAndDamagedPacksAreRefusedWithTheirName) {
  WritePack("good");
  std::ifstream in(dir / "good", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each bad file is made from the good one by a single kind of damage. This one loses its last 7
  // bytes, and the next keeps its length but has one bit changed near the end.
  std::ofstream(dir / "truncated", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() - 7));
  std::vector<char> flipped = bytes;
  flipped[flipped.size() - 3] ^= 0x20;
  std::ofstream(dir / "flipped", std::ios::binary).write(flipped.data(), static_cast<std::streamsize>(flipped.size()));
  std::ofstream(dir / "garbage", std::ios::binary) << "not a pack at all";
  std::vector<char> hugeCount = bytes;
  hugeCount[8] = hugeCount[9] = hugeCount[10] = static_cast<char>(0xff);
  std::ofstream(dir / "huge", std::ios::binary).write(hugeCount.data(), static_cast<std::streamsize>(hugeCount.size()));

  for (const char* name : {"missing", "truncated", "flipped", "garbage", "huge"}) {
    // Cleared for each name, so the quoted name found below can only come from this load's own
    // message.
    engine::Debug::ClearCapture();
    EXPECT_FALSE(engine::AssetPacks::LoadPackNow(name)) << name;
    EXPECT_TRUE(engine::Debug::Contains(std::string("\"") + name + "\"")) << name;
    EXPECT_EQ(engine::AssetPacks::LoadAsset(name, "S_Unit"), nullptr);
  }
  // The untouched file still loads, which shows that the refusals came from the damage and that
  // failed loads do not block a later one.
  EXPECT_TRUE(engine::AssetPacks::LoadPackNow("good"));
}

namespace {

// Runs the packer on a source folder; its exit status and everything it printed.
std::pair<int, std::string> RunPacker(const TempDir& src, const TempDir& out) {
  // Error output is folded into standard output, because popen reads only the latter and the tests
  // search the messages.
  std::string cmd = std::string(RINGHOLD_PACKER) + " --source " + src.path().string() + " --out " + out.path().string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string text;
  if (!p) return {-1, text};
  char buf[512];
  while (fgets(buf, sizeof buf, p)) text += buf;
  // This is the wait status from pclose, not the bare exit code. Zero still means a normal exit
  // with code 0, so callers compare it only with zero.
  return {pclose(p), text};
}

// A soldier template with the given highest level and its animations as (level, name).
std::string SoldierTemplate(const std::string& name, int maxLevel, const std::vector<std::pair<int, std::string>>& anims) {
  // Each animation begins with a comma because it follows the controller in the same component
  // list, so an empty list still gives valid JSON. The pair (1, "Idle") gets the set name
  // "Infantry1_Idle".
  std::string list;
  for (const auto& [level, anim] : anims)
    list += R"(, {"type": "SAnimation", "fields": {"animName": ")" + anim + R"(", "animSetName": "Infantry)" +
            std::to_string(level) + "_" + anim + R"(", "level": )" + std::to_string(level) + "}}";
  return R"({"name": ")" + name + R"(", "components": [{"type": "Soldier", "fields": {"maxLevel": )" +
         std::to_string(maxLevel) + R"(, "sAnimator": {"ref": "Anim", "component": "SAnimationController"}}}],
      "children": [{"name": "Anim", "components": [{"type": "SAnimationController"})" + list + "]}]}";
}

}  // namespace

TEST(Packer, RefusesUnknownTypesAndFieldsNamingTheFileAndField) {
  TempDir src;
  src.Write("packs.json", R"({"packs": ["empty"]})");
  src.Write("units/S_Bad.template.json",
            R"({"name": "S_Bad", "components": [{"type": "NoSuchType"}, {"type": "GameController", "fields": {"nope": 1}}]})");
  TempDir out;
  auto [status, text] = RunPacker(src, out);
  EXPECT_NE(status, 0);
  // A single run has to name the file, the unknown type and the unknown field, so the packer must
  // not stop at its first error.
  EXPECT_NE(text.find("S_Bad.template.json"), std::string::npos) << text;
  EXPECT_NE(text.find("NoSuchType"), std::string::npos) << text;
  EXPECT_NE(text.find("\"nope\""), std::string::npos) << text;
}

TEST(Packer, RefusesBalanceTablesNamingTheFileAndEntry) {
  TempDir src;
  src.Write("packs.json", R"({"packs": ["rules"]})");
  src.Write("rules/GameDatas.balance.json", R"({"wallHp": [5000, "ten thousand", 15000]})");
  TempDir out;
  std::string cmd = std::string(RINGHOLD_PACKER) + " --source " + src.path().string() + " --out " +
                    out.path().string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string text;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) text += buf;
  EXPECT_NE(pclose(p), 0);
  // Entries count from zero, so "wallHp[1]" is the second one, the text among numbers. The missing
  // table is reported in the same run.
  EXPECT_NE(text.find("GameDatas.balance.json: \"wallHp[1]\": expected a whole number"), std::string::npos) << text;
  EXPECT_NE(text.find("GameDatas.balance.json: \"research\": missing"), std::string::npos) << text;
  // A refused source leaves no pack behind under its name.
  EXPECT_FALSE(std::filesystem::exists(out.path() / "rules"));
}

TEST(Packer, SameInputGivesTheSameBytes) {
  TempDir src;
  // The series runs from 1 to 3 with both ends included. It yields z/z1, z/z2 and z/z3 although no
  // source folder exists for them.
  src.Write("packs.json", R"({"packs": ["a"], "series": [{"prefix": "z/z", "from": 1, "to": 3}]})");
  src.Write("a/One.template.json", R"({"name": "One", "children": [{"name": "Two"}]})");
  src.Write("a/Base.templates.json",
            R"({"templates": [{"name": "B", "layer": 3}, {"name": "D", "base": "B", "position": [1, 2, 3]}]})");
  // "a:D" means template D of pack a, which itself starts from B, so the layer of 3 has to pass
  // through two steps to reach the scene object.
  src.Write("s/World.scene.json", R"({"roots": [{"name": "Game", "children": [{"name": "Base", "base": "a:D"}]}]})");
  TempDir out1, out2;
  for (auto* o : {&out1, &out2}) {
    std::string cmd = std::string(RINGHOLD_PACKER) + " --source " + src.path().string() + " --out " + o->path().string();
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(read(out1 / "a"), read(out2 / "a"));
  for (const char* name : {"z/z1", "z/z2", "z/z3"}) EXPECT_TRUE(std::filesystem::exists(out1 / name)) << name;
  // The derived template took its base's layer.
  engine::AssetPacks::Reset();
  engine::AssetPacks::SetFolder(out1.path().string());
  engine::AssetPacks::Initialize();
  ASSERT_TRUE(engine::AssetPacks::LoadPackNow("a"));
  const engine::GameObject* d = engine::AssetPacks::LoadAsset("a", "D");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->layer, 3);
  EXPECT_EQ(d->transform().localPosition, engine::Vector3(1, 2, 3));
  // A scene object may start from a template of another pack.
  ASSERT_TRUE(engine::AssetPacks::LoadPackNow("s"));
  engine::AssetPacks::LoadScene("s", "World");
  engine::GameObject* base = engine::Runtime::Get().Find("Base");
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->layer, 3);
  // This test has no fixture to clean up after it, so it resets the packs and then the runtime by
  // hand, the same order as in PacksTest.
  engine::AssetPacks::Reset();
  engine::Runtime::Reset();
}

TEST(Packer, RefusesAPawnLackingAnAnimationOfALevelItCanReach) {
  TempDir src;
  src.Write("packs.json", R"({"packs": []})");
  // Two levels, but the second has no attack.
  src.Write("units/S_Short.template.json", SoldierTemplate("S_Short", 2, {{1, "Idle"}, {1, "Attack"}, {2, "Idle"}}));
  TempDir out;
  auto [status, text] = RunPacker(src, out);
  EXPECT_NE(status, 0);
  EXPECT_NE(text.find("S_Short.template.json"), std::string::npos) << text;
  EXPECT_NE(text.find("\"S_Short\" reaches level 2 but has no \"Attack\" animation"), std::string::npos) << text;
  // Level 1 has both animations, so a complaint about it would mean that the check mixes up
  // levels.
  EXPECT_EQ(text.find("level 1 but"), std::string::npos) << text;
}

TEST(Packer, AcceptsPawnsWithEveryLevelTheyReach) {
  TempDir src;
  src.Write("packs.json", R"({"packs": []})");
  // Level 2 is never reached, so its missing attack does not matter.
  src.Write("units/S_One.template.json", SoldierTemplate("S_One", 1, {{1, "Idle"}, {1, "Attack"}, {2, "Idle"}}));
  // The counterpart reaches level 2 and has both animations there. The two soldiers share one run,
  // so a complaint about either fails the test.
  src.Write("units/S_Two.template.json",
            SoldierTemplate("S_Two", 2, {{1, "Idle"}, {1, "Attack"}, {2, "Idle"}, {2, "Attack"}}));
  TempDir out;
  auto [status, text] = RunPacker(src, out);
  EXPECT_EQ(status, 0) << text;
}
