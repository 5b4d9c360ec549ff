#pragma once
// What the save and the load window share: the list of saved games as rows in a scroll
// view, one highlighted, each telling its game (date, wave, kills), and deleting the
// highlighted one after a confirmation.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "ui/WindowBase.h"
#include "ui/WindowKey.h"

namespace engine {
class Image;
class RectTransform;
}

class SaveListWindow : public WindowBase {
 public:
  static constexpr engine::Color kSelected{0.529f, 0.266f, 0.007f, 1};
  static constexpr engine::Color kNotSelected{1, 1, 1, 0};

  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void CloseWindow() override;

  // Highlights the first row showing that name (the first row when none does).
  virtual void OnSelectedItem(const std::string& name);
  void OnCancel();
  void OnDelete();

  // The content's height for n saves: when the window opens, and after a delete.
  static float OpeningHeight(int n, float base);
  static float HeightAfterDelete(int n, float base);

  int SelectedIndex() const { return selectedIndex; }
  const std::vector<engine::Image*>& Items() const { return items; }
  std::string RowName(size_t index) const;
  // What a row tells of its save beside the name, read from the file now: when it was
  // written, its wave and its kills, or "cannot be read".
  static std::string RowInfo(const std::string& name);
  engine::RectTransform* Content() const { return content; }

 protected:
  SaveListWindow(WindowKey key, float base) : key(key), base(base) {}
  SaveListWindow(const SaveListWindow&) = default;

  // The save name to highlight when the window opens.
  virtual std::string CurrentName() const = 0;
  // After a delete, with saves left: which row to highlight.
  virtual void SelectAfterDelete();
  virtual void BeforeDelete(const std::string&) {}
  void SelectFirst();
  void SizeContent(float h);
  std::string SelectedName() const;

  WindowKey key;
  float base;
  engine::RectTransform* content = nullptr;
  std::vector<engine::Image*> items;
  int selectedIndex = -1;

 private:
  void AddRow(const std::string& name);
  void DeleteConfirmed(const std::string& name);
};
