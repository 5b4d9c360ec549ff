#pragma once
// The settings: the sound switch and the way to the language list, and the player's own
// settings (volumes, fullscreen, interface scale, extra HP bars, minimap, hints, effects
// quality, colour-blind palette), each drawn from and written to the settings file at once.
#include <functional>
#include <string>
#include <vector>

#include "ui/SoundSwitch.h"
#include "ui/WindowBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Window_Settings : public WindowT<Window_Settings> {
 public:
  Window_Settings() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;
  // A window thrown away while open stops listening too.
  void OnDestroy() override;
  const SoundSwitch& Sounds() const { return sounds; }
  // Redraws every control from the settings now.
  void Refresh();

  // A slider's value for a pointer at screen x over a bar spanning [left, left + width]: the
  // share of the bar from lo to hi, in steps.
  static int SliderValue(float x, float left, float width, int lo, int hi, int step);

 protected:
  // A slider follows the pointer while its bar is held down.
  void Update() override;

 private:
  struct Slider {
    engine::Button* bar = nullptr;
    int lo = 0, hi = 100, step = 5;
    std::function<void(int)> set;
  };
  void BindToggle(const char* row, const char* onName, const char* offName, std::function<bool()> get, std::function<void(bool)> set);
  void BindSlider(const char* row, int lo, int hi, int step, const std::string& unit, std::function<int()> get, std::function<void(int)> set);
  void SetFromPointer(const Slider& slider) const;
  void ShowTexts();

  SoundSwitch sounds;
  std::vector<std::function<void()>> refreshers;
  std::vector<std::function<void()>> texts;
  std::vector<Slider> sliders;
};
