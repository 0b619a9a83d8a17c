/*
 * Opens the two guide dialogs through DialogManager and checks how they type, take taps and the
 * back key, and end. Handles are fetched from the current dialog after it is shown, and the waits
 * place each tap before or after the end of the typing.
 */
#include "frame/dialogs/dialog_manager.h"
#include "story/guides/guide_dialog_contexts.h"
#include "support/frame_test.h"

namespace brisvane {
namespace {

using GuideDialogTest = FrameTest;

// The tags of a message take no typing time, and a tap before the message is whole is lost.
TEST_F(GuideDialogTest, TheCaptainTypesPastItsTagsAndCallsBackOnceWhicheverWayItEnds) {
  const std::string tagged = "And some letters in mystery word: <color=blue_dark>AT</color>";
  const Action waysOut[] = {[] {
                              // More taps than the last message needs, so a callback run once per
                              // tap would be counted.
                              for (int tap = 0; tap < 4; ++tap)
                                Tap(DialogManager::GetCurrentDialog()->Find("NextButton"));
                            },
                            [] { DialogManager::TryToCloseDialog(); }};
  for (const Action& leave : waysOut) {
    // Comparing addresses tells the first way from the second, which works only because the loop
    // takes its elements by reference.
    SCOPED_TRACE(&leave == waysOut ? "tapped" : "by the back key");
    int callbacks = 0;
    DialogManager::ShowDialog(DialogType::CaptainSayingDialog,
                              CaptainSayingDialogContext({{tagged}, {"Next."}}, [&] { ++callbacks; }));
    Node& dialog = DialogManager::GetCurrentDialog()->GetNode();
    const Handle<Text> message = dialog.Find<Text>("Message");
    Wait(1.7);
    // The 36 visible letters are still being typed at 1.7 s and are done by 2.0 s. Were the 25
    // characters of tags typed at that pace too, the check after the tap would fail.
    EXPECT_NE(message->GetText(), tagged);
    Tap(dialog.Find("NextButton"));
    Wait(0.3);
    EXPECT_EQ(message->GetText(), tagged);

    Tap(dialog.Find("NextButton"));
    Wait(1.5);
    EXPECT_EQ(message->GetText(), "Next.");
    leave();
    Wait(1);
    EXPECT_FALSE(DialogManager::IsDialogShowing());
    EXPECT_EQ(callbacks, 1);
  }

  int callbacks = 0;
  DialogManager::ShowDialog(DialogType::CaptainSayingDialog,
                            CaptainSayingDialogContext({{tagged}}, [&] { ++callbacks; }));
  Wait(0.5);
  DialogManager::Clear();
  // Gives a late callback the time to arrive before the count is checked.
  Wait(1);
  EXPECT_EQ(callbacks, 0) << "a scene change ends the talk without its callback";
}

TEST_F(GuideDialogTest, TheSpotlightIgnoresTheBackKeyAndItsHandStartsOnItsCentre) {
  DialogManager::ShowDialog(
      DialogType::GuideTutorialDialog,
      GuideTutorialDialogContext(nullptr, {2, -3}, std::nullopt, std::nullopt, true, "", 1, nullptr));
  Wait(1);
  // A refused close returns false and leaves the dialog showing.
  EXPECT_FALSE(DialogManager::TryToCloseDialog());
  ASSERT_TRUE(DialogManager::IsDialogShowing());
  Node& dialog = DialogManager::GetCurrentDialog()->GetNode();
  EXPECT_EQ(dialog.Find("Spotlight")->WorldPosition(), Vec2(2, -3));
  EXPECT_FALSE(dialog.Find("Tip")->IsActive());
  EXPECT_FALSE(dialog.Find("ClickButton")->IsActive());
  EXPECT_EQ(dialog.Find("Pointer")->Find("Hand")->WorldPosition(), Vec2(3, -4));
}

}  // namespace
}  // namespace brisvane
