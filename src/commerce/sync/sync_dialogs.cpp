/*
 * Asks whether to sync, and then which side's progress to keep. A yes in the first dialog starts a
 * download through SynchronizeScr, whose result may open the second dialog with the cloud's
 * figures and one action for each answer. In the second, pressing a side only moves the mark; the
 * action runs once the choice is confirmed.
 */
#include "commerce/sync/select_progress_dialog_context.h"
#include "commerce/sync/synchronize_scr.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

class ChooseSyncDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::ChooseSyncDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("NoButton", &ChooseSyncDialog::Close);
    OnClick("YesButton", [this] {
      // Closes first, since the download raises the loading panel and may open the next dialog.
      // Nothing after this line uses the closed dialog.
      Close();
      SynchronizeScr::Instance->GetServerData();
    });
  }
};

// Cloud or local. Closing it unconfirmed changes neither.
class SelectProgressDialog final : public StoryIpadAdaptedOpeDialogBaseOf<SelectProgressDialogContext> {
  DialogType GetDialogType() const override { return DialogType::SelectProgressDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("LocalButton", [this] { Select(false); });
    OnClick("CloudButton", [this] { Select(true); });
    OnClick("SelectButton", &SelectProgressDialog::Confirm);
    OnClick("CloseButton", &SelectProgressDialog::Close);

    // Read from the device as the dialog opens: the context carries the cloud's figures only.
    const SynchronizeInfo local = SynchronizeInfo::OfThisDevice();
    const int cloudLevel = ExistingLevel(Context().currentLevel);
    const int localLevel = ExistingLevel(local.currentLevel);
    ShowSide(*Find("CloudButton"), cloudLevel, Context().diamonds, Context().bombCount);
    ShowSide(*Find("LocalButton"), localLevel, local.diamondCount, local.bombCount);
    // The higher level is marked beforehand, and a tie goes to the cloud: 12 against 12 marks the
    // cloud, 11 against 12 the device. Coins and bombs do not count.
    Select(cloudLevel >= localLevel);
    Reg::PlatformAPI->ReportEvent("syncProgress", "show", "");
  }

  // As the cloud's side would be applied, so that what is shown is what is compared.
  static int ExistingLevel(int level) { return std::clamp(level, 1, GameData::GetLevelsCount()); }

  // Serves both buttons, so each must hold nodes of the same names.
  static void ShowSide(Node& side, int level, int diamonds, int bombs) {
    side.Find<Text>("Level")->SetText(fmt::format("Level {}", level));
    side.Find<Text>("Coins/Count")->SetNumber(diamonds);
    side.Find<Text>("Bombs/Count")->SetNumber(bombs);
  }

  // Sets the flag and both marks together, so that just one side is marked and it is the one
  // Confirm will use.
  void Select(bool cloud) {
    isCloud = cloud;
    Find("CloudButton/Selected")->SetActive(cloud);
    Find("LocalButton/Selected")->SetActive(!cloud);
  }

  void Confirm() {
    // Copied out before Close, so that the call below does not reach into the context of a closed
    // dialog. An empty action is skipped, though the answer is still reported.
    const Action chosen = isCloud ? Context().cloudCallback : Context().localCallback;
    Close();
    if (chosen) chosen();
    Reg::PlatformAPI->ReportEvent("syncProgress", isCloud ? "cloud" : "local", "");
  }

  void WillClose() override { Reg::PlatformAPI->ReportEvent("Settings", "close", ""); }

  bool isCloud = true;
};

REGISTER_COMPONENT(ChooseSyncDialog);
REGISTER_COMPONENT(SelectProgressDialog);

}  // namespace
}  // namespace brisvane
