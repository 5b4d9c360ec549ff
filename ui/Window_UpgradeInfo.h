#pragma once
// What a research does and costs, opened from a research slot of the HUD: its name, icon and
// level, an explanation, what the next level brings as a two-part bar, the research time and a
// Confirm button with the energy price. Confirming starts the research at the laboratory (or
// turns a veteran soldier into a warrior) and pays for it. While the player is short of
// energy Confirm stays disabled, and enables itself once the energy suffices.
#include <array>
#include <cstddef>

#include "base/UpgradeType.h"
#include "engine/GameObject.h"
#include "ui/WindowBase.h"

class GameActor;

namespace engine {
class Image;
class Text;
}  // namespace engine

class Window_UpgradeInfo : public WindowT<Window_UpgradeInfo> {
 public:
  // One research's icon and its level text.
  struct UpgradeInfo {
    engine::GameObject* Main = nullptr;
    engine::Text* Text_Level = nullptr;
  };
  static constexpr std::size_t kIconCount = static_cast<std::size_t>(UpgradeType::Repair) + 1;

  Window_UpgradeInfo() { wantsUpdate = true; }

  void Init(engine::Transform* parent) override;
  // Fills the window for the research `type` of `actor` (a laboratory, or a soldier for the
  // warrior conversion) at `level` for `price` energy. isUpgrade: it can be ordered and paid
  // now; isComplete: it has no further level; isMoneyCheck: it can be ordered but the energy
  // is short, so Confirm follows the energy from frame to frame.
  void SetUpgradeInfo(GameActor* actor, UpgradeType type, int level, int price, bool isUpgrade, bool isComplete,
                      bool isMoneyCheck);
  void OnConfirm();
  void OnClose();
  void Update() override;

  // Read by tests and the headless summary.
  GameActor* UpgradeActor() const { return upgradeActor.get(); }
  UpgradeType Type() const { return upgradeType; }
  int Price() const { return upgradePrice; }
  bool IsMoneyCheck() const { return isMoneyCheck; }
  // The icon's widget name of a research type.
  static const char* IconName(UpgradeType type);

 private:
  void FillBar(UpgradeType type, int level, bool isComplete);
  static void Show(engine::GameObject* widget, bool shown);

  engine::Text* text_Title = nullptr;
  engine::Text* text_Confirm = nullptr;
  engine::Text* text_DisablePrice = nullptr;
  engine::Text* text_UpgradeTime = nullptr;
  engine::Text* text_Explanation = nullptr;
  engine::GameObject* disable = nullptr;
  engine::GameObject* confirm = nullptr;
  engine::GameObject* upgradeTime = nullptr;
  std::array<UpgradeInfo, kIconCount> upgradeInfos{};
  engine::Handle<GameActor> upgradeActor;
  int upgradePrice = 0;
  UpgradeType upgradeType = UpgradeType::NuclearPower;
  engine::GameObject* bar = nullptr;
  engine::Image* barNext = nullptr;
  engine::Image* barCurr = nullptr;
  engine::Text* text_Bar = nullptr;
  engine::GameObject* warning5 = nullptr;
  engine::GameObject* warning3 = nullptr;
  engine::GameObject* warningBuilding = nullptr;
  bool isMoneyCheck = false;
};
