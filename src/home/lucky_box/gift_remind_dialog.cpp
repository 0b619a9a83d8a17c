/*
 * Shows the picture, name and length of the boost in its context. Both buttons merely close it,
 * because the lucky box that opens it applies the boost itself.
 */
#include "frame/dialogs/dialog_base.h"
#include "home/lucky_box/gift_remind_dialog_context.h"

namespace brisvane {
namespace {

// Shows the boost that the lucky box has just given.
class GiftRemindDialog final : public StoryIpadAdaptedOpeDialogBaseOf<GiftRemindDialogContext> {
  DialogType GetDialogType() const override { return DialogType::GiftRemindDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    const BoostObject& boost = Context().boostObject;
    const Handle<Image> image = Find<Image>("BoostImage");
    image->SetPicture(boost.Picture());
    // Follows SetPicture, so that the size is taken from the new picture.
    image->SetNativeSize();
    Find<Text>("RemindText")->SetText(boost.name);
    // A boost of 3 days reads "Boost escape 3 days".
    Find<Text>("MessageText")->SetText(fmt::format("Boost escape {} days", boost.days));
    OnClick("CloseButton", &GiftRemindDialog::OnClicked);
    OnClick("ClaimButton", &GiftRemindDialog::OnClicked);
  }

  void OnClicked() { Close(); }
};

REGISTER_COMPONENT(GiftRemindDialog);

}  // namespace
}  // namespace brisvane
