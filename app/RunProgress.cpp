/*
 * Times the wall-clock gap between successive BeforeFrame calls and prints the figures once per
 * minute of game time. Each report empties the collected times, so it covers the frames since the
 * one before.
 */
#include "app/RunProgress.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "actors/ActorManager.h"
#include "campaign/ZombieFactory.h"
#include "rules/PlayerInfo.h"

namespace {

// The second figure in statm is the resident size in pages: 2500 pages of 4096 bytes give 10000.
// Returns -1 when the file cannot be read.
long ResidentKilobytes() {
  std::ifstream in("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(in >> size >> resident)) return -1;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

void RunProgress::BeforeFrame(double gameSeconds) {
  auto now = std::chrono::steady_clock::now();
  // The first call has no earlier moment to measure from.
  if (started) frameMs.push_back(std::chrono::duration<float, std::milli>(now - last).count());
  started = true;
  last = now;
  while (gameSeconds >= (minute + 1) * 60.0) Report(++minute);
}

void RunProgress::Report(int m) {
  std::vector<float> ms = frameMs;
  frameMs.clear();
  float median = 0, longest = 0;
  if (!ms.empty()) {
    // Puts the middle value in place without a full sort; of four times it is the third smallest.
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    median = ms[ms.size() / 2];
    longest = *std::max_element(ms.begin(), ms.end());
  }
  nlohmann::json line = {
      {"minute", m},
      {"wave", ZombieFactory::Instance ? ZombieFactory::Instance->stage : 0},
      {"live", ActorManager::Exists() ? ActorManager::Instance()->LiveCount() : 0},
      {"kills", PlayerInfo::Exists() ? PlayerInfo::Instance()->Kill.value() : 0},
      {"rssKB", ResidentKilobytes()},
      {"frameMsMedian", std::round(median * 1000) / 1000},
      {"frameMsMax", std::round(longest * 1000) / 1000},
  };
  std::fprintf(stderr, "progress %s\n", line.dump().c_str());
  std::fflush(stderr);
}
