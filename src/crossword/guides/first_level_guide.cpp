/*
 * Teaches the first swipe: once level 1 has been entered, it names a word that still has a hidden
 * cell and lets a hand swipe it until an answer is found. Level stages arriving as GUIDE_PROGRESS
 * move the steps, and DoAction does the work of the step that StepId names. Swipe ends arriving on
 * the mode bus bring the hand back after a wrong word. Both handlers rely on currentAnswer being
 * empty whenever no word is asked for.
 */
#include "crossword/grid/display_zone.h"
#include "crossword/guides/swipe_to_form_a_word.h"
#include "crossword/guides/trigger_manager.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/wheel/operating_zone.h"
#include "frame/dialogs/block_layer.h"
#include "frame/dialogs/dialog_manager.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/guides/guide_object.h"
#include "story/preview/word_preview.h"

namespace brisvane::CrossChallenge {
namespace {

enum Step { kNotStarted, kBuilding, kSwiping, kFound };

constexpr int kOrderBelowTheWheel = -10;

// Teaches the swipe on the first level. It sits on the scene's root.
class FirstLevelGuide final : public GuideObject {
 public:
  std::string GroupKey() const override { return "cross_first_level"; }

 private:
  void Created() override {
    GuideObject::Created();
    _operatingZone = Find<OperatingZone>("Wheel");
    _displayZone = Find<DisplayZone>("Grid");
    ModeBus().AddEventListener(Event::WIPE_OPERATION_ENDED, {this, &FirstLevelGuide::OnOperationEnded});
    GuideManager::EventBus().AddEventListener(Event::GUIDE_PROGRESS, {this, &FirstLevelGuide::OnProgress});
  }

  void Destroyed() override {
    ModeBus().RemoveEventListener(Event::WIPE_OPERATION_ENDED, {this, &FirstLevelGuide::OnOperationEnded});
    GuideManager::EventBus().RemoveEventListener(Event::GUIDE_PROGRESS, {this, &FirstLevelGuide::OnProgress});
    GuideObject::Destroyed();
  }

  void OnProgress(const CrossAppEvent& event) {
    if (IsCompleted() || LevelProgressManager::currentLevel != 1) {
      // Players past the first level never see it.
      if (LevelProgressManager::currentLevel > 1) MoveToEnd();
      // Without a word, OnOperationEnded ignores the swipes that follow and the hand stays away.
      currentAnswer.clear();
      return;
    }
    switch (event.GetValue<TriggerStage>()) {
      case TriggerStage::WillEnterLevel:
        // Only a guide that has not begun starts here, so entering the level again does not throw
        // it back to the first step.
        if (StepId() == kNotStarted) MoveToStep(kBuilding);
        break;
      case TriggerStage::DidEnterLevel:
        // The word is asked for only after the level was entered, since GetGuideWord needs the
        // grid's record.
        if (StepId() == kBuilding) MoveNext();
        break;
      case TriggerStage::MatchAnswer:
      // There is no check of the step here, so each of the two stages moves the guide on: from
      // kSwiping, MatchAnswer leads to kFound and its lesson's end, and MatchAnswerFinished then
      // leads past it.
      case TriggerStage::MatchAnswerFinished: MoveNext(); break;
      case TriggerStage::WillExitLevel: MoveToEnd(); break;
      default: break;
    }
  }

  void DoAction() override {
    GuideObject::DoAction();
    // The layer stays up from here until AskForAWord hides it.
    if (StepId() == kBuilding) BlockLayer::Instance->Show();
    if (StepId() == kSwiping) AskForAWord();
    if (StepId() == kFound) EndTheLesson();
  }

  void AskForAWord() {
    BlockLayer::Instance->Hide();
    currentAnswer = _displayZone->GetGuideWord();
    // An empty word means that no answer has a hidden cell, so there is nothing to teach and the
    // guide ends before it opens a dialog.
    if (currentAnswer.empty()) {
      MoveToEnd();
      return;
    }
    SetElements({_operatingZone, WordPreview::instance});
    // Holds while the message is open; EndTheLesson turns it off again before it closes the
    // dialog.
    _operatingZone->Recognizer().IgnoreDialog = true;
    SimpleGuideDialogContext message(
        fmt::format("Swipe the word  <color=#16BA64>{0}</color>.", currentAnswer), this);
    message.SortingLayer = "Letter";
    message.OrderInLayer = kOrderBelowTheWheel;
    DialogManager::ShowDialog(DialogType::SimpleGuideDialog, message);
    ShowHand();
  }

  void EndTheLesson() {
    currentAnswer.clear();
    _operatingZone->Recognizer().IgnoreDialog = false;
    DialogManager::TryToCloseDialog();
    GuideController::Instance->Done(GuideType::SwipeToFormAWord);
  }

  void ShowHand() {
    SwipeToFormAWordContext context;
    context.word = currentAnswer;
    // With 0 loops the hand never ends by its count of runs, only through Done or its own time
    // limit.
    context.loops = 0;
    // The lambda keeps its own copy of the wheel's handle, so it does not depend on this guide
    // when the hand calls it later.
    context.GetLetterBoxesWithWord = [wheel = _operatingZone](const std::string& word) {
      return wheel->GetLetterBoxesWithWord(word);
    };
    GuideController::Instance->Show(GuideType::SwipeToFormAWord, context);
  }

  void OnOperationEnded(const CrossAppEvent& event) {
    // Asking again is harmless while the hand still swipes this word, as its OnShow then returns
    // early. It matters when the hand has timed out: the next swipe of any other word brings it
    // back.
    if (!currentAnswer.empty() && event.GetValue<Swipe>().Item1() != currentAnswer) ShowHand();
  }

  Handle<OperatingZone> _operatingZone;
  Handle<DisplayZone> _displayZone;
  // Empty while no word is asked for.
  std::string currentAnswer;
};

REGISTER_COMPONENT(FirstLevelGuide);

}  // namespace
}  // namespace brisvane::CrossChallenge
