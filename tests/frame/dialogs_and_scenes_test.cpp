/*
 * Tests the stack of dialogs, toasts, changes of scene with their covers, and the loading overlay.
 * A dialog and a scene written for the tests add a word to one shared story at each step of their
 * life, and listeners add "opened" and "cleared", so one comparison checks both what happened and
 * in which order. Reading the story empties it, which is why tests also read it just to discard
 * earlier words. Closing and covering take time, so many checks wait before they look for what is
 * left.
 */
#include "frame/dialogs/cache_manager.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/game_hooks.h"
#include "frame/scenes/scene_navigator.h"
#include "support/frame_test.h"

namespace brisvane {
namespace {

using enum DialogShowOption;

RunState<std::string> story;

void Note(std::string_view word) { *story += fmt::format("{}{}", story->empty() ? "" : " ", word); }
std::string Story() { return std::exchange(*story, ""); }

class NotedDialog : public DialogBase {
 public:
  DialogType GetDialogType() const override { return DialogType::InHouseAdDialog; }
  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    name = context->From->Name;
    // The base has already been initialized here, so the failure comes from a dialog that is half
    // set up.
    if (name == "broken") throw std::runtime_error("a broken dialog");
    OnClick("CloseButton", &NotedDialog::Close);
  }
  bool Closable() const override { return name != "stuck"; }
  bool ShouldCloseOnEscape() const override { return name != "deaf"; }

 private:
  void OnHide() override { Note(name + ".hide"); }
  void OnRestore() override { Note(name + ".restore"); }
  void WillClose() override { Note(name + ".close"); }

  std::string name;
};
REGISTER_COMPONENT(NotedDialog);

// The words noted here show when a scene starts, when it goes, and when a back key gets through to
// it.
class NotedScene : public SceneBaseController {
  void Initialize(const SceneContextRef& context) override { Note("init:" + context->Name); }
  void Dispose() override { Note("dispose"); }
  void GoBack() override { Note("back"); }
};
REGISTER_COMPONENT(NotedScene);

class StackTest : public FrameTest {
 protected:
  // Both the dialog and the two scenes are replaced by the noted ones before the first scene
  // opens. The words from that opening are discarded, so each test starts with an empty story.
  StackTest() {
    Content::Override("Dialogs/InHouseAdDialog", R"({"use": "Pieces/Dialog", "NotedDialog": {}})");
    for (const char* scene : {"Scenes/Home", "Scenes/Synopsis"})
      Content::Override(scene, R"({"NotedScene": {}})");
    SceneNavigator::GoHome(false, TransitionType::None);
    Frames();
    Story();
    Reg::EventDispatcher.AddEventListener(AppEventType::DialogOpened, STATIC_HANDLER(StackTest, OnOpened));
    Reg::EventDispatcher.AddEventListener(AppEventType::DialogCleared, STATIC_HANDLER(StackTest, OnCleared));
  }

  static void OnOpened() { Note("opened"); }
  static void OnCleared() { Note("cleared"); }

  static Handle<DialogBase> Show(const char* name, DialogShowOption option = STACK) {
    DialogManager::ShowDialog(DialogType::InHouseAdDialog, DialogContext(name), option);
    return DialogManager::GetCurrentDialog();
  }
};

TEST_F(StackTest, EachOptionTreatsTheTopDialogItsOwnWay) {
  const auto a = Show("a", DONT_SHOW_IF_OTHERS_SHOWING);
  EXPECT_EQ(Story(), "opened");
  Show("b");
  EXPECT_EQ(Story(), "a.hide opened");
  Show("c", REPLACE_CURRENT);
  // Replacing closes b without hiding it first, and a stays hidden beneath.
  EXPECT_EQ(Story(), "b.close opened");
  Show("d", DONT_SHOW_IF_OTHERS_SHOWING);
  // The refused dialog has already been created, so it is closed again and never counts as opened.
  // The dialog on top notices nothing.
  EXPECT_EQ(Story(), "d.close");
  // Showing the existing dialog a as a toast restores it to the top without hiding or closing c,
  // so two dialogs remain.
  DialogManager::ShowDialog(a, TOAST);
  EXPECT_EQ(Story(), "a.restore");
  DialogManager::ShowDialog(DialogType::MaxCount);
  Wait(1);
  EXPECT_EQ(Stage::Root().AllBelow<NotedDialog>().size(), 2u);
  EXPECT_EQ(DialogManager::GetCurrentDialog(), a);
}

TEST_F(StackTest, ADialogThatFailsToStartLeavesNothingBehind) {
  Show("a");
  EXPECT_THROW(Show("broken"), std::runtime_error);
  Frames();
  EXPECT_EQ(Stage::Root().AllBelow<NotedDialog>().size(), 1u);
  EXPECT_EQ(DialogManager::Dialogs().size(), 1u);
}

TEST_F(StackTest, AButtonClosesOnceEvenWhileTimeStandsStill) {
  // Game time stands still, so the dialog can open, close and disappear only if its animations run
  // on real time. The second tap falls while it closes and must not report a second close.
  Clock::SetTimeScale(0);
  const auto dialog = Show("a");
  Wait(0.6);
  Tap(dialog->Find("CloseButton"));
  Tap(dialog->Find("CloseButton"));
  EXPECT_EQ(Story(), "opened a.close cleared");
  Wait(0.2);
  EXPECT_FALSE(dialog);
}

TEST_F(StackTest, TheBackKeyGoesDownTheChainAndRestoresWhatLayBeneath) {
  bool liveOpsOpen = true;
  // Answers true once, as if a live ops dialog had taken the key, and false from then on.
  GameHooks::Get().escapeLiveOpsDialog = [&] { return std::exchange(liveOpsOpen, false); };
  Show("a");
  Show("b");
  Story();
  // The key goes to the top dialog first, then to the live ops hook, and only then to the scene.
  // Each press is used up by the first that takes it.
  for (const char* expected : {"b.close a.restore", "a.close cleared", "", "back"}) {
    Back();
    EXPECT_EQ(Story(), expected);
  }
  // A dialog that can't be closed swallows the key, while one that ignores escape lets it through
  // to the scene. Both stay open.
  for (const auto& [name, expected] : {std::pair("stuck", ""), {"deaf", "back"}}) {
    const auto dialog = Show(name);
    Story();
    Back();
    EXPECT_EQ(Story(), expected);
    EXPECT_EQ(DialogManager::GetCurrentDialog(), dialog);
  }
}

TEST_F(StackTest, AToastIsReusedUntilItStartsToClose) {
  DialogManager::ShowToast("one", [] { Note("first"); });
  Wait(1);
  // The second toast takes over the open one and starts its time anew, so it is still there 1.4
  // seconds later. The first callback is dropped and never runs.
  DialogManager::ShowToast("two", [] { Note("second"); });
  Wait(1.4);
  EXPECT_EQ(Story(), "opened");
  EXPECT_EQ(DialogManager::GetCurrentDialog()->Find<Text>("Message")->GetText(), "two");
  Wait(0.15);
  EXPECT_EQ(Story(), "cleared second");

  // The second toast has begun to close and can't be reused, so this one opens a dialog of its
  // own.
  DialogManager::ShowToast("three", [] { Note("third"); });
  Wait(1.6);
  EXPECT_EQ(Story(), "opened cleared third");
}

TEST_F(StackTest, AToastWithoutWordsShowsNothingAndIsOverAtOnce) {
  for (const char* words : {"", "  "}) {
    DialogManager::ShowToast(words, [] { Note("over"); });
    EXPECT_EQ(Story(), "over");
    EXPECT_FALSE(DialogManager::IsDialogShowing());
  }
  DialogManager::ShowToast("one");
  Wait(1);
  // A toast without words leaves the one on screen as it is, text included.
  DialogManager::ShowToast("");
  EXPECT_EQ(DialogManager::GetCurrentDialog()->Find<Text>("Message")->GetText(), "one");
}

TEST_F(StackTest, ASceneChangeClearsEverythingUnderItsCoverAndIgnoresOtherRequests) {
  GameHooks::Get().clearGuides = [] { Note("guides"); };
  GameHooks::Get().clearLiveOpsDialogs = [] { Note("liveops"); };
  for (const auto cover : {TransitionType::Blind, TransitionType::Flash}) {
    const auto dialog = Show("a");
    Story();
    SceneNavigator::GoGame(cover);
    // Ignored because a change is under way; the scene at the end is still Synopsis.
    SceneNavigator::GoHome("late");
    EXPECT_EQ(Story(), "dispose");
    // Back is pressed in every frame of the change and must do nothing until it is over. The last
    // press can land just after the end, hence the optional "back" below.
    for (int frame = 0; frame < 120 && SceneNavigator::IsInTransition; ++frame) Back();
    // Guides go first, then dialogs, then live ops, and only then does the new scene start.
    // Dialogs cleared this way don't send "cleared".
    EXPECT_THAT(Story(), testing::MatchesRegex("guides a.close liveops init:main( back)?"));
    EXPECT_EQ(Stage::SceneName(), "Synopsis");
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(Stage::Root().AllBelow<TransitionBase>().empty());
  }
}

TEST_F(StackTest, ACoverWithinASceneRunsItsCallbackOnceAndLifts) {
  SceneNavigator::ShowTransation([] { Note("one"); }, TransitionType::Blind);
  TransitionBase::DoTransition(TransitionType::Blind, [] { Note("two"); });
  // Twelve strips need 12 * 0.02 + 0.3 = 0.54 seconds to cover the screen, so at 0.45 neither
  // callback may have run.
  Wait(0.45);
  EXPECT_EQ(Story(), "");
  Wait(1);
  EXPECT_EQ(Story(), "one two");
  EXPECT_TRUE(Stage::Root().AllBelow<TransitionBase>().empty());
}

// A strip for each 200 units of the screen's diagonal, and the cover is complete 0.3 s after the last starts.
TEST_F(StackTest, TheBlindHasAStripForEachStepOfTheDiagonalAndCoversWhenTheyHaveTurned) {
  const std::pair<Vec2, int> screens[] = {{{540, 960}, 12}, {{768, 1024}, 12}, {{450, 1050}, 14}};
  for (const auto& [window, strips] : screens) {
    SCOPED_TRACE(window.x);
    Screen::Resize(window);
    bool covered = false;
    SceneNavigator::ShowTransation([&] { covered = true; }, TransitionType::Blind);
    const auto blind = Stage::Root().AllBelow<TransitionBase>();
    ASSERT_EQ(blind.size(), 1u);
    EXPECT_EQ(blind[0]->Find("Container")->Children().size(), static_cast<size_t>(strips));
    const double coveredAt = strips * 0.02 + 0.3;
    // For 12 strips the cover is due at 0.54, so it is checked at 0.51 and again at 0.56. For 14
    // strips it is due at 0.58.
    Wait(coveredAt - 0.03);
    EXPECT_FALSE(covered);
    Wait(0.05);
    EXPECT_TRUE(covered);
    Wait(1);
  }
}

TEST_F(StackTest, ACoverStartedOnAWideScreenStillCoversItOnceItTurnsNarrow) {
  const auto corners = [] {
    const Bitmap shot = App::Screenshot();
    const int right = shot.width - 2;
    const int bottom = shot.height - 2;
    // One pixel in from each edge, where a cover that is too small or wrongly placed would show
    // first.
    return std::vector<Rgba>{shot.At(1, 1), shot.At(right, 1), shot.At(1, bottom), shot.At(right, bottom)};
  };
  // Turned narrow once covered, and while the strips still turn shut.
  for (const double turnsNarrowAfter : {-1.0, 0.2}) {
    // A negative time means that the screen is resized only inside the callback, when the cover is
    // already complete.
    SCOPED_TRACE(turnsNarrowAfter);
    Screen::Resize({720, 960});
    std::vector<Rgba> covered;
    SceneNavigator::ShowTransation(
        [&] {
          Screen::Resize({411, 960});
          covered = corners();
        },
        TransitionType::Blind);
    if (turnsNarrowAfter > 0) {
      Wait(turnsNarrowAfter);
      Screen::Resize({411, 960});
    }
    Wait(1.5);
    // Taken after the cover has lifted. A corner that looks the same in both shots was not
    // covered.
    const std::vector<Rgba> bare = corners();
    ASSERT_EQ(covered.size(), 4u);
    for (int corner = 0; corner < 4; ++corner) EXPECT_NE(covered[corner], bare[corner]) << corner;
  }
}

TEST_F(StackTest, TheLoadingOverlayIsCountedAfreshInEachScene) {
  SceneNavigator& navigator = *SceneNavigator::Instance;
  navigator.ShowLoadingPanel();
  navigator.ShowLoadingPanel();
  navigator.HideLoadingPanel();
  EXPECT_TRUE(navigator.IsLoading());

  // One loading request is still open here. If the count were carried over, the single show and
  // hide below would leave it at 1 and the panel would stay.
  SceneNavigator::GoGame(TransitionType::None);
  Frames();
  navigator.ShowLoadingPanel();
  navigator.HideLoadingPanel();
  EXPECT_FALSE(navigator.IsLoading());
}

TEST_F(StackTest, TemplatesArePreloadedAFrameLater) {
  CacheManager::PreloadDialogTemplate("Toast");
  CacheManager::PreloadDialogTemplate("MaxCount");
  EXPECT_FALSE(CacheManager::GetDialogTemplate("Toast"));
  Frames();
  EXPECT_TRUE(CacheManager::GetDialogTemplate("Toast"));
  // No template exists under this name, so preloading it leaves an empty result and does not fail.
  EXPECT_FALSE(CacheManager::GetDialogTemplate("MaxCount"));
}

}  // namespace
}  // namespace brisvane
