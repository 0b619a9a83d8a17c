/*
 * Draws one tile and takes it through its states, with ChangeStatus setting status, letter and
 * cover together. An animated reveal marks the tile PRE_FINISH at once, waits for its place in the
 * row, blinks the cursor and then turns to FINISH. Cursor events come in through WheelEvents, and
 * the status decides how the tile reacts.
 */
#include "wheel/board/letter_item.h"

#include "frame/audio/sound_helper.h"
#include "frame/helpers/collection_helper.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

using enum LetterGridStatus;

constexpr float kBlink = 0.5f;
constexpr float kRevealStep = 0.5f;
constexpr float kRobotRevealStep = 0.25f;
constexpr float kPopTime = 0.25f;
constexpr float kPopScale = 2;
// Indexed by Cover, so the order has to match that enum.
constexpr std::array kCovers{"Art/wheel/slot", "Art/wheel/face", "Art/wheel/cursor"};

}  // namespace

void LetterItem::Created() {
  letterTxt = Find<Text>("Letter");
  scoreTxt = Find<Text>("Score");
  scoreGroup = Find("Value");
  ChangeStatus(DISABLE);
  WheelEvents::ShowCursor.Add(this, [this](int gridId) { ShowCursor(gridId); });
  WheelEvents::CloseCursor.Add(this, &LetterItem::CloseCursor);
}

void LetterItem::Init(int gridId) {
  GridId = gridId;
  Score = 0;
  ChangeStatus(DISABLE);
}

// Answer has to be set before ChangeStatus, which copies it into FillLetter for a FINISH tile. A
// tile dealt face up keeps the Score it had, 0 after Init.
void LetterItem::SetAnswer(char answer, bool isFinish) {
  Answer = answer;
  if (!isFinish) Score = CollectionHelper::GetRandomItem(GameSpin::spinConfigs).count;
  scoreTxt->SetNumber(Score);
  ChangeStatus(isFinish ? FINISH : EMPTY);
}

void LetterItem::ChangeStatus(LetterGridStatus newStatus, char letter) {
  status = newStatus;
  FillLetter = status == FILL ? letter : status == FINISH || status == PRE_FINISH ? Answer : 0;
  // Nothing is redrawn yet, so the tile looks untouched until its reveal.
  if (status == PRE_FINISH) return;
  SelectCover(status == DISABLE ? kSlot : kFace);
  letterTxt->SetText(FillLetter ? std::string(1, FillLetter) : "");
  letterTxt->SetColor(Theme::GetColor(status == FILL ? "blue_dark" : "ink"));
  scoreGroup->SetActive(status == EMPTY);
}

// onComplete runs on the animated path only; a FINISH tile or a call without animation returns
// before using it.
void LetterItem::ShowAnswer(bool withAnim, int index, Action onComplete, bool isRobotSolve) {
  if (status == FINISH) return;
  if (!withAnim) return ChangeStatus(FINISH);
  ChangeStatus(PRE_FINISH);
  const float step = isRobotSolve ? kRobotRevealStep : kRevealStep;
  // Each place lasts step + kBlink, so the next tile starts as this one completes. At index 2 a
  // normal reveal starts at 2 s, turns at 2.5 s and completes at 3 s; a robot's starts at 1.5 s,
  // turns at 2 s and completes at 2.25 s.
  Sequence()
      .Interval((step + kBlink) * index)
      .Call([this] {
        scoreGroup->SetActive(false);
        ShowCursor(GridId);
      })
      .Interval(kBlink)
      .Call([this] { Turn(); })
      .Interval(step)
      .OnComplete(std::move(onComplete))
      .Play(this);
}

void LetterItem::Turn() {
  SoundHelper::PlaySound("wheel_correct");
  CloseCursor();
  ChangeStatus(FINISH);
  // The copy lies over all tiles, which this one cannot.
  const auto copy = Instantiate<LetterItem>("Wheel/Tile", GetNode().Parent()->Parent());
  copy->GetNode().SetWorldPosition(GetNode().WorldPosition());
  copy->SetAnswer(Answer, true);
  // Two loops of 0.25 s grow the copy and shrink it back before it is destroyed.
  ScaleTo(copy, kPopScale, kPopTime)
      .Loops(2, Loop::Yoyo)
      .OnComplete([copy] { copy->GetNode().Destroy(); })
      .Play(copy);
}

// A typed tile has to match. Of the other states only EMPTY fails, so PRE_FINISH and DISABLE tiles
// pass.
bool LetterItem::CheckAnswer() const { return status == FILL ? FillLetter == Answer : status != EMPTY; }

void LetterItem::ShowCursor() {
  cursorSeq.Kill();
  SelectCover(kCursor);
  cursorSeq = Sequence()
                  .Interval(kBlink)
                  .Call([this] { SelectCover(kFace); })
                  .Interval(kBlink)
                  .Call([this] { SelectCover(kCursor); })
                  .Loops(kForever)
                  .Play(this);
}

void LetterItem::ShowCursor(int gridId) {
  // One event moves the cursor: the tile with this id opens it, and other tiles still blank close
  // theirs.
  if (status != EMPTY && status != PRE_FINISH) return;
  CloseCursor();
  isCursor = gridId == GridId;
  if (isCursor) ShowCursor();
}

void LetterItem::CloseCursor() {
  cursorSeq.Kill();
  // A DISABLE tile keeps its slot cover; a close event would otherwise draw it as a tile in play.
  if (status != DISABLE) SelectCover(kFace);
  isCursor = false;
}

void LetterItem::SelectCover(Cover index) { Find<Image>("")->SetPicture(kCovers[index]); }

REGISTER_COMPONENT_AS(LetterItem, "WheelTile");

}  // namespace brisvane::Wheel
