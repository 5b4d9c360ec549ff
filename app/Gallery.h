#pragma once
// `ringhold --gallery`: every animation set, building and effect and the icons, page by page
// under the world camera: the way to look at the art. Headless, it runs the same pages
// without drawing and prints a one-line JSON summary.
#include "app/CommandLine.h"

class Gallery {
 public:
  // Exit code: 0; 1 when the art cannot be loaded or no window can be made; 2 for bad input.
  static int Run(const CommandLine& cl);
};
