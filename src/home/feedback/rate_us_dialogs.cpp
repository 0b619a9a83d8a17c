/*
 * Takes the player from picking stars to rating the game, in two dialogs that share one kind of
 * context. The slider and an event both set the lit stars; a second event then acts on the choice.
 * One to four stars open the answers within the first dialog, while five close it and hand its
 * context to the second, where submitting uses up the key.
 */
#include "commerce/rules/remote_analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/feedback/rate_us_dialog_context.h"

namespace brisvane {
namespace {

constexpr int kStars = 5;
constexpr float kGrownHeight = 917;
constexpr int kComplaintsFaq = 2;

class RateUsDialog final : public StoryIpadAdaptedOpeDialogBaseOf<RateUsDialogContext> {
  DialogType GetDialogType() const override { return DialogType::RateUsDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    Find<Slider>("StarSlider")->changed.Add(this, [this](float value) {
      // Rounding up lights a star as soon as the slider leaves zero: 0.41 * 5 = 2.05 gives three
      // stars, and 0 gives none.
      ShowStars(static_cast<int>(std::ceil(value * kStars)));
    });
    OnClick("CloseButton", &RateUsDialog::Close);
    OnClick("NoThanksButton", &RateUsDialog::Close);
    OnClick("SubmitButton", [this] {
      Reg::PlatformAPI->ShowFaq(kComplaintsFaq);
      Close();
    });
    Reg::EventDispatcher.AddEventListener(AppEventType::UpdateRateStar, HANDLER(OnUpdateRateStar));
    Reg::EventDispatcher.AddEventListener(AppEventType::WhereOrNotFirstClick, HANDLER(OnStarsReleased));
  }

  void OnUpdateRateStar(const AppEventOf<int>& event) { ShowStars(event.Data); }

  void ShowStars(int count) {
    index = std::clamp(count, 0, kStars);
    for (int star = 0; star < kStars; ++star) Find(fmt::format("Star{}/Lit", star))->SetActive(star < index);
  }

  // Only the first choice decides which way the dialog goes.
  void OnStarsReleased() {
    const Handle<Node> answers = Find("Answers");
    // No stars means no choice yet. Once the answers are up, raising the count to five no longer
    // leads to the second dialog.
    if (index == 0 || answers->IsActive()) return;
    if (index < kStars) {
      panel->SetHeight(kGrownHeight);
      return answers->SetActive(true);
    }
    // Copied while this dialog is still open, because the next one needs the key after the close.
    const RateUsDialogContext request = Context();
    Close();
    DialogManager::ShowDialog(DialogType::RateUsSubmitDialog, request);
  }

  int index = 0;
};

class RateUsSubmitDialog final : public StoryIpadAdaptedOpeDialogBaseOf<RateUsDialogContext> {
  DialogType GetDialogType() const override { return DialogType::RateUsSubmitDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("CloseButton", &RateUsSubmitDialog::Close);
    OnClick("NoThanksButton", &RateUsSubmitDialog::Close);
    OnClick("SubmitButton", &RateUsSubmitDialog::OnSubmitClicked);
  }

  void OnSubmitClicked() {
    Reg::PlatformAPI->RateUs();
    RemoteAnalytics::LogRateUs();
    // Closing or declining skips this, so the preference stays.
    CPlayerPrefs::DeleteKey(Context().Key);
    Close();
  }
};

REGISTER_COMPONENT(RateUsDialog);
REGISTER_COMPONENT(RateUsSubmitDialog);

}  // namespace
}  // namespace brisvane
