/*
 * Runs the title screen: its buttons start, continue or load a game, open the settings or quit.
 * UpdateUI decides whether Continue is shown and then fits the panel behind the buttons, in that
 * order, because FitPanel measures from the topmost button that is active. OnContinue tries the
 * saves from newest to oldest.
 */
#include "ui/Window_Lobby.h"

#include <string>
#include <vector>

#include "campaign/GameSaveSystem.h"
#include "campaign/SaveRecency.h"
#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "localization/LTWord.h"
#include "localization/LocalizeText.h"
#include "localization/PlayTexts.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/PlayNotice.h"
#include "ui/Window_MessageBox.h"

void Window_Lobby::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  continueButton = Child({"Continue"});
  panel = Child({"MenuPanel"});
  playButton = Child({"Play"});
  exitButton = Child({"Exit"});
  PlayTexts::Bind(ChildComponent<LocalizeText>({"Continue", "Text"}), "Continue");
  Bind({"Continue"}, [this] { OnContinue(); });
  Bind({"Play"}, [] { PlayerInfo::Instance()->StartGame(""); });
  Bind({"Load"}, [] { GUIController::Instance()->OpenWindow(WindowKey::LoadGame); });
  Bind({"Exit"}, [] { engine::Application::Quit(); });
  Bind({"Settings"}, [] { GUIController::Instance()->OpenWindow(WindowKey::Settings); });
}

void Window_Lobby::OpenWindow() {
  WindowBase::OpenWindow();
  UpdateUI();
}

void Window_Lobby::UpdateUI() {
  WindowBase::UpdateUI();
  if (continueButton) continueButton->SetActive(SaveRecency::AnyThere());
  FitPanel();
}

namespace {
// Edges are worked out from the pivot: at y 100 with height 40 and pivot 0.5, the top is 120 and
// the bottom 80.
float Top(const engine::RectTransform& r) { return r.anchoredPosition.y + r.sizeDelta.y * (1 - r.pivot.y); }
float Bottom(const engine::RectTransform& r) { return r.anchoredPosition.y - r.sizeDelta.y * r.pivot.y; }
}  // namespace

// The panel keeps its bottom and reaches as far above the top button shown as it reaches
// below Exit, so that it neither crowds Continue nor leaves a gap where Continue would be.
void Window_Lobby::FitPanel() {
  engine::RectTransform* frame = engine::RectTransform::Of(panel);
  engine::RectTransform* last = engine::RectTransform::Of(exitButton);
  engine::RectTransform* first =
      engine::RectTransform::Of(continueButton && continueButton->activeSelf() ? continueButton : playButton);
  if (!frame || !last || !first) return;
  const float bottom = Bottom(*frame);
  // With the panel's bottom at -200, Exit's at -180 and the first button's top at 100, the margin
  // is 20, the top 120 and the height 320.
  const float top = Top(*first) + (Bottom(*last) - bottom);
  frame->sizeDelta.y = top - bottom;
  // Changing the height moves both edges around the pivot, so the position is set again to hold
  // the bottom: with the numbers above and pivot 0.5, y becomes -40.
  frame->anchoredPosition.y = bottom + frame->sizeDelta.y * frame->pivot.y;
}

void Window_Lobby::OnContinue() {
  std::vector<std::string> skipped;
  // Each save is read before the game starts. If the two newest fail and the third reads, the
  // third starts and the notice names only the newest.
  for (const std::string& name : SaveRecency::NewestFirst()) {
    if (!GameSaveSystem::ReadGame(name)) {
      skipped.push_back(name);
      continue;
    }
    // The notice waits for the world: it shows once the game is up.
    if (!skipped.empty()) PlayNotice::Post(LTWord::LoadFailed(skipped.front()));
    PlayerInfo::Instance()->StartGame(name);
    return;
  }
  // Reached only when no save could be read. An empty list just hides the button, without a
  // message.
  if (continueButton) continueButton->SetActive(false);
  FitPanel();
  if (!skipped.empty()) Window_MessageBox::Ask(LTWord::LoadFailed(skipped.front()), Window_MessageBox::OK, nullptr);
}
