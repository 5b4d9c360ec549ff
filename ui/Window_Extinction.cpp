#include "ui/Window_Extinction.h"

#include "campaign/GameEnd.h"
#include "engine/ui/Text.h"
#include "localization/LTRecord.h"
#include "rules/PlayerInfo.h"
#include "ui/TextFormat.h"
#include "ui/UiLinks.h"

namespace {

constexpr const char* kRows[] = {"Waves", "Time", "Kills"};

std::string Figure(const char* row, const GameRecord& r) {
  std::string name = row;
  if (name == "Waves") return TextFormat::N0(r.waves);
  if (name == "Time") return TextFormat::PlayedTime(r.seconds);
  return TextFormat::N0(r.kills);
}

}  // namespace

void Window_Extinction::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  Bind({"Window", "Accept"}, [] { ui_links::BackToLobby(); });
  Bind({"Retry"}, [this] { OnRetry(); });
}

engine::Text* Window_Extinction::TextAt(std::initializer_list<const char*> path) const {
  return ChildComponent<engine::Text>(path);
}

void Window_Extinction::OpenWindow() {
  WindowBase::OpenWindow();
  ShowTexts();
  // The figures of the moment the Command Center fell, taken once.
  const GameEnd::Summary& end = GameEnd::Finish();
  for (const char* row : kRows) {
    if (engine::Text* t = TextAt({"Window", "Figures", row, "Game"})) t->text = Figure(row, end.game);
    if (engine::Text* t = TextAt({"Window", "Figures", row, "Best"})) t->text = Figure(row, end.best);
  }
  if (engine::GameObject* mark = Child({"Window", "NewBest"})) mark->SetActive(end.newBest);
}

void Window_Extinction::ShowTexts() {
  auto show = [this](std::initializer_list<const char*> path, const char* key) {
    if (engine::Text* t = TextAt(path)) t->text = LTRecord::Text(key);
  };
  show({"Window", "Figures", "Header", "Game"}, "ThisGame");
  show({"Window", "Figures", "Header", "Best"}, "Best");
  show({"Window", "Figures", "Waves", "Label"}, "WavesHeld");
  show({"Window", "Figures", "Time", "Label"}, "TimePlayed");
  show({"Window", "Figures", "Kills", "Label"}, "Kills");
  show({"Window", "NewBest"}, "NewBest");
  show({"Retry", "Text"}, "Retry");
}

void Window_Extinction::OnRetry() { PlayerInfo::Instance()->StartGame(""); }

std::map<std::string, std::string> Window_Extinction::ShownFigures() const {
  std::map<std::string, std::string> shown;
  for (const char* row : kRows)
    for (const char* column : {"Game", "Best"})
      if (engine::Text* t = TextAt({"Window", "Figures", row, column})) shown[std::string(row) + "/" + column] = t->text;
  return shown;
}
