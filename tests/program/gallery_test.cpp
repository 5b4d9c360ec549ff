// The gallery run headless: its pages cover every animation set, building, effect and
// icon, and the keys turn the pages (wrapping at both ends) and Escape ends the run.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

struct GalleryRun {
  int status = -1;
  nlohmann::json summary;
};

// Runs the real program headless with the given scripted key presses.
GalleryRun Gallery(int frames, const nlohmann::json& keys) {
  // A script of this run's own: tests run side by side in separate processes.
  TempDir dir;
  std::string script = (dir / "gallery_keys.json").string();
  std::ofstream(script) << keys.dump();
  std::string command = std::string("RINGHOLD_DATA=") + RINGHOLD_DATA_DIR + " " + RINGHOLD_BINARY +
                        " --gallery --headless --frames " + std::to_string(frames) + " --input " + script + " 2>&1";
  GalleryRun run;
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    run.status = pclose(p);
  }
  size_t line = out.rfind("{\"gallery\"");
  if (line != std::string::npos) run.summary = nlohmann::json::parse(out.substr(line, out.find('\n', line) - line), nullptr, false);
  EXPECT_TRUE(run.summary.is_object()) << out;
  EXPECT_EQ(out.find("rror"), std::string::npos) << "the run logged an error:\n" << out;
  return run;
}

nlohmann::json Press(int frame, const char* key) {
  return nlohmann::json::array({{{"frame", frame}, {"key", key}, {"down", true}}, {{"frame", frame + 1}, {"key", key}, {"down", false}}});
}

TEST(GalleryProgram, PagesCoverAllTheArt) {
  GalleryRun run = Gallery(5, nlohmann::json::array());
  ASSERT_EQ(run.status, 0);
  const auto& g = run.summary["gallery"];
  // Every set of both series is on a page: 49 × 4 zombie sets + the fifth attack of the last
  // kind, and the soldier series.
  EXPECT_GT(g["setsTotal"].get<int>(), 250);
  EXPECT_EQ(g["sets"], g["setsTotal"]);
  EXPECT_EQ(g["buildings"], 12);  // every building of the building table
  EXPECT_GE(g["effects"].get<int>(), 20);
  EXPECT_GE(g["icons"].get<int>(), 50);
  EXPECT_GE(g["pages"].get<int>(), 45 + 26);  // a page per zombie kind, per soldier kind and level
  EXPECT_EQ(g["page"], 1);
  EXPECT_EQ(g["title"], "Zombie1");
  EXPECT_EQ(g["shown"], 4 * 8);  // four sets, eight headings each
}

TEST(GalleryProgram, NothingOnAnyPageReachesIntoTheTitleOrTheKeyHelp) {
  // Every page once: a figure's feet or a blast's cloud under the bands is a layout fault.
  nlohmann::json script = nlohmann::json::array();
  for (int i = 0; i < 100; ++i)
    for (auto& e : Press(2 + 3 * i, "PageDown")) script.push_back(e);
  GalleryRun run = Gallery(3 * 100 + 5, script);
  const auto& g = run.summary["gallery"];
  ASSERT_GE(g["turns"].get<int>(), g["pages"].get<int>());
  EXPECT_EQ(g["overlapping"], nlohmann::json::array()) << g["overlapping"].dump(1);
}

TEST(GalleryProgram, KeysTurnAndWrapThePagesAndEscapeQuits) {
  struct Case {
    const char* what;
    std::vector<const char*> keys;
    int page;  // 1-based; 0: the last page
  };
  const Case cases[] = {
      {"right twice", {"Right", "Right"}, 3},
      {"space then left", {"Space", "Left"}, 1},
      {"left from the first page", {"Left"}, 0},
      {"left then right", {"Left", "Right"}, 1},
      {"page down twice then page up", {"PageDown", "PageDown", "PageUp"}, 2},
  };
  for (const Case& c : cases) {
    nlohmann::json script = nlohmann::json::array();
    for (size_t i = 0; i < c.keys.size(); ++i)
      for (auto& e : Press(2 + 3 * static_cast<int>(i), c.keys[i])) script.push_back(e);
    GalleryRun run = Gallery(30, script);
    const auto& g = run.summary["gallery"];
    int want = c.page == 0 ? g["pages"].get<int>() : c.page;
    EXPECT_EQ(g["page"], want) << c.what;
    EXPECT_EQ(g["turns"], c.keys.size()) << c.what;
    EXPECT_GT(g["shown"].get<int>(), 0) << c.what << ": the page shows something";
  }
  // Escape on frame 5 of 300 ends the run there.
  GalleryRun quit = Gallery(300, Press(5, "Escape"));
  EXPECT_EQ(quit.status, 0);
  EXPECT_LT(quit.summary["gallery"]["frames"].get<int>(), 20);
}

}  // namespace
