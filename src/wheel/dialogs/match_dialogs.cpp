/*
 * Shows three small dialogs of a match: the result of a letter, the choice to leave, and a plain
 * message. Each ShowDialog fills a context and hands it to OpeDialogController, and SetContext
 * later reads it to set texts and buttons. The letter dialog follows a timeline, closes itself at
 * the end and runs its OnClose from Dispose.
 */
#include "wheel/dialogs/match_dialogs.h"

#include "frame/audio/sound_helper.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "wheel/dialogs/close_sound.h"

namespace brisvane::Wheel {

namespace {

constexpr float kSuspense = 1;
constexpr float kPulse = 0.15f;
constexpr float kStay = 1.2f;
constexpr float kShrink = 0.3f;
constexpr float kSparkleEnd = 2;

}  // namespace

// The colour of the face gives the result away, so a caller that builds suspense has to keep it
// unseen until then.
Handle<Node> DressLetterCard(Node& card, char letter, bool found) {
  card.Find<Image>("Letter")->SetPicture(fmt::format("Art/letters/{}", letter));
  card.Find("Sparkle")->SetActive(found);
  const Handle<Node> face = card.Find("Face");
  face->Get<Image>()->SetPicture(found ? "Art/ui/tile_green" : "Art/ui/tile_red");
  face->SetAlpha(0);
  return face;
}

void PlayLetterSound(bool found) {
  SoundHelper::PlaySound(found ? "wheel_robot_show_content" : "wheel_wrong");
}

void CheckLetterOpeDialog::ShowDialog(char letter, int count, int starCount, Action onClose) {
  CheckLetterOpeDialogContext context;
  // The result has its own sound, which the timeline plays after kSuspense.
  context.playOpenSound = false;
  context.Letter = letter;
  context.Count = count;
  context.StarCount = starCount;
  context.OnClose = std::move(onClose);
  OpeDialogController::ShowDialog("CheckLetterDialog", std::move(context));
}

void CheckLetterOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  const CheckLetterOpeDialogContext& result = *selfContext;
  const bool found = result.Count > 0;
  const auto countTxt = Find<Text>("Times");
  const auto txtMessage = Find<Text>("Message");
  countTxt->SetText(fmt::format("x{}", result.Count));
  countTxt->SetActive(found);
  txtMessage->SetText(found ? "Good job!" : fmt::format("There is no {}…", result.Letter));
  Find<Text>("Stars/Count")->SetNumber(result.StarCount);
  const Handle<Node> letterGroup = Find("Card");
  const Handle<Node> face = DressLetterCard(*letterGroup, result.Letter, found);
  face->SetScale(0.9f);

  // The result appears at 1 s, the pulse takes 2 x 0.15 s and the card stays for 1.2 s, so the
  // shrink starts at 2.5 s and the dialog closes at 2.8 s.
  const Tween show = Sequence()
                         .Interval(kSuspense)
                         .Call([found] { PlayLetterSound(found); })
                         .Append(ScaleTo(letterGroup, 1.2f, kPulse).Loops(2, Loop::Yoyo))
                         .Join(ScaleTo(face, 1, kPulse).With(Ease::OutBack))
                         .Join(FadeTo(face, 1, kPulse))
                         .Interval(kStay)
                         .Append(ScaleTo(letterGroup, 0, kShrink));
  // These joins run beside the shrink appended last. With stars, they grow while the card goes,
  // and the sparkle stops at 2 s, counted from the start of the sequence. A vowel is announced
  // with 0 stars, so it takes the other branch even when found.
  if (found && result.StarCount > 0) {
    show.Join(ScaleTo(Find("Stars"), 1, kShrink).With(Ease::OutBack)).InsertCall(kSparkleEnd, [this] {
      Find("Sparkle")->SetActive(false);
    });
  } else {
    show.Join(ScaleTo(txtMessage, 0, kShrink)).Join(ScaleTo(countTxt, 0, kShrink));
  }
  show.OnComplete([this] { CloseWithSound(*this); }).Play(this);
}

// OnClose is tied to disposal, not to the end of the timeline. For a played letter it carries the
// reveal or the change of turn, so the match waits for it.
void CheckLetterOpeDialog::Dispose() {
  OpeDialogBaseOf::Dispose();
  RunOnce(selfContext->OnClose);
}

void WheelPauseOpeDialog::ShowDialog(Action onExitAction) {
  WheelPauseOpeDialogContext context;
  context.onExitAction = std::move(onExitAction);
  OpeDialogController::ShowDialog("WheelPauseDialog", std::move(context));
}

void WheelPauseOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  // OnLeaveClickEvent calls the action without testing it, so the button is wired only when there
  // is one.
  if (selfContext->onExitAction) OnClick("LeaveButton", &WheelPauseOpeDialog::OnLeaveClickEvent);
  // Closing and staying are the same here: neither calls onExitAction.
  for (const char* button : {"CloseButton", "StayButton"}) OnClick(button, [this] { CloseWithSound(*this); });
}

void MessageOpeDialog::ShowDialog(std::string message) {
  MessageOpeDialogContext context;
  context.message = std::move(message);
  OpeDialogController::ShowDialog("MessageDialog", std::move(context), OpeDialogShowOption::kToast);
}

void MessageOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  Find<Text>("Message")->SetText(selfContext->message);
  // Nothing goes back to the caller; the button just closes.
  OnClick("OkButton", [this] { CloseWithSound(*this); });
}

REGISTER_COMPONENT(CheckLetterOpeDialog);
REGISTER_COMPONENT(WheelPauseOpeDialog);
REGISTER_COMPONENT(MessageOpeDialog);

}  // namespace brisvane::Wheel
