#pragma once
// Keeps a fast game from dragging the frame rate down: when the drawn frames of a window take
// longer than a frame at 30 fps allows, the steps a frame may run come down one at a time
// (the game runs slower than asked, never in larger steps), and go back up once the frames
// have had room for another step for a while. When the drawing alone is what is slow, the
// speed stays: fewer steps would not bring the frames back.
namespace engine {

class SpeedGovernor {
 public:
  // The frame time the game must stay within (30 fps).
  static constexpr double kBudget = 1.0 / 30.0;

  explicit SpeedGovernor(int maxSteps) : maxSteps(maxSteps < 1 ? 1 : maxSteps), limit(this->maxSteps) {}

  // After a drawn frame: the steps it ran and the seconds its simulation and its whole work
  // took (simulation, drawing and showing it; not the wait for the next frame). Returns the
  // steps the next frame may run, 1 to maxSteps.
  int FrameDone(int steps, double simulationSeconds, double frameSeconds);
  int Limit() const { return limit; }

 private:
  int maxSteps;
  int limit;
  double smoothed = 0;  // the frame time, smoothed over a few frames
  double perStep = 0;   // what one step of the simulation costs, smoothed
  int roomyFrames = 0;  // frames in a row that had room for one step more than the limit
  int settling = 0;     // frames left before the limit may change again
};

}  // namespace engine
