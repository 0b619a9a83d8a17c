/*
 * Two nudges share one idle timer rule but work on different levels: the hand on level 3 and from
 * level 21 on, the wiggling tiles on levels 5 to 20. Each Update decides whether its nudge may
 * run, lets HasIdled count the time, and then calls its CheckStatus. HasIdled stays true on every
 * frame after the wait until the next press or release, so both CheckStatus methods check a flag
 * to start their nudge once.
 */
#include "story/guides/idle_guides.h"

#include "frame/dialogs/dialog_manager.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "story/guides/pointers.h"
#include "story/row/word_previewer.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(WordOperationGuide);
REGISTER_COMPONENT(WordOperationAnswerGuide);

namespace {

constexpr int kFirstWiggleLevel = 5;
constexpr int kLastWiggleLevel = 20;
constexpr int kFirstPatientLevel = 14;
constexpr int kEarlyHandLevel = 3;
constexpr float kShortWait = 5;
constexpr float kLongWait = 10;

// Counts the time without a press or a release, and says when it has reached the wait.
bool HasIdled(float& accumulatedTime, float wait) {
  if (Input::PointerWentDown() || Input::PointerWentUp()) accumulatedTime = 0;
  if (accumulatedTime >= wait) return true;
  accumulatedTime += Clock::Delta();
  return false;
}

}  // namespace

void WordOperationGuide::Update() {
  if (GameData::CurrentLevel <= kLastWiggleLevel && GameData::CurrentLevel != kEarlyHandLevel) return;
  const bool isWatching = IsActive && !IsPaused;
  if (isPointing && (!isWatching || Input::PointerWentDown())) HideHand();
  if (isWatching && HasIdled(accumulatedTime, kLongWait)) CheckStatus();
}

void WordOperationGuide::CheckStatus() {
  // With a dialog open the flag stays unset and the time stays full, so the hand is tried again
  // each frame.
  if (isPointing || OpeDialogController::IsHasDialogShowing() || DialogManager::IsDialogShowing()) return;
  isPointing = true;
  Find<HandAnim>("IdleHand")->PlayHandClickAnim(Find("BombButton")->WorldPosition());
}

void WordOperationGuide::HideHand() {
  accumulatedTime = 0;
  isPointing = false;
  Find<HandAnim>("IdleHand")->SetActive(false);
}

void WordOperationAnswerGuide::Reset() {
  // The animation is stopped only if this guide started it.
  if (std::exchange(isWiggling, false)) OperatingZone::Instance->StopCorrectAnswerLeaveUnusedAnim();
  accumulatedTime = 0;
}

void WordOperationAnswerGuide::SetData(const LevelVO& levelVo) {
  // Only a pointer is kept, so the level must outlive its use here, until Dispose or the next
  // SetData. The timer and the wiggle are left to Reset.
  currentLevelVo = &levelVo;
  currentLevel = GameData::CurrentLevel;
  const auto& entries = Content::CachedTree("Levels/ExtraWordGuide")["ExtraWordGuides"].Items();
  const auto entry =
      std::ranges::find(entries, currentLevel, [](const Json& guide) { return guide["Level"].AsInt(); });
  extraWords = entry == entries.end() ? std::vector<std::string>() : (*entry)["ExtraWords"].AsStrings();
}

void WordOperationAnswerGuide::Dispose() { currentLevelVo = nullptr; }

void WordOperationAnswerGuide::Update() {
  if (!currentLevelVo || currentLevel < kFirstWiggleLevel || currentLevel > kLastWiggleLevel) return;
  // This returns ahead of the timer, so the time stands still while a hint is there or the letter
  // index is not 0.
  if (!currentLevelVo->Hint.empty() || WordPreviewer::Instance->CurrentLetterIndex() != 0) return;
  if (Input::PointerWentDown()) Reset();
  // Level 13 waits 5 seconds, level 14 waits 10.
  if (HasIdled(accumulatedTime, currentLevel < kFirstPatientLevel ? kShortWait : kLongWait)) CheckStatus();
}

void WordOperationAnswerGuide::CheckStatus() {
  if (isWiggling) return;
  const LetterBoxes boxesAnswer = GetGuideBox();
  isWiggling = !boxesAnswer.empty();
  if (isWiggling) OperatingZone::Instance->CorrectAnswerLeaveUnusedAnim(boxesAnswer);
}

LetterBoxes WordOperationAnswerGuide::GetGuideBox() {
  LetterBoxes boxes = OperatingZone::Instance->letterBoxes;
  std::erase_if(boxes, [](const auto& box) { return box->GetLetterInfo()->state == ColorState::GRAY; });
  // A word leaves the list as it is looked at, fitting or not, so none is suggested twice.
  while (!extraWords.empty()) {
    const std::string word = extraWords.front();
    extraWords.erase(extraWords.begin());
    LetterBoxes spelling;
    for (const char letter : word) {
      std::ranges::copy_if(boxes, std::back_inserter(spelling),
                           [letter](const auto& box) { return box->GetLetterInfo()->Letter == letter; });
    }
    // Once the boxes that are not GRAY are as many as the answer's letters, no extra word is
    // offered.
    if (spelling.size() == word.size() && boxes.size() != currentLevelVo->Answer.size()) return spelling;
  }
  return {};
}

}  // namespace brisvane
