/*
 * Carries a found bottle from catch to reading, and the player's own message to the server and
 * back. ReceiveDriftBottleOpeDialog keeps a copy of its context, which it hands on to the open
 * dialog or whose pickAgain it runs. Sending is a chain driven by success handlers: OnSendClick
 * leads to OnSent, and that to OnReply. The loading screen started by the first stays up until the
 * reply arrives or a request fails.
 */
#include "liveops/bottles/message_dialogs.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "engine/ui/text_field.h"
#include "frame/audio/sound_helper.h"
#include "frame/time/time_util.h"
#include "home/notices/loading_dialog.h"
#include "home/notices/tip_controller.h"
#include "liveops/bottles/bottle_asset_manager.h"
#include "liveops/rules/drift_bottle_api.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {

void ReceiveDriftBottleOpeDialog::ShowDialog(std::optional<DriftBottleMessage> message,
                                             BottleMessageType type, OpeDialogShowOption option,
                                             Action pickAgain) {
  ReceiveDriftBottleOpeDialogContext context;
  context.messageType = type;
  context.message = std::move(message);
  context.pickAgain = std::move(pickAgain);
  OpeDialogController::ShowDialog("ReceiveDriftBottleDialog", std::move(context), option);
}

void ReceiveDriftBottleOpeDialog::SetContext(const OpeDialogContextRef& context) {
  using enum BottleMessageType;
  BottleDialog::SetContext(context);
  // Without a context of this type, `found` keeps its defaults and the dialog shows an empty
  // catch.
  if (const auto given = std::dynamic_pointer_cast<ReceiveDriftBottleOpeDialogContext>(context))
    found = *given;
  const bool hasBottle = found.messageType != NothingNew;
  ShowCatch(hasBottle);

  Find("ReplyTitle")->SetActive(found.messageType == Reply);
  Find("NewTitle")->SetActive(found.messageType == New);
  Find("NothingTitle")->SetActive(!hasBottle);
  Find<Text>("PickPrice")->SetNumber(DriftBottleManager::pickPrice);
  OnClick("OpenButton", &ReceiveDriftBottleOpeDialog::OnOpenClick)->SetActive(hasBottle);
  // After an empty catch, one of the two pick buttons shows, depending on the free pick; both
  // share one handler, which checks the price again on the click.
  OnClick("FreePickButton", &ReceiveDriftBottleOpeDialog::OnPickAgainClick)
      ->SetActive(!hasBottle && HasFreePick());
  OnClick("PaidPickButton", &ReceiveDriftBottleOpeDialog::OnPickAgainClick)
      ->SetActive(!hasBottle && !HasFreePick());
}

void ReceiveDriftBottleOpeDialog::ShowCatch(bool hasBottle) {
  const DriftBottleManager& manager = DriftBottleManager::Instance();
  // A theme replaces the plain bottle with the web one, so the two are not shown together. The
  // boot for an empty catch appears with or without a theme.
  const bool isThemed = manager.IsCanToChangWebImage();
  Find("Boot")->SetActive(!hasBottle);
  Find("Bottle")->SetActive(hasBottle && !isThemed);
  if (!isThemed) return;
  if (hasBottle) ShowWebBottle(BottleAssetManager::Instance->GetRandomBottleSprite());
  if (manager.EventDetail()) Find<WebRawImage>("WebBg")->SetWebSprite(manager.EventDetail()->picture);
}

void ReceiveDriftBottleOpeDialog::OnOpenClick() {
  // A Reply may come without a message, when the server's answer could not be parsed.
  if (!found.message) return;
  SoundHelper::PlaySound("Paper");
  OpenDriftBottleOpeDialog::ShowDialog(found);
  DriftBottleManager::ReadMessage(*found.message);
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_open");
}

void ReceiveDriftBottleOpeDialog::OnPickAgainClick() {
  // The price is checked here because the stored action, the info dialog's Pick, does not check
  // it. When coins are short this dialog stays open, as Close is inside the callback.
  PickIfAffordable([this] {
    RunOnce(found.pickAgain);
    Close();
  });
}

void OpenDriftBottleOpeDialog::ShowDialog(ReceiveDriftBottleOpeDialogContext context) {
  OpeDialogController::ShowDialog("OpenDriftBottleDialog", std::move(context));
}

void OpenDriftBottleOpeDialog::SetContext(const OpeDialogContextRef& context) {
  BottleDialog::SetContext(context);
  const auto given = std::dynamic_pointer_cast<ReceiveDriftBottleOpeDialogContext>(context);
  // Leaves the texts untouched when there is no message to read; the close button has already been
  // wired above.
  if (!given || !given->message) return;
  Find<Text>("Region")->SetText(given->message->region);
  Find<Text>("Time")->SetText(TimeUtil::TimeFormatInMonthDay(given->message->timeStamp));
  Find<Text>("Message")->SetText(given->message->message);
}

void SendDriftBottleOpeDialog::SetContext(const OpeDialogContextRef& context) {
  BottleDialog::SetContext(context);
  OnClick("SendButton", &SendDriftBottleOpeDialog::OnSendClick);
  Find<TextField>("Input")->Focus();
}

void SendDriftBottleOpeDialog::OnSendClick() {
  const std::string text = Find<TextField>("Input")->GetText();
  // Leaves before the loading screen starts, as no request would follow to end it. The test is for
  // zero length, so a text of spaces is sent.
  if (text.empty()) return Log::Info(" Content is empty!");
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_send");
  LoadingDialog::StartLoading();

  ApiSendDriftBottle api(this);
  api.OnSuccess = [this](const std::string&) { OnSent(); };
  // The dialog stays open with its input field untouched, so the player can send again.
  api.OnError = [](const std::string&, int) {
    LoadingDialog::EndLoading();
    TipController::instance->ShowTip("Send failed, please try again!");
  };
  api.Request(LoginHelper::GetLoginUserInfo(), text);
}

void SendDriftBottleOpeDialog::OnSent() {
  SoundHelper::PlaySound("Splash");
  // The message is out by now, so the stars are reset whether or not a reply follows.
  DriftBottleManager::Instance().ResetStars();
  ApiReceiveDriftBottle api(this);
  api.OnSuccess = [this](const std::string& answer) { OnReply(answer); };
  // A failed reply closes the dialog without a tip, since the send itself succeeded.
  api.OnError = [this](const std::string&, int) {
    LoadingDialog::EndLoading();
    Close();
  };
  api.Request(LoginHelper::GetLoginUserInfo());
}

void SendDriftBottleOpeDialog::OnReply(const std::string& answer) {
  LoadingDialog::EndLoading();
  const auto reply = DriftBottleMessage::ParseAnswer(answer);
  ReceiveDriftBottleOpeDialog::ShowDialog(reply, BottleMessageType::Reply, OpeDialogShowOption::kStack);
  if (reply) DriftBottleManager::Instance().RecordNewMessage(*reply);
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_receive");
}

REGISTER_COMPONENT(ReceiveDriftBottleOpeDialog);
REGISTER_COMPONENT(OpenDriftBottleOpeDialog);
REGISTER_COMPONENT(SendDriftBottleOpeDialog);
REGISTER_COMPONENT(PickBottleOpeDialog);

}  // namespace brisvane
