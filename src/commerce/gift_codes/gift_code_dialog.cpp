/*
 * Takes a typed gift code, passes it to GiftCodeManager and waits for GiftCodeCompleted. The check
 * button's state doubles as the busy mark: it is off while a request is out, for taps and keyboard
 * submits alike. An Ok result closes the dialog and any other lets the player try again, while the
 * manager shows the verdict and pays.
 */
#include "commerce/gift_codes/gift_code_manager.h"
#include "commerce/rules/gift_code_response.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/scenes/transition_base.h"

namespace brisvane {
namespace {

class GiftCodeDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::GiftCodeDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    checkBtn = OnClick("CheckButton", &GiftCodeDialog::OnCheckClick);
    OnClick("CloseButton", &GiftCodeDialog::OnCloseClick);
    codeInputField = Find<TextField>("CodeField");
    codeInputField->submitted.Add(this, &GiftCodeDialog::OnCheckClick);
    // Invisible until the transition of DoOpenAction calls back, so the dialog does not flash up
    // ahead of it.
    GetNode().SetAlpha(0);
    Reg::EventDispatcher.AddEventListener(AppEventType::GiftCodeCompleted, HANDLER(OnGiftCodeCompleted));
  }

  void DoOpenAction() override {
    TransitionBase::DoTransition(TransitionType::Blind, Guard([this] {
                                   GetNode().SetAlpha(1);
                                   codeInputField->Focus();
                                 }));
  }

  // Unhooked before the closing transition, during which a submit from the keyboard could
  // otherwise still send a code.
  void WillClose() override { codeInputField->submitted.Remove(this); }

  void DoCloseAction() override {
    TransitionBase::DoTransition(TransitionType::Blind, Guard([this] { DidClose(); }));
  }

  static bool IsInvalid(const std::string& text) { return text.empty(); }

  void OnCheckClick() {
    // The field's submit event reaches this handler without going through the button, so the busy
    // state has to be tested here.
    if (!checkBtn->IsInteractable()) return;
    // Blanks around a pasted code are dropped, and a text of nothing but blanks ends up empty and
    // is refused below.
    const std::string code = StringUtil::Trim(codeInputField->GetText());
    if (IsInvalid(code)) return Reg::PlatformAPI->ShowToast("Please enter correct gift code.");
    // False means that no request went out and no event will follow, so the button must stay
    // enabled.
    if (!GiftCodeManager::Instance->TryVerifyGiftCode(code)) {
      return Reg::PlatformAPI->ShowToast(GiftCodeResponse::kNetworkError);
    }
    checkBtn->SetInteractable(false);
    requestCode = code;
  }

  void OnGiftCodeCompleted(const AppEventOf<GiftCodeResponse>& event) {
    // The code is taken out whatever the result, so a later event cannot report it again.
    const std::string code = std::exchange(requestCode, {});
    if (event.Data.status != GiftCodeResponse::Status::Ok) return checkBtn->SetInteractable(true);
    Reg::PlatformAPI->ReportEvent("gift_code", "success_callback", code);
    Close();
  }

  void OnCloseClick() {
    Close();
    Reg::PlatformAPI->ReportEvent("GiftCodeDialog", "close", "");
  }

  Handle<Button> checkBtn;
  Handle<TextField> codeInputField;
  std::string requestCode;
};

REGISTER_COMPONENT(GiftCodeDialog);

}  // namespace
}  // namespace brisvane
