/*
 * Shows what a cell's colour means, in a note that rises, stays, leaves and destroys itself.
 */
#include "story/row/letter_cell_tip.h"

namespace brisvane {

REGISTER_COMPONENT(LetterCellTip);

namespace {
constexpr Vec2 kRise{0, 15};
constexpr float kFadeInTime = 0.15f;
constexpr float kRiseTime = 0.1f;
constexpr float kStayTime = 1.5f;
constexpr float kLeaveTime = 0.2f;
constexpr float kFadeOutTime = 0.1f;
}  // namespace

void LetterCellTip::SetState(ColorState state) {
  const bool isWrong = state == ColorState::GRAY;
  // Only GRAY counts as wrong. BLUE takes the green tile, and any other state takes amber with
  // "Correct Letter".
  const char* look = isWrong ? "grey" : state == ColorState::BLUE ? "green" : "amber";
  Find<Image>("")->SetPicture(fmt::format("Art/ui/tile_{}", look));
  Find<Text>("Color")->SetText(isWrong ? "Gray" : "White");
  Find<Text>("Meaning")->SetText(isWrong ? "Wrong Letter" : "Correct Letter");
  GetNode().SetAlpha(0);
  // Rises 15 while fading in, stays 1.5 s, rises 15 more, then fades: 1.95 s in all.
  Sequence()
      .Append(FadeTo(this, 1, kFadeInTime))
      .Join(MoveBy(this, kRise, kRiseTime))
      .Interval(kStayTime)
      .Append(MoveBy(this, kRise, kLeaveTime))
      .Append(FadeTo(this, 0, kFadeOutTime))
      .OnComplete([this] { GetNode().Destroy(); })
      .Play(this);
}

}  // namespace brisvane
