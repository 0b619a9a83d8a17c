// The step-wise tutorials of the first story levels.
#include "commerce/rules/test_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/timer.h"
#include "story/board/board_view.h"
#include "story/guides/board_guide.h"
#include "story/row/word_previewer.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// Level 1: the answer's letters, one step each.
class LevelOneGuide final : public BoardGuide {
  // Steps 1 to 3 stand for the letters at 0 to 2 of the answer.
  static constexpr int kLetters = 3;

  std::string GroupKey() const override { return "guide_1"; }
  static bool IsLevelOne() { return GameData::CurrentLevel == 1; }

  void Created() override {
    BoardGuide::Created();
    Reg::EventDispatcher.AddEventListener(AppEventType::MoveNextGuideLetter, HANDLER(MoveToNextGuideLetter));
  }

  bool TryTriggerSelf() override {
    // Other levels, and a guide already completed, fall back to what the base class does.
    if (!IsLevelOne() || IsCompleted()) return BoardGuide::TryTriggerSelf();
    // A guide broken off earlier starts again from its reset step, so that the steps match the
    // letters typed from here on. Backspace is turned off before the first step, because a step
    // has no way to follow a letter that is taken back.
    RewindToResetStep();
    WordPreviewer::Instance->SetEnableBackSpace(false);
    MoveNext();
    return true;
  }

  void DoAction() override {
    BoardGuide::DoAction();
    // The range is checked before the answer is indexed. On step 2 the hand points at
    // Answer.at(1), the second letter.
    if (!IsLevelOne() || StepId() < 1 || StepId() > kLetters) return;
    PointAtLetter(GameData::GetLevelInfoByOrder(1)->Answer.at(StepId() - 1), "Tap the answer.");
  }

  void MoveToNextGuideLetter() {
    // The event can be heard on any level, but only level 1 has these steps.
    if (IsLevelOne()) MoveNext();
  }
};

// Points out the bomb button once, on level 4. A step change starts a delay, the highlight follows
// when the button can be used, and a tap on the bomb moves the guide on.
class BombGuide final : public BoardGuide {
  static constexpr int kLevel = 4;
  static constexpr int kPointing = 1;
  static constexpr float kDelay = 1.05f;
  // In world units.
  static constexpr Vec2 kSpotlightShift{1, 0};

  std::string GroupKey() const override { return "bomb"; }

  void Created() override {
    BoardGuide::Created();
    Reg::EventDispatcher.AddEventListener(AppEventType::ClickBomb, HANDLER(OnBombClicked));
  }

  bool TryTriggerSelf() override {
    if (GameData::CurrentLevel != kLevel || CPlayerPrefs::GetBool(PrefKeys::IS_BOMB_GUIDE_SHOW))
      return BoardGuide::TryTriggerSelf();
    // The flag is saved as the guide starts and not when it ends, so a player who leaves halfway
    // does not get it again.
    CPlayerPrefs::SetBool(PrefKeys::IS_BOMB_GUIDE_SHOW, true);
    MoveNext();
    return true;
  }

  void DoAction() override {
    BoardGuide::DoAction();
    StopRoutines();
    if (StepId() == kPointing)
      Timer::Schedule(
          kDelay, [this] { PointAtTheBomb(); }, this);
  }

  // Nothing but a tap on the button ends the highlight, and the first levels have no button. Once the
  // answer stands the button is about to leave, and would take the only way out with it.
  void PointAtTheBomb() {
    const Handle<Node> bombButton = Find("BombButton");
    // Looked at after the delay, since the board may have changed while it ran.
    if (!bombButton->IsActiveInTree() || Find<BoardView>("")->IsWon()) return;
    SetElements({bombButton});
    // The spotlight is centred one world unit to the left of the button: with the button at x = 3
    // it stands at x = 2.
    Show(bombButton->WorldPosition() - kSpotlightShift, "Bomb can help you to remove the unuseful letters.",
         kSpotlightScale);
  }

  void OnBombClicked() {
    // A tap during the delay counts too, as the step is already kPointing then.
    if (StepId() == kPointing) MoveNext();
  }
};

// The first time that a wrong word blows tiles up.
class BlowUpGuide final : public BoardGuide {
  static constexpr int kTalking = 1;
  static constexpr float kDelay = 0.8f;

  std::string GroupKey() const override { return "blow_up"; }

  void Created() override {
    BoardGuide::Created();
    Reg::EventDispatcher.AddEventListener(AppEventType::TriggerBlowUp, HANDLER(OnTriggerBlowUp));
  }

  void OnTriggerBlowUp() {
    // Step 0 means that the guide has not begun, so words that blow up tiles later on do not start
    // it again.
    if (StepId() != 0) return;
    // Marked as done before the delay, not after the talk.
    UserStrategy::DoneCluesAreaGuide();
    BlockFor(kDelay, [this] { MoveNext(); });
  }

  void DoAction() override {
    BoardGuide::DoAction();
    if (StepId() != kTalking) return;
    std::vector<CaptainSayingItem> items{{"Great! You find unuseful letter, blow-up!"}};
    // The captain says one message, and a second one only in mode B of the test.
    if (TestStrategy::IsGamePlay(TestingMode::B))
      items.emplace_back().Message = "And some letters in mystery word: <color=#3DEFFF>AT</color>";
    Say(std::move(items));
  }
};

REGISTER_COMPONENT(LevelOneGuide);
REGISTER_COMPONENT(BombGuide);
REGISTER_COMPONENT(BlowUpGuide);

}  // namespace
}  // namespace brisvane
