// Every widget a window looks up is in its template, for the in-world windows too, whose
// behaviour comes later: the paths their windows will find.
#include <algorithm>
#include <cmath>

#include "GuiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "base/LanguageKey.h"
#include "ui/WindowCatalog.h"

namespace {

// One widget to look for: the window that owns it and the child names to follow, one per level,
// starting below the window's own root.
struct WidgetPath {
  WindowKey key;
  std::vector<std::string> path;
};

// Names are spelled as the templates spell them, so Sortcut and Cancle have to stay: changing them
// here alone would make the lookup fail. Repeated structures such as the shop items are sampled,
// one entry per tab, not listed in full.
const std::vector<WidgetPath> kPaths = {
    {WindowKey::Loading, {"Panel_Bar", "Text"}},
    {WindowKey::Loading, {"Panel_Bar", "FillMask"}},
    {WindowKey::Lobby, {"Play"}},
    {WindowKey::Lobby, {"Load"}},
    {WindowKey::Lobby, {"Exit"}},
    {WindowKey::Lobby, {"Settings"}},
    {WindowKey::Menu, {"Background"}},
    {WindowKey::Menu, {"Window", "Button_Close"}},
    {WindowKey::Menu, {"Window", "SoundEffects", "On"}},
    {WindowKey::Menu, {"Window", "SoundEffects", "Off"}},
    {WindowKey::Menu, {"Window", "Save"}},
    {WindowKey::Menu, {"Window", "Load"}},
    {WindowKey::Menu, {"Window", "Restart"}},
    {WindowKey::Menu, {"Window", "Exit"}},
    {WindowKey::Menu, {"Window", "Language", "On"}},
    {WindowKey::Settings, {"Window", "Language", "On"}},
    {WindowKey::Languages, {"Window", "Scroll View", "Viewport", "Grid"}},
    {WindowKey::MessageBox, {"Window", "CenterLayout", "Message"}},
    {WindowKey::SaveGame, {"Window", "ListBg", "ListItems", "Viewport", "Content"}},
    {WindowKey::SaveGame, {"window", "Input"}},
    {WindowKey::LoadGame, {"Window", "Delete"}},
    {WindowKey::Extinction, {"Window", "Accept"}},
    {WindowKey::InGame, {"Resources", "Energy", "Panel_Bar", "Text"}},
    {WindowKey::InGame, {"Resources", "Metal", "Panel_Bar", "FillMask"}},
    {WindowKey::InGame, {"Resources", "Population", "Panel_Bar", "FillMask"}},
    {WindowKey::InGame, {"Kill", "Text"}},
    {WindowKey::InGame, {"Nuclear", "Mask", "Image"}},
    {WindowKey::InGame, {"Nuclear", "Info", "Price"}},
    {WindowKey::InGame, {"Nuclear", "Info", "Sortcut"}},
    {WindowKey::InGame, {"Nuclear", "Timer", "Time"}},
    {WindowKey::InGame, {"Shop"}},
    {WindowKey::InGame, {"Home"}},
    {WindowKey::HUD, {"InitiationReserve", "Confirm"}},
    {WindowKey::HUD, {"InitiationReserve", "Cancle"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorName"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Info"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Upgrade", "Price"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Row", "Sortcut"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Rotation"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Repair", "Info", "Price"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "RepairAll", "Sortcut"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "InfantryWeapons", "Mask", "ImageGS"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Warrior", "Info", "Level", "Text"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "Tank", "Timer", "Time"}},
    {WindowKey::HUD, {"SelectedInfo", "ActorMenu", "BladeStorm", "Info", "Energy"}},
    {WindowKey::Shop, {"Panel_Shop", "Tabs", "Machine"}},
    {WindowKey::Shop, {"Panel_Shop", "Scroll View", "Building", "ShopItem10", "Paper", "Amount"}},
    {WindowKey::Shop, {"Panel_Shop", "Scroll View", "Soldier", "ShopItem6", "Paper", "Inset", "Price"}},
    {WindowKey::Shop, {"Panel_Shop", "Scroll View", "Machine", "ShopItem5", "Paper", "Close"}},
    {WindowKey::Shop, {"Exit"}},
    {WindowKey::ActorInfo, {"Window", "Bars", "Attack_Bar", "FillMask"}},
    {WindowKey::ActorInfo, {"Window", "Bars", "Nemesis_Bar", "Text"}},
    {WindowKey::ActorInfo, {"Window", "Bars", "NextBtn", "Btn"}},
    {WindowKey::ActorInfo, {"Window", "Icons", "Energy2"}},
    {WindowKey::ActorInfo, {"Window", "Title", "Text_Title"}},
    {WindowKey::UpgradeInfo, {"Window", "Bar", "FillMaskUp"}},
    {WindowKey::UpgradeInfo, {"Window", "UpgradeTime", "Text"}},
    {WindowKey::UpgradeInfo, {"Window", "Button_Confirm", "Text"}},
    {WindowKey::UpgradeInfo, {"Window", "WarningBuilding"}},
    {WindowKey::UpgradeInfo, {"Window", "UpgradeIcon", "Repair", "Level", "Text"}},
    {WindowKey::UpgradeInfo, {"Background"}},
};

class WindowTemplatesTest : public GuiTest {};

}  // namespace

// Resolves each path from the window's transform. Renaming or moving a listed widget in its
// template makes the lookup return null and fails here.
TEST_F(WindowTemplatesTest, EveryLookedUpWidgetIsInItsTemplate) {
  for (const WidgetPath& w : kPaths) {
    // The same key comes up many times in kPaths, so Register has to hand back a usable window on
    // repeated calls too.
    WindowBase* window = WindowCatalog::Register(w.key, false);
    ASSERT_NE(window, nullptr) << WindowKeyName(w.key);
    std::string path;
    // Joined for the failure message alone, for example "/Window/Save"; the lookup takes the list
    // of names itself.
    for (const std::string& name : w.path) path += "/" + name;
    // EXPECT lets the loop go on, so one run can report several missing widgets.
    EXPECT_NE(WindowBase::FindChildByTreePath(&window->transform(), w.path), nullptr) << WindowKeyName(w.key) << path;
  }
}

TEST_F(WindowTemplatesTest, TheLanguageListHasOneRowPerLanguageAndTheHudStartsEmpty) {
  WindowBase* languages = WindowCatalog::Register(WindowKey::Languages, false);
  engine::Transform* grid = WindowBase::FindChildByTreePath(&languages->transform(), {"Window", "Scroll View", "Viewport", "Grid"});
  ASSERT_NE(grid, nullptr);
  // None is numbered after the real languages, so its value is their count. A language added
  // before it needs a row of its own in the grid.
  EXPECT_EQ(grid->Children().size(), static_cast<size_t>(LanguageKey::None));
  WindowBase* hud = WindowCatalog::Register(WindowKey::HUD, true);
  // Both groups must be found while switched off, so the lookup has to reach inactive children as
  // well.
  for (const char* hidden : {"SelectedInfo", "InitiationReserve"})
    EXPECT_FALSE(WindowBase::FindChildByTreePath(&hud->transform(), {hidden})->gameObject()->activeSelf()) << hidden;
}

namespace {

// Relative luminance of an sRGB colour, as contrast is measured for text.
double Luminance(double r, double g, double b) {
  // Undoes the sRGB curve for one channel in the range 0 to 1: small values are scaled down in a
  // straight line, the rest go through the power. A channel of 0.5 becomes about 0.214.
  auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so white gives 1 and black 0.
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// Compares one pixel from the middle of the input field's sprite with the colour of the typed
// text, and asks for a minimum contrast between them.
TEST_F(WindowTemplatesTest, TypedTextStandsOutFromItsField) {
  for (WindowKey key : {WindowKey::SaveGame}) {
    WindowBase* window = WindowCatalog::Register(key, false);
    ASSERT_NE(window, nullptr);
    engine::GameObject* field = window->transform().Find("Window/Input")->gameObject();
    const auto* image = field->GetComponent<engine::Image>();
    const auto* input = field->GetComponent<engine::InputField>();
    // The pixel lookup below goes through the sprite, and the text is found through the input
    // field, so the test stops here if one is absent.
    ASSERT_TRUE(image && input && image->sprite());
    const engine::Sprite& s = *image->sprite();
    const auto& px = s.texture->Pixels();
    // The middle of the field, where the text goes, tinted by the image's colour.
    int x = static_cast<int>(s.rect.x + s.rect.width / 2), y = static_cast<int>(s.rect.y + s.rect.height / 2);
    // Pixels lie row by row, four bytes each. In a texture 100 wide, x = 10 and y = 2 give (2 *
    // 100 + 10) * 4 = byte 840.
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(s.texture->width()) + static_cast<size_t>(x)) * 4;
    // Bytes are brought to 0..1 before the tint is multiplied in, since the tint and Luminance
    // work in that range. Alpha is not looked at.
    double field_ = Luminance(px[at] / 255.0 * image->color.r, px[at + 1] / 255.0 * image->color.g,
                              px[at + 2] / 255.0 * image->color.b);
    // When the input field has no text component set, its child named Text is taken instead.
    const engine::Text* text = input->textComponent ? input->textComponent
                                                    : field->transform().Find("Text")->gameObject()->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    double typed = Luminance(text->color.r, text->color.g, text->color.b);
    // The larger luminance goes on top, so the ratio is at least 1 whether the text is lighter or
    // darker than the field. Black on white gives 1.05 / 0.05 = 21.
    double contrast = (std::max(field_, typed) + 0.05) / (std::min(field_, typed) + 0.05);
    // On a field of luminance 0.5, darker text passes up to about 0.072, since 0.55 / 4.5 - 0.05 =
    // 0.072.
    EXPECT_GE(contrast, 4.5) << WindowKeyName(key) << ": the typed name is hard to read on its field";
  }
}

}  // namespace
