/*
 * Shows one die of the board and posts the touches on it. The box knows nothing of drags or words:
 * it sends its `id`, and its owner calls back to paint it as chosen, judged or plain. Two tweens
 * are kept apart, `animSeq` for the view's appearance and `effect` for the face, so stopping one
 * leaves the other alone.
 */
#include "battle/board/board_letter_box.h"

#include "frame/audio/sound_helper.h"
#include "liveops/rules/ope_reg.h"
#include "story/tiles/alphabet.h"

namespace brisvane {

namespace {

constexpr float kAppearTime = 0.15f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.15f;
constexpr float kFlashTime = 0.15f;

}  // namespace

REGISTER_COMPONENT(BoardLetterBox);

void BoardLetterBox::Created() {
  view = Find("View");
  bgImage = Find<Image>("Face");
  // The template's own picture is the resting look that RestoreLetterBox puts back.
  whiteSprite = bgImage->GetPicture();
}

void BoardLetterBox::PointerDown(const Pointer&) {
  OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::WORDDICE_START_DRAW, id);
}

void BoardLetterBox::PointerEnter(const Pointer&) {
  OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::WORDDICE_DRAW, id);
}

void BoardLetterBox::SetLetter(char letter) {
  RestoreLetterBox();
  Find<Image>("Letter")->SetPicture(GetNode().GetAbove<Alphabet>()->GetLetterSprite(letter));
  // Set for each letter, since a box is used again and may have held a Q before.
  Find("SilentU")->SetActive(letter == 'Q');
  view->SetScale(0);
}

void BoardLetterBox::LetterShowAnim(float waitTime) {
  animSeq.Kill();
  animSeq = ScaleTo(view, 1, kAppearTime).With(Ease::OutBack).Delay(waitTime).Play(this);
}

void BoardLetterBox::Paint(std::string_view sprite) {
  // A flash still waiting would otherwise restore the plain face over this new picture.
  effect.Kill();
  bgImage->SetPicture(sprite);
}

void BoardLetterBox::ChooseLetterBox(std::string_view sprite) {
  SoundHelper::PlaySound(fmt::format("{}1", SoundConstants::WordDice_Link_));
  Paint(sprite);
  bgImage->SetColor(kWhite);
  // The face grows to 1.1 and returns to 1, 0.3 s in all.
  effect = Sequence()
               .Append(ScaleTo(bgImage, kPulseScale, kPulseTime))
               .Append(ScaleTo(bgImage, 1, kPulseTime))
               .Play(this);
}

void BoardLetterBox::RestoreLetterBox() {
  effect.Kill();
  // A pulse stopped halfway leaves the scale somewhere between 1 and 1.1.
  bgImage->GetNode().SetScale(1);
  bgImage->SetPicture(whiteSprite);
}

void BoardLetterBox::ResponseAnswerCallBack(std::string_view sprite) {
  RestoreLetterBox();
  Paint(sprite);
  effect = Sequence().Interval(kFlashTime).Call([this] { RestoreLetterBox(); }).Play(this);
}

}  // namespace brisvane
