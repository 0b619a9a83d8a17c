/*
 * Judges each finished swipe and shows the outcome in the grid, the trail and the preview bubble.
 * A swipe is a new answer, an answer already shown, a bonus word or a mistake. A new answer is
 * revealed letter by letter, and only then is progress saved and the level checked for its end; a
 * paid hint ends in the same two steps. The zone owns the current layout, and SetLayout must have
 * run before swipes are judged. Answers are noted as soon as they are found, so that leaving
 * during a reveal does not lose them.
 */
#include "crossword/grid/display_zone.h"

#include "commerce/rules/analytics.h"
#include "crossword/guides/guide_controller.h"
#include "crossword/guides/trigger_manager.h"
#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/wheel/line_drawer.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/engine_util.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/preview/word_preview.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/user_behaviour.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(DisplayZone, "CrossDisplayZone");

namespace {

using Result = WordPreview::PreviewResultType;

constexpr const char* kNewColor = "#3befff";
// Used for bonus words too, new or repeated.
constexpr const char* kKnownColor = "#ffe904";
constexpr const char* kWrongColor = "#ed6363";
// The bubble's pop, which the reveal follows.
constexpr float kPopTime = 0.4f;
constexpr float kFirstLetterDelay = 0.3f;
constexpr float kLetterInterval = 0.1f;

void EndTrail(const char* color) {
  LineDrawer::instance->End(Core::Extensions::ColorExtension::ToColor(color));
}
void ShowTip(const std::string& message) { Reg::PlatformAPI->ShowToast(message); }

}  // namespace

void DisplayZone::Initialize(Story story) {
  currentStory = story;
  subscriptions.Add(Event::WIPE_OPERATION_BEGAN, {this, &DisplayZone::OnOperationBegan});
  subscriptions.Add(Event::WIPE_OPERATION_ENDED, {this, &DisplayZone::OnOperationEnded});
  subscriptions.Add(Event::SHOW_HINT, {this, &DisplayZone::OnShowHint});
}

void DisplayZone::Deinitialize() {
  // Comes first, so that no swipe or hint arrives while the layout is being taken down.
  subscriptions.RemoveAll();
  SavePendingAnswers();
  if (crossLayout) crossLayout->Recycle();
  crossLayout.reset();
}

void DisplayZone::SetLayout(std::unique_ptr<CrossDisplayZoneLayout> layout) {
  if (WordPreview::instance) WordPreview::instance->Hide();
  // The old cells go back before the new grid is built, so that it can draw them from the pool
  // again.
  if (crossLayout) crossLayout->Recycle();
  crossLayout = std::move(layout);
  crossLayout->BuildAnswers(GetNode());
  crossLayout->SetLayout();
}

std::string DisplayZone::GetGuideWord() const {
  const std::vector<std::string> words = crossLayout->GetHintableAnswers();
  // The shortest hintable answer, and the first of equals: of CAT, DOG and HORSE it is CAT. The
  // test for none is needed, as std::ranges::min must not be given an empty range.
  return words.empty() ? "" : std::ranges::min(words, {}, &std::string::size);
}

void DisplayZone::OnOperationBegan() { GuideController::Instance->Done(GuideType::SwipeToFormAWord); }

void DisplayZone::OnOperationEnded(const CrossAppEvent& event) {
  ModeBus().DispatchEvent(Event::RECOGNIZE_STATE_CHANGED, true);
  CheckAnswer(event.GetValue<Swipe>());
}

void DisplayZone::CheckAnswer(Swipe swipe) {
  // The level's answers are looked up before the dictionary, so a word that is in both never
  // counts as a bonus.
  if (const Entries answer = Record().GetAnswer(swipe.Item1()); !answer.empty()) {
    ModeBus().DispatchEvent(Event::WIPE_OPERATION_TRUE);
    AreAllShown(answer) ? HandleCorrectExists(answer) : HandleCorrect(answer);
  } else if (GameData::ContainsWord(swipe.Item1())) {
    HandleExtra(swipe.Item1());
  } else {
    ModeBus().DispatchEvent(Event::WIPE_OPERATION_WRONG);
    HandleWrong(std::move(swipe));
  }
}

// The reveal keeps its own time: the next press cuts the bubble's pop short.
void DisplayZone::HandleCorrect(const Entries& answer) {
  // Noted before the reveal starts, for SavePendingAnswers to find if the player leaves before it
  // ends.
  found.insert(found.end(), answer.begin(), answer.end());
  TriggerManager::Check(TriggerStage::MatchAnswer);
  EndTrail(kNewColor);
  WordPreview::instance->SetResult(Result::Yes);
  Sequence().Interval(kPopTime).Call([this, answer] { ShowCorrectAnim(answer); }).Play(*crossLayout);
}

void DisplayZone::ShowCorrectAnim(const Entries& answer) {
  SoundHelper::CorrectWord();
  const Tween reveal = Sequence();
  // Letters follow at 0.3, 0.4, 0.5 seconds and so on. With the wait for the pop before it, the
  // first shows about 0.7 seconds after the swipe.
  float time = kFirstLetterDelay;
  for (const Handle<LetterCell>& cell : crossLayout->GetCellsByLetters(answer)) {
    // Captured by value, since the call runs long after the loop is over.
    reveal.InsertCall(time, [cell] {
      cell->SetShowType(ShowType::Answer);
      cell->AnimShowLetter(true, nullptr);
    });
    time += kLetterInterval;
  }
  reveal.OnComplete([this] { OnAnswerRevealed(); }).Play(*crossLayout);
}

// Runs when the whole reveal is done, so that the save and the check for the end come after its
// last letter.
void DisplayZone::OnAnswerRevealed() {
  TriggerManager::Check(TriggerStage::MatchAnswerFinished);
  LevelProgressManager::SaveProgress();
  CheckGameComplete();
  ModeBus().DispatchEvent(Event::LETTER_MOVE_OVER);
}

// For a player who leaves in the middle of a reveal.
void DisplayZone::SavePendingAnswers() {
  // With every found letter shown, the reveals have done their work and there is nothing to add.
  if (AreAllShown(found)) return;
  for (const EntryRef& entry : found) entry->IsShown = true;
  LevelProgressManager::SaveProgress();
}

void DisplayZone::CheckGameComplete() {
  // Reached from both reveals and hints, so the flag lets the event out once. It is raised only
  // when all letters are shown, because && stops before the exchange otherwise.
  if (Record().IsAllShown() && !std::exchange(hasFinished, true))
    ModeBus().DispatchEvent(Event::GAME_WILL_FINISH);
}

void DisplayZone::HandleCorrectExists(const Entries& answer) {
  EndTrail(kKnownColor);
  // Guarded by the layout, whose cells the callback flashes.
  WordPreview::instance->SetResult(Result::Repeat,
                                   crossLayout->Guard([this, answer] { ShowHandleCorrectAnim(answer); }));
  ShowTip("You've found this word already!");
}

// The flag is true for a word that runs across: ends at (2,1) and (5,1) differ in x, those at
// (2,1) and (2,4) do not. The answer must not be empty, which CheckAnswer has made sure of.
void DisplayZone::ShowHandleCorrectAnim(const Entries& answer) {
  for (const auto& cell : crossLayout->GetCellsByLetters(answer))
    cell->Flash(answer.front()->X != answer.back()->X);
}

void DisplayZone::HandleExtra(const std::string& word) {
  EndTrail(kKnownColor);
  // Adding the word is also the test for a repeat; a refused word is neither announced by an event
  // nor saved.
  if (!Record().AddExtraWord(word)) {
    WordPreview::instance->SetResult(Result::Repeat);
    ShowTip("You've already discovered this bonus word!");
    return;
  }
  SoundHelper::PlaySound(SoundConstants::EXTRA_WORD);
  WordPreview::instance->SetResult(Result::Bonus);
  ModeBus().DispatchEvent(Event::Collect_Extra_Word);
  LevelProgressManager::SaveProgress();
}

void DisplayZone::HandleWrong(Swipe swipe) {
  SoundHelper::Illegal();
  UserBehaviour::Instance().RecordWrongLevel(Record().Order, currentStory);
  EndTrail(kWrongColor);
  const auto isAsLong = [&](const AnswerVO& answer) { return answer.Word.size() == swipe.Item1().size(); };
  // With answers of 3 and 5 letters, a swipe of 4 gets the tip and one of 5 does not. Answers
  // already found count as well.
  if (std::ranges::none_of(CrossGameData::GetLevelInfoByOrder(Record().Order)->AnswerInfos, isAsLong)) {
    ShowTip("Please find the words which match the required word length!");
  }
  // Moves the swipe away, so it must stay below the length check, which reads it by reference.
  ModeBus().DispatchEvent(Event::CHECK_ANSWER_FAILED, std::move(swipe));
  WordPreview::instance->SetResult(Result::Wrong);
}

void DisplayZone::OnShowHint() {
  // Before a layout is set there is nothing to hint at, and the request ends below without a
  // charge.
  const std::vector<std::string> hintable =
      crossLayout ? crossLayout->GetHintableAnswers() : std::vector<std::string>();
  if (hintable.empty()) return;
  // A balance equal to the price is enough.
  if (CurrencyManager::DiamondCount() < kHintPrice) {
    SoundHelper::Button();
    Reg::PlatformAPI->ReportEvent("cross", "hint", "lack");
    DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("cross"));
    return;
  }
  SoundHelper::PlaySound(SoundConstants::HINT_LIGHTING);
  crossLayout->ShowHint(hintable.front());
  // Charged only once a letter has been revealed, and before the save.
  OnHintAfter(kHintPrice);
  LevelProgressManager::SaveProgress();
  // The hint may have revealed the level's last letter.
  CheckGameComplete();
}

// Does not check the balance; the caller must have done so.
void DisplayZone::OnHintAfter(int costDiamonds) {
  UserBehaviour::Instance().RecordUseHint(Record().Order, currentStory);
  CurrencyManager::SubDiamond(costDiamonds);
  Reg::PlatformAPI->ReportEvent("cross", "hint", std::to_string(Record().Order));
  UserBehaviorUtil::TrackUserBehavior("cross", "use_hint", true);
  CPlayerPrefs::RecordUseHintOrBomb();
}

}  // namespace brisvane::CrossChallenge
