/*
 * Shows one grid cell as hidden or revealed and writes that state into the entry it shares with
 * the level's record. A reveal comes either from a found answer, through AnimShowLetter, or from a
 * hint, through RevealByHint; both stop the earlier tween first. SetInfo has to run before either,
 * since the letter and the shown flag are read from letterInfo.
 */
#include "crossword/grid/letter_cell.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT_AS(LetterCell, "CrossLetterCell");

namespace {

constexpr float kBusyTime = 0.6f;
constexpr float kLastHintPause = 1;
constexpr float kLightningTime = 0.24f;

constexpr float kMaskDim = 0.24f;
constexpr float kMaskDimTime = 0.05f;
constexpr float kMaskUpTime = 0.12f;
constexpr float kMaskOutTime = 0.1f;
constexpr float kShakeOffsets[] = {10, -10, 10, 0};
constexpr float kShakeStepTime = 0.06f;

}  // namespace

void LetterCell::Configure(const Json& settings) {
  backgroundSprites = settings["backgroundSprites"].AsStrings();
}
void LetterCell::Created() { alphabet = Find<Alphabet>("Letter"); }

void LetterCell::SetInfo(EntryRef entry) {
  letterInfo = std::move(entry);
  isAnimating = false;
  SetShowType(IsShown() ? ShowType::Answer : ShowType::None);
}

void LetterCell::SetShowType(ShowType type) {
  // The flag is written first because SetLetter's argument below asks IsShown, which reads it back
  // from the entry.
  SetShown(type != ShowType::None);
  GetNode().SetScale(1);
  SetLetter(IsShown() ? std::optional(static_cast<char>(letterInfo->LetterChar)) : std::nullopt);
}

void LetterCell::SetShown(bool shown) {
  Find<Image>("Face")->SetPicture(backgroundSprites.at(shown ? 0 : 1));
  letterInfo->IsShown = shown;
}

void LetterCell::AnimShowLetter(bool isAnswerFound, Action action) {
  // A busy cell returns here without running the action, so a caller cannot count on being called
  // back.
  if (std::exchange(isAnimating, true)) return;
  KillTween();
  SetLetter(static_cast<char>(letterInfo->LetterChar));
  const auto finish = [this, action] {
    isAnimating = false;
    if (action) action();
  };
  // A found answer keeps the cell busy for 0.6 seconds before the action runs; otherwise it runs
  // within this call. Neither way sets IsShown.
  if (isAnswerFound) {
    tweener = Sequence().Interval(kBusyTime).OnComplete(finish).Play(this);
  } else {
    finish();
  }
}

void LetterCell::RevealByHint(ShowType type) {
  KillTween();
  SetShowType(type);
  PlayHintAnim();
}

void LetterCell::ShowHint() {
  if (!isAnimating) RevealByHint(ShowType::Hint);
}

void LetterCell::ShowHintLast(const Cells& cells, bool) {
  if (isAnimating) return;
  for (const auto& cell : cells) cell->SetShown(true);
  RevealByHint(ShowType::Answer);
}

void LetterCell::ShowHintChapterLast(const Cells& cells, Action action) {
  // ShowHintLast makes the same check, but without this one a busy cell would reveal nothing and
  // still run the action a second later.
  if (isAnimating) return;
  ShowHintLast(cells, true);
  // Not the cell's own sequence: a reveal still on its way to this cell would stop that.
  Sequence().Interval(kLastHintPause).OnComplete(std::move(action)).Play(this);
}

void LetterCell::PlayHintAnim() {
  Find("LightMask")->SetActive(true);
  Find("Lightning")->SetActive(true);
  Find<Animator>("Lightning")->Play("Lightning");
  Find<Particles>("Sparks")->Play();
  const auto strike = [this] {
    alphabet->LetterScaleAnim();
    Find("LightMask")->SetActive(false);
  };
  Sequence().Interval(kLightningTime).OnComplete(strike).Play(this);
}

// The face moves, not the cell, so that a flash cut short by another cannot leave the cell astray.
void LetterCell::Flash(bool isHorizontal) {
  const Handle<Node> mask = Find("Mask"), face = Find("Face");
  flash.Kill();
  flash = Sequence().Append(FadeTo(mask, kMaskDim, kMaskDimTime)).Append(FadeTo(mask, 1, kMaskUpTime));
  // The last offset is 0, which brings the face back to its place. The whole flash takes 0.05 +
  // 0.12 + 4 * 0.06 + 0.1 = 0.51 seconds.
  for (const float offset : kShakeOffsets) {
    flash.Append(MoveTo(face, isHorizontal ? Vec2(offset, 0) : Vec2(0, -offset), kShakeStepTime));
  }
  flash.Append(FadeTo(mask, 0, kMaskOutTime)).Play(this);
}

}  // namespace brisvane::CrossChallenge
