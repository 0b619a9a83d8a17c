// The scripted first level of the daily challenge.
#include "frame/reg.h"
#include "story/guides/board_guide.h"
#include "story/row/word_previewer.h"
#include "story/rules/challenge_game_data.h"
#include "story/tiles/operating_zone.h"

namespace brisvane {
namespace {

// The welcome, which then hands over to the letters.
class ChallengeNumberGuide final : public BoardGuide {
  // These values are compared with the saved step id, so they have to agree with the ids in the
  // group's data.
  enum Step { kNotStarted, kWelcome, kHandOver };

  std::string GroupKey() const override { return "challenge_letters_number"; }

  bool TryTriggerSelf() override {
    // Only an unstarted group on the scripted level opens the welcome here, and the true result
    // reports that it did. In other cases the base acts for the current step, so a welcome that
    // was left halfway is said again.
    if (StepId() != kNotStarted || !ChallengeGameData::ShouldShowGuide()) return BoardGuide::TryTriggerSelf();
    MoveNext();
    return true;
  }

  void DoAction() override {
    BoardGuide::DoAction();
    if (StepId() == kWelcome) {
      Say({{"Welcome to daily challenge mode.", true},
           {"You can input 3+ letters in this mode. Let's try it"}});
    } else if (StepId() == kHandOver) {
      // ChallengeLetterGuide1 leaves its kNotStarted step on this event; after that this group
      // moves on as well.
      Reg::EventDispatcher.DispatchEvent(AppEventType::TriggerChallengeHand);
      MoveNext();
    }
  }
};

// Two guesses, CAT and GEM, and what their colours mean.
class ChallengeLetterGuide1 final : public BoardGuide {
  // The gaps leave one step for each letter: 1 to 3 spell CAT, 4 submits it, 5 explains it, 6 to 8
  // spell GEM, 9 submits it and 10 explains it.
  enum Step {
    kNotStarted,
    kFirstWord,
    kFirstSubmit = 4,
    kFirstRemark,
    kSecondWord,
    kSecondSubmit = 9,
    kSecondRemark
  };
  static constexpr float kPause = 0.8f;
  static constexpr float kSubmitPause = 0.1f;
  static constexpr float kSubmitSpotlight = 4;

  std::string GroupKey() const override { return "challenge_letter_guide1"; }
  static bool IsScriptedLevel() { return ChallengeGameData::ShouldShowGuide(); }

  void Created() override {
    BoardGuide::Created();
    AppEventDispatcher& bus = Reg::EventDispatcher;
    bus.AddEventListener(AppEventType::TriggerChallengeHand, HANDLER(OnTriggerChallengeHand));
    bus.AddEventListener(AppEventType::MoveNextGuideLetter, HANDLER(MoveToNextGuideLetter));
    bus.AddEventListener(AppEventType::ClickSubmit, HANDLER(OnClickSubmitBomb));
    bus.AddEventListener(AppEventType::TriggerChallengeYellow, HANDLER(OnTriggerOperationYellow));
    bus.AddEventListener(AppEventType::TriggerChallengeGreen, HANDLER(OnTriggerOperationGreen));
  }

  bool TryTriggerSelf() override {
    // The remarks come after a submitted guess, so they are resumed as they stand; other steps go
    // back to their reset step.
    if (StepId() != kFirstRemark && StepId() != kSecondRemark) RewindToResetStep();
    return BoardGuide::TryTriggerSelf();
  }

  void DoAction() override {
    // Called ahead of the checks, so the previous step's dialog is closed even when nothing new
    // opens.
    BoardGuide::DoAction();
    // Another level, reached by a cloud restore, lacks the script's letters.
    if (!IsScriptedLevel() || StepId() == kNotStarted || IsCompleted()) return;
    switch (StepId()) {
      case kFirstSubmit: return BlockFor(kSubmitPause, [this] { PointAtSubmit(); });
      case kSecondSubmit: return PointAtSubmit();
      case kFirstRemark:
        return Say({{"Great! Letters in mystery words <color=#FFE31F>A T</color>", true},
                    {"Letters NOT in mystery word, blow-up!"}});
      case kSecondRemark:
        return Say({{"Great, you found all letters in mystery word <color=#3DEFFF>ATEM</color>", true},
                    {"Resort them to make mystery words"}});
      default:
        // Step 3 gives index 2, the T of CAT; step 7 gives index 1, the E of GEM.
        return StepId() < kSecondWord ? Spell("CAT", StepId() - kFirstWord)
                                      : Spell("GEM", StepId() - kSecondWord);
    }
  }

  void Spell(std::string_view word, int index) {
    constexpr const char* kTips[] = {"Tap the first letter", "Tap the second letter", "Tap the third letter"};
    // BlockFor returns at once, so the first letter is already spotlit while the block layer is
    // up. Backspace stays off until the second submit, because a deleted letter would leave the
    // row behind the step.
    if (index == 0) {
      BlockFor(kPause);
      WordPreviewer::Instance->SetEnableBackSpace(false);
    }
    PointAtLetter(word.at(index), kTips[index]);
  }

  void PointAtSubmit() {
    const Handle<Node> submitButton = Find("SubmitButton");
    SetElements({submitButton});
    Show(submitButton->WorldPosition(), kSubmitSpotlight, "");
  }

  void OnTriggerChallengeHand() {
    // Later events of this kind find the group started and change nothing.
    if (StepId() == kNotStarted) MoveNext();
  }

  void MoveToNextGuideLetter() {
    if (IsScriptedLevel()) MoveNext();
  }

  void OnClickSubmitBomb() {
    // The first submit moves from step 4 to 5, which the next check turns away, so one submit
    // can't count for both words.
    if (StepId() == kFirstSubmit) MoveNext();
    if (StepId() != kSecondSubmit) return;
    MoveNext();
    // Undoes what Spell and PointAtLetter restricted: backspace works again and tiles of every
    // letter take taps.
    WordPreviewer::Instance->SetEnableBackSpace(true);
    for (const Handle<LetterBox>& tile : OperatingZone::Instance->letterBoxes) tile->SetClickable(true);
  }

  void OnTriggerOperationYellow() {
    // Only holds the board for 0.8 seconds; the step itself moves on when the talk ends.
    if (StepId() == kFirstRemark && IsScriptedLevel()) BlockFor(kPause);
  }

  void OnTriggerOperationGreen() {
    // Here the step moves on after the pause. If the group has been completed by then, MoveNext
    // does nothing.
    if (StepId() == kSecondRemark && IsScriptedLevel()) BlockFor(kPause, [this] { MoveNext(); });
  }
};

REGISTER_COMPONENT(ChallengeNumberGuide);
REGISTER_COMPONENT(ChallengeLetterGuide1);

}  // namespace
}  // namespace brisvane
