/*
 * Drives the game's menu windows by calling the handlers behind their buttons, then checks what
 * the player would see and what was stored. A typical test writes some saves, opens a window,
 * calls OnOk or OnDelete and answers the question through the shared message box. The current save
 * name and language in PlayerInfo, the save files and the static loading counters link the steps,
 * so they are set before the window that reads them is opened. The message box has to be
 * registered before a window can ask something.
 */
#include <cmath>

#include "GuiFixture.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_InputBox.h"
#include "ui/Window_Languages.h"
#include "ui/Window_Lobby.h"
#include "ui/Window_LoadGame.h"
#include "ui/Window_Loading.h"
#include "ui/Window_MessageBox.h"
#include "ui/Window_SaveGame.h"
#include "ui/Window_Settings.h"

namespace {

class WindowsTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Tests start without a current save: a name left here would change which row is selected and
    // whether saving asks first.
    PlayerInfo::Instance()->LoadGame.clear();
    // Saving needs a game to capture; a bare one will do for the lists.
    GameSaveSystem::SetCapture([](GameSaveSystem::SaveData&) { return true; });
    // The cast gives null if the catalog holds another type under this key, which the check below
    // turns into a failure.
    box = dynamic_cast<Window_MessageBox*>(WindowCatalog::Register(WindowKey::MessageBox, false));
    ASSERT_NE(box, nullptr);
  }
  void TearDown() override {
    // The hook is set through a static call and would outlast this test, so it is taken away
    // again.
    GameSaveSystem::SetCapture(nullptr);
    GuiTest::TearDown();
  }
  // A failed ASSERT leaves this helper but not the calling test, which then goes on with fewer
  // saves.
  static void Saves(std::initializer_list<const char*> names) {
    for (const char* n : names) ASSERT_TRUE(GameSaveSystem::SaveGame(n)) << n;
  }
  // Registers the window and opens it as its own type. State that the window reads on opening,
  // such as the current save, has to be set before this call.
  template <typename T>
  static T* Open(WindowKey key) {
    WindowCatalog::Register(key, false);
    return Gui()->OpenWindow<T>(key);
  }
  // The row must be below Items().size(); the index is not checked.
  static engine::Color Colour(const SaveListWindow* w, size_t row) { return w->Items()[row]->color; }
  // The box stays registered between questions, so being open is judged by whether the Gui returns
  // it.
  bool BoxOpen() const { return Gui()->GetWindow(WindowKey::MessageBox) != nullptr; }
  Window_MessageBox* box = nullptr;
};

}  // namespace

// The done share is 30 / 74 = 0.405 and the next task's end is 31 / 74 = 0.419. Below the first
// the bar takes big steps, between the two it creeps by 0.005, and past the second by 0.001.
TEST_F(WindowsTest, TheLoadingBarJumpsToTheDoneShareThenCreeps) {
  // M = 74, D = 30: 0.1 steps up to 0.5, then 0.001 steps (0.5 is past (D + 1) / M).
  float amount = 0;
  // Each result is fed back as the next input, as happens from frame to frame. From 0.4, still
  // under 0.405, one more big step lands on 0.5.
  std::vector<float> steps;
  for (int i = 0; i < 7; ++i) steps.push_back(amount = Window_Loading::StepAmount(amount, 30, 74));
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.501f, 0.502f};
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-4) << i;
  // Inside the current step it creeps by 0.005; at the end it is clamped to 1.
  EXPECT_NEAR(Window_Loading::StepAmount(0.41f, 30, 74), 0.415f, 1e-5);
  // A full step from 0.95 would reach 1.05.
  EXPECT_FLOAT_EQ(Window_Loading::StepAmount(0.95f, 74, 74), 1.0f);
}

TEST_F(WindowsTest, TheLoadingWindowSaysWaitOnceFullAndOnlyThenLetsTheSceneGoOn) {
  auto* loading = dynamic_cast<Window_Loading*>(WindowCatalog::Register(WindowKey::Loading, false));
  ASSERT_NE(loading, nullptr);
  engine::Text* text = loading->gameObject()->transform().Find("Panel_Bar/Text")->gameObject()->GetComponent<engine::Text>();
  // The counters are static and belong to no single window, so they are set before opening.
  Window_Loading::MaxTaskCount() = 74;
  Window_Loading::DoneTaskCount() = 0;
  Gui()->OpenWindow(WindowKey::Loading);
  EXPECT_TRUE(Window_Loading::isLoading());
  Frames(30);
  EXPECT_TRUE(Window_Loading::isLoading());
  // With two frames to a step, 30 frames make about 15 steps; even at 0.005 each that is 0.075.
  EXPECT_LT(loading->Amount(), 0.1f);
  Window_Loading::DoneTaskCount() = 74;
  // The limit of 200 ends the loop if the bar does not fill, so the test fails instead of hanging.
  int frames = 0;
  while (Window_Loading::isLoading() && frames < 200) Frames(1), ++frames;
  EXPECT_FALSE(Window_Loading::isLoading());
  EXPECT_EQ(text->text, "Wait");
  EXPECT_FLOAT_EQ(loading->Amount(), 1.0f);
  // 0.1 per 0.05 s from below 0.1: about ten steps of two frames each.
  EXPECT_GE(frames, 18);
  // The range leaves room around the expected 20 frames for where the bar and its timer stood when
  // the count jumped.
  EXPECT_LE(frames, 24);

  // Closing the window is what clears this flag; a full bar alone is not tested to do so.
  PlayerInfo::Instance()->IsLodinag = true;
  Gui()->CloseWindow(WindowKey::Loading);
  EXPECT_FALSE(PlayerInfo::Instance()->IsLodinag);

  // With no task count the bar stays at 0.
  Window_Loading::MaxTaskCount() = 0;
  // The done count is still 74, so the bar must stay put for lack of a total, not for lack of
  // finished tasks.
  Gui()->OpenWindow(WindowKey::Loading);
  Frames(10);
  EXPECT_EQ(text->text, "0%");
}

// First checks which buttons each type shows, then that a callback can put a new question into the
// same box.
TEST_F(WindowsTest, TheMessageBoxShowsItsButtonsAndAnswersAfterClosing) {
  struct Case {
    int type;
    bool ok, cancel;
  } cases[] = {{Window_MessageBox::OK, true, false},
               {Window_MessageBox::Cancle, false, true},
               {Window_MessageBox::OK_Cancle, true, true}};
  engine::GameObject* okButton = box->gameObject()->transform().Find("Window/BottomLayout/OK")->gameObject();
  engine::GameObject* cancelButton = box->gameObject()->transform().Find("Window/BottomLayout/Cancel")->gameObject();
  for (const Case& c : cases) {
    ASSERT_TRUE(Window_MessageBox::Ask("Sure?", c.type, nullptr));
    EXPECT_EQ(okButton->activeSelf(), c.ok);
    EXPECT_EQ(cancelButton->activeSelf(), c.cancel);
    EXPECT_EQ(box->Message(), "Sure?");
    box->OnCancel();  // a box without callbacks only closes
    EXPECT_FALSE(BoxOpen());
  }
  // The callback runs after the box has closed, so it may ask again.
  bool openInCallback = true;
  int asked = 0;
  // The lambda holds references to locals of this test, which works because OnOk runs it before
  // they go out of scope.
  Window_MessageBox::Ask("First?", Window_MessageBox::OK, [&] {
    openInCallback = BoxOpen();
    ++asked;
    Window_MessageBox::Ask("Second?", Window_MessageBox::OK_Cancle, nullptr);
  }, [] { FAIL() << "the cancel callback of an OK"; });
  box->OnOk();
  EXPECT_FALSE(openInCallback);
  EXPECT_EQ(asked, 1);
  // If the box closed after running the callback, the second question would vanish with the first.
  EXPECT_TRUE(BoxOpen());
  EXPECT_EQ(box->Message(), "Second?");
}

TEST_F(WindowsTest, CancelAndTheBackgroundRunTheCancelCallback) {
  // Both ways of saying no, in the message box and in the name-entry box.
  int cancelled = 0;
  Window_MessageBox::Ask("Sure?", Window_MessageBox::OK_Cancle, [] { FAIL() << "OK ran"; }, [&] { ++cancelled; });
  box->OnCancel();
  EXPECT_EQ(cancelled, 1);
  Window_MessageBox::Ask("Sure?", Window_MessageBox::OK_Cancle, nullptr, [&] { ++cancelled; });
  // Pressing the button goes through its wired listener, so this covers the wiring as well as the
  // cancel code.
  box->gameObject()->transform().Find("Background")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(cancelled, 2);
  EXPECT_FALSE(BoxOpen());

  // The name-entry box is made directly as a component here, without the catalog.
  auto* input = engine::GameObject::Create("InputBox")->AddComponent<Window_InputBox>();
  input->InputBox("Name?", [](const std::string&) { FAIL() << "OK ran"; }, [&] { ++cancelled; });
  input->OnCancel();
  EXPECT_EQ(cancelled, 3);
}

TEST_F(WindowsTest, ListHeightsFollowTheNumberOfSaves) {
  struct Case {
    int n;
    // What the two height functions should return for the same n and base.
    float base, opening, afterDelete;
  } cases[] = {{0, 429, 429, 429}, {12, 490, 540, 520}, {11, 490, 495, 490},
               {20, 429, 900, 800}, {9, 429, 429, 429}};
  // The opening heights are 45 per save but not less than the base: 12 saves give 540, while 9
  // give 405 and so stay at 429. After a delete the heights are smaller for long lists, yet keep
  // to the same floor.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SaveListWindow::OpeningHeight(c.n, c.base), c.opening) << c.n;
    EXPECT_FLOAT_EQ(SaveListWindow::HeightAfterDelete(c.n, c.base), c.afterDelete) << c.n;
  }
}

TEST_F(WindowsTest, TheLoadWindowListsTwelveSavesAndSizesItsContent) {
  // The temporary string lives until Saves returns, so passing its c_str is fine.
  for (int i = 1; i <= 12; ++i) Saves({("Game " + std::to_string(i)).c_str()});
  PlayerInfo::Instance()->LoadGame = "Game 5";
  auto* load = Open<Window_LoadGame>(WindowKey::LoadGame);
  ASSERT_NE(load, nullptr);
  ASSERT_EQ(load->Items().size(), 12u);
  // Plain text order would put Game 10, 11 and 12 before Game 2 and this save at row 7, so the
  // index also pins the order of the list.
  EXPECT_EQ(load->SelectedIndex(), 4);  // the current game's save
  EXPECT_EQ(Colour(load, 4), SaveListWindow::kSelected);
  EXPECT_EQ(Colour(load, 0), SaveListWindow::kNotSelected);
  EXPECT_EQ(load->Content()->sizeDelta, (engine::Vector2{808, 540}));
  // Both offsets in this test are minus half the height above 490: here (540 - 490) / 2 = 25, and
  // 0 after the delete.
  EXPECT_EQ(load->Content()->anchoredPosition, (engine::Vector2{0, -25}));

  // OnDelete just asks; the save goes when the box is answered with OK.
  load->OnDelete();
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(box->Message(), "Are you sure you want to delete Game 5?");
  box->OnOk();
  EXPECT_FALSE(GameSaveSystem::IsSaveName("Game 5"));
  EXPECT_EQ(load->Items().size(), 11u);
  EXPECT_EQ(load->SelectedIndex(), 0);  // the load window goes back to the first row
  // Eleven rows take 490 after a delete, though opening with eleven would give 495.
  EXPECT_EQ(load->Content()->sizeDelta, (engine::Vector2{808, 490}));
  EXPECT_EQ(load->Content()->anchoredPosition, (engine::Vector2{0, 0}));

  // Closing destroys the rows; opening again lists the saves left.
  Gui()->CloseWindow(WindowKey::LoadGame);
  // The window object outlives its closing, so the pointer can still be used and the window
  // reopened without registering it again.
  EXPECT_TRUE(load->Items().empty());
  Gui()->OpenWindow(WindowKey::LoadGame);
  EXPECT_EQ(load->Items().size(), 11u);
}

// The lobby's panel frames the buttons it shows with the same margin above as below: no gap
// where Continue would be without a save, no crowding with one.
TEST_F(WindowsTest, TheLobbyPanelFitsItsButtonsWithAndWithoutContinue) {
  auto rect = [](WindowBase* w, const char* name) {
    return w->transform().Find(name)->gameObject()->GetComponent<engine::RectTransform>();
  };
  // Edges follow from the pivot: y = 10, height 40 and pivot 0.5 give a top of 30 and a bottom of
  // -10. Comparing them makes sense for siblings with the same anchors.
  auto top = [](const engine::RectTransform* r) { return r->anchoredPosition.y + r->sizeDelta.y * (1 - r->pivot.y); };
  auto bottom = [](const engine::RectTransform* r) { return r->anchoredPosition.y - r->sizeDelta.y * r->pivot.y; };
  auto* lobby = Open<Window_Lobby>(WindowKey::Lobby);
  ASSERT_NE(lobby, nullptr);
  const engine::RectTransform* panel = rect(lobby, "MenuPanel");
  const float margin = bottom(rect(lobby, "Exit")) - bottom(panel);
  // Copied now, because the panel pointer shows the new layout after UpdateUI.
  const float panelBottom = bottom(panel);
  EXPECT_GT(margin, 8);
  EXPECT_FALSE(lobby->transform().Find("Continue")->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(top(panel) - top(rect(lobby, "Play")), margin);

  Saves({"Kept"});
  // The lobby is already open when the save appears, so it has to be told to lay itself out again.
  lobby->UpdateUI();
  EXPECT_TRUE(lobby->transform().Find("Continue")->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(top(panel) - top(rect(lobby, "Continue")), margin);
  // The panel makes room for Continue by growing upwards; its lower edge stays.
  EXPECT_FLOAT_EQ(bottom(panel), panelBottom);
}

TEST_F(WindowsTest, DeletingTheOnlySaveLeavesAnEmptyListAtItsMinimum) {
  Saves({"Only"});
  auto* save = Open<Window_SaveGame>(WindowKey::SaveGame);
  ASSERT_NE(save, nullptr);
  // Without a current save the first row is selected on opening, so there is something to delete.
  save->OnDelete();
  box->OnOk();
  EXPECT_TRUE(save->Items().empty());
  // -1 stands for no selection.
  EXPECT_EQ(save->SelectedIndex(), -1);
  EXPECT_EQ(save->Content()->sizeDelta.y, 429);
  save->OnDelete();  // nothing selected: no question
  EXPECT_FALSE(BoxOpen());
}

TEST_F(WindowsTest, SavingAsksBeforeOverwritingAnotherGamesSave) {
  Saves({"Alpha", "Beta"});
  auto* save = Open<Window_SaveGame>(WindowKey::SaveGame);
  ASSERT_NE(save, nullptr);
  // A fresh game: the first row is chosen and its name put into the field.
  EXPECT_EQ(save->SelectedIndex(), 0);
  EXPECT_EQ(save->Input()->text, "Alpha");

  // The field is changed without a notification after Alpha's row was chosen; the name in the
  // field decides what is saved.
  save->Input()->SetTextWithoutNotify("Beta");
  save->OnOk();
  EXPECT_EQ(Gui()->GetWindow(WindowKey::SaveGame), nullptr);  // closed at once
  ASSERT_TRUE(BoxOpen());
  EXPECT_EQ(box->Message(), "The file Beta exists Are you sure you want to overwrite it");
  // Closing the window is not yet saving: the game is tied to Beta after the question is answered
  // with OK.
  EXPECT_TRUE(PlayerInfo::Instance()->LoadGame.empty());
  box->OnOk();
  EXPECT_EQ(PlayerInfo::Instance()->LoadGame, "Beta");

  // The game's own save again: saved at once, no question.
  Gui()->OpenWindow(WindowKey::SaveGame);
  // The field now starts with the game's own save instead of the first row.
  EXPECT_EQ(save->Input()->text, "Beta");
  save->OnOk();
  EXPECT_FALSE(BoxOpen());

  // A new name: saved and made the game's save.
  Gui()->OpenWindow(WindowKey::SaveGame);
  save->Input()->SetTextWithoutNotify("Gamma");
  save->OnOk();
  EXPECT_FALSE(BoxOpen());
  EXPECT_EQ(PlayerInfo::Instance()->LoadGame, "Gamma");
  EXPECT_TRUE(GameSaveSystem::IsSaveName("Gamma"));

  // An empty name does nothing.
  Gui()->OpenWindow(WindowKey::SaveGame);
  save->Input()->SetTextWithoutNotify("");
  save->OnOk();
  // The window stays open so that a name can still be entered.
  EXPECT_NE(Gui()->GetWindow(WindowKey::SaveGame), nullptr);
}

TEST_F(WindowsTest, DeletingTheGamesOwnSaveUntiesTheGame) {
  Saves({"Alpha", "Mine"});
  PlayerInfo::Instance()->LoadGame = "Mine";
  auto* save = Open<Window_SaveGame>(WindowKey::SaveGame);
  EXPECT_EQ(save->SelectedIndex(), 1);
  save->OnDelete();
  box->OnOk();
  // A name kept after its file is gone would still pass for the game's own save.
  EXPECT_TRUE(PlayerInfo::Instance()->LoadGame.empty());
  EXPECT_EQ(save->SelectedIndex(), 0);
  save->Input()->SetTextWithoutNotify("Fresh");
  save->OnOk();
  EXPECT_FALSE(BoxOpen());  // a new name: no question
  EXPECT_EQ(PlayerInfo::Instance()->LoadGame, "Fresh");
}

// The name holds a path that leads out of its folder. The refusal must leave both the current save
// and the list of names unchanged.
TEST_F(WindowsTest, ARefusedNameIsToldAndLeavesTheGameAsItWas) {
  Saves({"Alpha"});
  PlayerInfo::Instance()->LoadGame = "Alpha";
  auto* save = Open<Window_SaveGame>(WindowKey::SaveGame);
  save->Input()->SetTextWithoutNotify("../outside");
  save->OnOk();
  EXPECT_TRUE(BoxOpen());
  EXPECT_EQ(PlayerInfo::Instance()->LoadGame, "Alpha");
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"Alpha"}));
}

TEST_F(WindowsTest, AnUnreadableSaveIsRefusedAndThePlayerStays) {
  Saves({"Broken"});
  // Replaces the content of a properly made save, so the name is still listed but the data cannot
  // be read.
  saves.Write("Broken.QSD", "not a saved game");
  bool started = false;
  // Records whether the game would start. The function refers to a local variable, so it is
  // removed before the test ends.
  PlayerInfo::Instance()->ChangeToWorldScene = [&started] { started = true; };
  auto* load = Open<Window_LoadGame>(WindowKey::LoadGame);
  load->OnOk();
  EXPECT_FALSE(started);
  EXPECT_TRUE(BoxOpen());
  EXPECT_EQ(box->Message(), "The saved game Broken cannot be read");
  // The list stays open, so another save can be picked once the message is closed.
  EXPECT_NE(Gui()->GetWindow(WindowKey::LoadGame), nullptr);
  PlayerInfo::Instance()->ChangeToWorldScene = nullptr;
}

TEST_F(WindowsTest, TheSoundSwitchShowsTheAudioStateAndTurnsIt) {
  // Set before opening, as the switch must show the state it finds, not a default.
  engine::AudioSource::SetPaused(true);
  auto* settings = Open<Window_Settings>(WindowKey::Settings);
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->Sounds().On()->activeSelf());
  EXPECT_TRUE(settings->Sounds().Off()->activeSelf());
  settings->Sounds().TurnOn();  // "Off" clicked
  EXPECT_FALSE(engine::AudioSource::Paused());
  EXPECT_TRUE(settings->Sounds().On()->activeSelf());
  EXPECT_FALSE(settings->Sounds().Off()->activeSelf());
}

TEST_F(WindowsTest, TheLanguageWindowChecksTheCurrentLanguageAndStoresIt) {
  // Called with an argument, value sets the language; without one it reads it.
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::Korean);
  auto* languages = Open<Window_Languages>(WindowKey::Languages);
  ASSERT_NE(languages, nullptr);
  for (int i = 0; i < static_cast<int>(LanguageKey::None); ++i) {
    engine::GameObject* check = languages->CheckOf(static_cast<LanguageKey>(i));
    ASSERT_NE(check, nullptr) << i;
    // Korean is number 10 in LanguageKey, so its check mark alone may be on. Inserting a language
    // before it changes this number.
    EXPECT_EQ(check->activeSelf(), i == 10) << i;
  }
  // The language is already stored at this point, before Choose has been called.
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::Korean);
  languages->Choose(LanguageKey::Russian);
  EXPECT_EQ(PlayerInfo::Instance()->CurrLanguage.value(), LanguageKey::Russian);
  EXPECT_TRUE(languages->CheckOf(LanguageKey::Russian)->activeSelf());
  // Choosing must also take the mark off the former language.
  EXPECT_FALSE(languages->CheckOf(LanguageKey::Korean)->activeSelf());
  EXPECT_EQ(GameSaveSystem::LoadLanguage(), LanguageKey::Russian);
}
