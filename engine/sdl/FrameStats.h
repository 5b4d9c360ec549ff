#pragma once
// What the window run spends its frames on: frames per second, the frame time, and the time
// in the simulation, the interface and the world's drawing, averaged over the last second,
// with the count of live actors the game reports. Shown by the performance overlay (F3) and
// printed once a second with --stats.
#include <array>
#include <functional>
#include <string>

struct SDL_Renderer;

namespace engine {

class TextRenderer;

class FrameStats {
 public:
  enum class Phase { Simulation, Interface, Drawing };
  static constexpr int kPhases = 3;

  struct Figures {
    double fps = 0;
    double frameMs = 0;
    std::array<double, kPhases> phaseMs{};
    int actors = -1;  // -1: the game reports none
  };

  // The game tells how many actors are alive; asked once a second.
  void SetActorCounter(std::function<int()> counter) { actorCounter = std::move(counter); }

  void Add(Phase phase, double seconds) { phases[static_cast<size_t>(phase)] += seconds; }
  // Closes a frame that took this long from start to start. True when a second's figures
  // have just been published.
  bool EndFrame(double frameSeconds);
  const Figures& Last() const { return last; }
  // Every frame since the last ResetTotals, as one set of figures (for measured runs).
  Figures Totals() const;
  void ResetTotals();

  // "60.0 fps  16.7 ms  simulation 2.1 ms  interface 0.4 ms  drawing 9.8 ms  actors 1234"
  static std::string Format(const Figures& f);
  // The figures at the left edge over a dark panel, top pixels from the window's top.
  static void Draw(SDL_Renderer* renderer, TextRenderer& texts, const Figures& f, int top);

 private:
  std::function<int()> actorCounter;
  std::array<double, kPhases> phases{};
  double elapsed = 0;
  int frames = 0;
  std::array<double, kPhases> totalPhases{};
  std::array<double, kPhases> phasesAtReset{};
  double totalElapsed = 0;
  long long totalFrames = 0;
  Figures last;
};

}  // namespace engine
