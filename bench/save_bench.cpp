// Save and load of a 5,000-actor game: our writer and reader against Mono's BinaryFormatter on
// the same data in the same run. Prints the times, the ratios (the aim is ours at least 5x
// faster both ways) and the file sizes, which must be equal. Then the save list read at boot,
// with 100,000 and 200,000 names: its time must grow with the number of names, not its square.
//
//   save_bench [PATH_TO_Ringhold.exe] [ITERATIONS]
// The Mono helper is built by tests/mono (target nrbf_mono_check); by default it is looked
// for in this build folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFile.h"
#include "campaign/SaveFormat.h"

namespace {

using Clock = std::chrono::steady_clock;

GameSaveSystem::SaveData BigGame() {
  static const char* names[] = {"Marine", "Tank", "Wall", "Supply Depot", "TurretT1+", "Goliath", "Medic", "S_Zombie_7"};
  GameSaveSystem::SaveData d;
  d.Kill = 4321;
  d.Energy = 2500;
  d.Metal = 10000;
  d.timer = 37.5f;
  for (int i = 1; i <= 49; ++i) d.zombieIndexs.push_back(i);
  for (int i = 0; i < 5000; ++i)
    d.actorInfos.push_back({names[i % 8], i % 4, (i * 7) % 1000, 1 + (i * 13) % 500, (i % 100 - 50) * 0.5f,
                            (i / 100 - 25) * 0.5f});
  return d;
}

template <class F>
double MedianMs(int iterations, F&& run) {
  std::vector<double> times;
  for (int i = 0; i < iterations + 2; ++i) {  // two warm-up runs
    auto start = Clock::now();
    run();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (i >= 2) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// "key value" lines from the Mono helper.
std::map<std::string, double> RunMono(const std::filesystem::path& assembly, const std::filesystem::path& file,
                                      int iterations) {
  std::map<std::string, double> values;
  std::string command = "mono '" + assembly.string() + "' bench '" + file.string() + "' " + std::to_string(iterations);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return values;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    std::istringstream in(line);
    std::string key;
    double value = 0;
    if (in >> key >> value) values[key] = value;
  }
  if (pclose(pipe) != 0) values.clear();
  return values;
}

// Milliseconds of reading a save list of that many names at boot.
double ListReadMs(const SaveFormat& format, std::size_t count) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ringhold-save-bench-list";
  std::filesystem::create_directories(folder);
  engine::Application::SetPersistentDataPath(folder);
  GameSaveSystem::SaveList list;
  for (std::size_t i = 0; i < count; ++i) list.names.push_back("Game " + std::to_string(i));
  std::string error;
  auto bytes = format.Encode(format.Graph(list), error);
  double ms = -1;
  if (bytes && SaveFile::Replace(GameSaveSystem::ListPath(), *bytes, error)) {
    ms = MedianMs(3, [] { GameSaveSystem::LoadList(); });
    if (GameSaveSystem::SaveNames().names.size() != count) ms = -1;
  }
  std::filesystem::remove_all(folder);
  engine::Application::SetPersistentDataPath({});
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assembly = std::filesystem::path(RINGHOLD_DATA_DIR).parent_path() / "tests/mono/Ringhold.exe";
  if (argc > 1) assembly = argv[1];
  const int iterations = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

  const SaveFormat format(GameSaveSystem::kDefaultLibrary);
  const GameSaveSystem::SaveData game = BigGame();
  std::string error;
  std::vector<std::uint8_t> bytes;

  double ourWrite = MedianMs(iterations, [&] { bytes = *format.Encode(format.Graph(game), error); });
  std::optional<GameSaveSystem::SaveData> back;
  double ourRead = MedianMs(iterations, [&] { back = format.ReadSaveData(bytes, error); });
  if (!back || *back != game) {
    std::fprintf(stderr, "save_bench: the game did not read back: %s\n", error.c_str());
    return 1;
  }
  std::printf("5000-actor game, median of %d runs\n", iterations);
  std::printf("  ours:  save %8.3f ms   load %8.3f ms   %zu bytes\n", ourWrite, ourRead, bytes.size());

  const double list100k = ListReadMs(format, 100000);
  const double list200k = ListReadMs(format, 200000);
  if (list100k < 0 || list200k < 0) {
    std::fprintf(stderr, "save_bench: the save list did not read back whole\n");
    return 1;
  }
  std::printf("save list at boot: 100,000 names %8.3f ms, 200,000 names %8.3f ms (x%.1f)\n", list100k,
              list200k, list200k / list100k);

  if (!std::filesystem::exists(assembly)) {
    std::fprintf(stderr, "save_bench: the Mono helper %s is missing (build the nrbf_mono_check target)\n",
                 assembly.c_str());
    return 1;
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "ringhold-save-bench.QSD";
  if (!SaveFile::Replace(file, bytes, error)) {
    std::fprintf(stderr, "save_bench: %s\n", error.c_str());
    return 1;
  }
  auto mono = RunMono(assembly, file, iterations);
  std::filesystem::remove(file);
  if (!mono.count("read_ms") || !mono.count("write_ms") || !mono.count("bytes")) {
    std::fprintf(stderr, "save_bench: the Mono helper did not run (is mono installed?)\n");
    return 1;
  }
  std::printf("  mono:  save %8.3f ms   load %8.3f ms   %.0f bytes\n", mono["write_ms"], mono["read_ms"], mono["bytes"]);
  double saveRatio = mono["write_ms"] / ourWrite;
  double loadRatio = mono["read_ms"] / ourRead;
  bool sameSize = static_cast<double>(bytes.size()) == mono["bytes"];
  std::printf("  ours faster: save %.1fx, load %.1fx (aim: 5x)\n", saveRatio, loadRatio);
  std::printf("  file sizes %s\n", sameSize ? "equal" : "DIFFER");
  return sameSize ? 0 : 1;
}
