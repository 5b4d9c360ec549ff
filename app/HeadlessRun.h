#pragma once
// The headless runs: the frame loop without a window, printing one JSON summary line.
#include <string>

#include "app/CommandLine.h"

class HeadlessRun {
 public:
  static int Run(const CommandLine& cl);
  static int DumpSave(const std::string& path);
};
