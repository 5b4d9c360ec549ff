/*
 * Fills a window with a row for each saved game, tracks the highlighted row and deletes its save
 * once the player confirms. Opening builds the rows from the names GameSaveSystem lists and
 * highlights one; closing destroys them and resets the selection. The name written in a row's text
 * is also how the row is found again, so selecting and deleting go by name. Derived windows supply
 * the name to highlight and can hook into selection and deletion.
 */
#include "ui/SaveListWindow.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "campaign/GameSaveSystem.h"
#include "ui/GUIController.h"
#include "localization/LTRecord.h"
#include "localization/LTWord.h"
#include "ui/TextFormat.h"
#include "ui/Window_MessageBox.h"

namespace {

engine::Text* NameText(const engine::Image* row) {
  if (!row) return nullptr;
  engine::Transform* t = WindowBase::FindChildByTreePath(&row->gameObject()->transform(), {"ItemName"});
  return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// When the file was last written, in local time ("2027-01-02 22:40"); empty when unknown.
std::string FileDate(const std::filesystem::path& path) {
  std::error_code ec;
  auto written = std::filesystem::last_write_time(path, ec);
  if (ec) return {};
  // Through the two clocks' present moments: the browser's standard library has no to_sys.
  auto since = written - std::filesystem::file_time_type::clock::now();
  // The file's age is taken against its own clock and applied to the system clock, so their epochs
  // need not match: a file written an hour ago gives minus one hour, added to now.
  std::time_t t = std::chrono::system_clock::to_time_t(
      std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? std::string(text) : std::string();
}

}  // namespace

std::string SaveListWindow::RowInfo(const std::string& name) {
  // The file as it is (a damaged one is logged by the reader); its values only for showing.
  std::optional<GameSaveSystem::SaveData> data = GameSaveSystem::ReadGame(name);
  if (!data) return LTRecord::Text("CannotBeRead");
  std::string info = FileDate(GameSaveSystem::GamePath(name));
  if (!info.empty()) info += "   ";
  // A stage below 1 reads as wave 1, and negative kills below read as 0, so odd values in a file
  // are not shown.
  info += LTRecord::Phrase("SaveRowWave", TextFormat::N0(std::max(data->stage, 1)));
  info += "   " + LTRecord::Phrase("SaveRowKills", TextFormat::N0(std::max(data->Kill, 0)));
  return info;
}

void SaveListWindow::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  content = ChildComponent<engine::RectTransform>({"Window", "ListBg", "ListItems", "Viewport", "Content"});
  Bind({"Window", "Cancle"}, [this] { OnCancel(); });
  Bind({"Window", "Delete"}, [this] { OnDelete(); });
}

// With a base of 400, five saves need 225 and the height stays 400; ten need 450.
float SaveListWindow::OpeningHeight(int n, float b) { return std::max(45.0f * static_cast<float>(n), b); }

// With a base of 400, ten saves left give 35 * 10 + 100 = 450, while eight give 380 and the base
// holds.
float SaveListWindow::HeightAfterDelete(int n, float b) { return std::max(35.0f * static_cast<float>(n) + 100, b); }

void SaveListWindow::SizeContent(float h) {
  if (!content) return;
  content->sizeDelta = {808, h};
  // Shifts the content by half of what it gained over base, which holds the top edge still if the
  // pivot is centred: base 400 and h 450 give y = -25.
  content->anchoredPosition = {0, (h - base) * -0.5f};
}

void SaveListWindow::OpenWindow() {
  WindowBase::OpenWindow();
  selectedIndex = -1;
  const std::vector<std::string>& names = GameSaveSystem::SaveNames().names;
  SizeContent(OpeningHeight(static_cast<int>(names.size()), base));
  for (const std::string& name : names) AddRow(name);
  // The rows decide here, not the names: AddRow adds none when the template or the content is
  // lacking, and then nothing can be highlighted.
  if (items.empty()) return;
  std::string current = CurrentName();
  bool listed = std::find(names.begin(), names.end(), current) != names.end();
  OnSelectedItem(listed ? current : RowName(0));
}

void SaveListWindow::AddRow(const std::string& name) {
  const engine::GameObject* prefab = engine::AssetPacks::LoadAsset("gui", "SaveItem");
  if (!prefab || !content) {
    if (!prefab) engine::Debug::LogError("SaveListWindow: no template \"SaveItem\" in pack \"gui\"");
    return;
  }
  engine::GameObject* row = engine::Runtime::Get().Instantiate(*prefab, content->gameObject());
  auto* image = row->GetComponent<engine::Image>();
  if (!image) {
    engine::Debug::LogError("SaveListWindow: the template \"SaveItem\" has no highlight image");
    // The row already hangs under the content, so leaving without this would show a row that items
    // does not know and CloseWindow would not remove.
    engine::Runtime::Get().DestroyImmediate(row);
    return;
  }
  image->color = kNotSelected;
  if (engine::Text* text = NameText(image)) text->text = name;
  if (engine::Transform* t = FindChildByTreePath(&row->transform(), {"ItemInfo"}))
    if (auto* info = t->gameObject()->GetComponent<engine::Text>()) info->text = RowInfo(name);
  // The handler keeps the name rather than an index, because indexes shift when a row above is
  // deleted.
  if (auto* button = row->GetComponent<engine::Button>())
    button->onClick.AddListener([this, name] { OnSelectedItem(name); });
  items.push_back(image);
}

void SaveListWindow::CloseWindow() {
  WindowBase::CloseWindow();
  for (engine::Image* row : items) {
    row->gameObject()->SetActive(false);  // gone from the layout at once
    engine::Destroy(row->gameObject());
  }
  items.clear();
  selectedIndex = -1;
}

std::string SaveListWindow::RowName(size_t index) const {
  engine::Text* text = index < items.size() ? NameText(items[index]) : nullptr;
  return text ? text->text : std::string();
}

std::string SaveListWindow::SelectedName() const {
  return selectedIndex >= 0 ? RowName(static_cast<size_t>(selectedIndex)) : std::string();
}

void SaveListWindow::OnSelectedItem(const std::string& name) {
  if (items.empty()) return;
  size_t found = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (RowName(i) == name) {
      found = i;
      break;
    }
  // The old highlight is cleared before the new one is set, so choosing the same row again leaves
  // it highlighted.
  if (selectedIndex >= 0 && static_cast<size_t>(selectedIndex) < items.size())
    items[static_cast<size_t>(selectedIndex)]->color = kNotSelected;
  items[found]->color = kSelected;
  selectedIndex = static_cast<int>(found);
}

void SaveListWindow::SelectFirst() {
  if (!items.empty()) OnSelectedItem(RowName(0));
}

void SaveListWindow::SelectAfterDelete() { SelectFirst(); }

void SaveListWindow::OnCancel() { GUIController::Instance()->CloseWindow(key); }

void SaveListWindow::OnDelete() {
  if (selectedIndex < 0) return;
  std::string name = SelectedName();
  // The name goes into the handler by copy, since it is needed after this method's local is gone.
  Window_MessageBox::Ask(LTWord::SaveDelete(name), Window_MessageBox::OK_Cancle,
                         [this, name] { DeleteConfirmed(name); });
}

void SaveListWindow::DeleteConfirmed(const std::string& name) {
  // The hook runs while the save still exists and its row is still listed.
  BeforeDelete(name);
  GameSaveSystem::DeleteGame(name);
  // The row of the name that was asked about (the selection cannot move under the box).
  for (size_t i = 0; i < items.size(); ++i)
    if (RowName(i) == name) {
      items[i]->gameObject()->SetActive(false);
      engine::Destroy(items[i]->gameObject());
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  // Erasing moves the later rows down by one, so the old index may now mean another row;
  // SelectAfterDelete starts from no selection.
  selectedIndex = -1;
  // Counted after DeleteGame, so the height fits the saves that are left.
  SizeContent(HeightAfterDelete(static_cast<int>(GameSaveSystem::SaveNames().names.size()), base));
  if (!items.empty()) SelectAfterDelete();
}
