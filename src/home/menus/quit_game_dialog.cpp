/*
 * Asks whether to leave the game, and records the answer under two analytics names. Both ways of
 * staying share Stay and differ just in those names, while Yes closes the dialog at once and
 * quits.
 */
#include "commerce/rules/analytics.h"
#include "engine/app/app.h"
#include "frame/dialogs/dialog_base.h"

namespace brisvane {
namespace {

class QuitGameDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::QuitGameDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("CloseButton", [this] { Stay("close", "Exit_close"); });
    OnClick("PlayOnButton", [this] { Stay("play_on", "Exit_no"); });
    OnClick("YesButton", &QuitGameDialog::OnYesClicked);
  }

  static void Track(const char* click, const char* behavior) {
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_QUIT_DIALOG, click, true);
    FirebaseAnalyticsUtil::recordUserBehavior(behavior);
  }

  void Stay(const char* click, const char* behavior) {
    Close();
    Track(click, behavior);
  }

  void OnYesClicked() {
    CloseImmediate();
    // The steps below still run after this call, so the answer is tracked and the pause is handled
    // before the app is gone.
    App::Quit();
    Track("quit", "Exit_yes");
    // Going to the background records the player's status and uploads a Facebook user's progress.
    App::SetPaused(true);
  }
};

REGISTER_COMPONENT(QuitGameDialog);

}  // namespace
}  // namespace brisvane
