/*
 * Uploads the device's progress and downloads the cloud's. A download ends in one of three ways:
 * an empty cloud gets the local progress, one that yields no data gives a failure tip, and a
 * readable one opens a dialog for the player to choose. Keeping the cloud's side applies it here
 * and reloads the home scene; keeping the local side uploads it. Both directions go through
 * localInfo, which must be filled just before it is used.
 */
#include "commerce/sync/synchronize_scr.h"

#include "commerce/rules/login_helper.h"
#include "commerce/sync/select_progress_dialog_context.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/net/api_calls.h"
#include "frame/scenes/scene_navigator.h"
#include "home/notices/tip_controller.h"

namespace brisvane {
namespace {

// Without a TipController the tip is dropped silently; the failure event in FailDownload is sent
// all the same.
void ShowFailureTip() {
  if (TipController::instance) TipController::instance->ShowTip("Sync cloud data failed.");
}

void FailDownload() {
  ShowFailureTip();
  Reg::PlatformAPI->ReportRealTimeEvent("syncProgress", "get_server", "failed");
}

}  // namespace

REGISTER_COMPONENT(SynchronizeScr);

void SynchronizeScr::PostLocalData() {
  // Taken afresh for each upload, since localInfo may still hold an older snapshot or the cloud's
  // data from CoverLocalData.
  GetLastedLocalData();
  ApiPostUserData api(this);
  api.OnSuccess = api.OnCacheRestore = OnPostDataApiSuccess;
  api.OnError = OnPostDataApiError;
  api.Request(Json::Object({{"data", localInfo.ConvertToJson()}}).Dump());
}

void SynchronizeScr::GetServerData() {
  const auto user = LoginHelper::GetLoginUserInfo();
  // Leaves before any request or loading panel, with the tip but without the failure event that a
  // failed download reports.
  if (!user) return ShowFailureTip();
  ApiGetServerData api(this);
  api.OnSuccess = api.OnCacheRestore = [this](const std::string& data) { OnGetDataApiSuccess(data); };
  api.OnError = OnGetDataApiError;
  api.Request(user->Id);
  // Both handlers above take the panel down as their first step; any new way out of the request
  // must do so too.
  SceneNavigator::Instance->ShowLoadingPanel();
}

void SynchronizeScr::ChooseSyncDataDialog() {
  if (!DialogManager::IsDialogShowing(DialogType::ChooseSyncDialog)) {
    DialogManager::ShowDialog(DialogType::ChooseSyncDialog);
  }
}

void SynchronizeScr::UpdateData() {
  // Applied before the reload, so that the home scene comes up with the new values.
  UpdateUserData();
  SceneNavigator::RetryHomeScene(TransitionType::None);
}

void SynchronizeScr::CoverLocalData(const SynchronizeInfo& serverinfo) {
  // UpdateData applies whatever localInfo holds, so the replacement has to come first.
  localInfo = serverinfo;
  UpdateData();
}

void SynchronizeScr::OnGetDataApiSuccess(const std::string& data) {
  SceneNavigator::Instance->HideLoadingPanel();
  // The player is still choosing, and nothing may decide for them.
  if (DialogManager::IsDialogShowing(DialogType::SelectProgressDialog)) return;
  const auto download = SynchronizeInfo::ReadDownload(Reg::PlatformAPI->eud(data));
  // Tested before the missing cloud data below: an empty cloud is no failure and is answered with
  // an upload.
  if (download.isEmpty) return PostLocalData();
  const auto cloud = download.cloud;
  if (!cloud) return FailDownload();
  // The answer comes long after this method has returned, so the action captures `cloud` by value.
  const Action keepCloud = Guard([this, cloud] { CoverLocalData(*cloud); });
  const Action keepLocal = Guard([this] { PostLocalData(); });
  DialogManager::ShowDialog(DialogType::SelectProgressDialog,
                            SelectProgressDialogContext(cloud->currentLevel, cloud->diamondCount,
                                                        cloud->bombCount, keepCloud, keepLocal));
}

void SynchronizeScr::OnGetDataApiError(const std::string&, int) {
  SceneNavigator::Instance->HideLoadingPanel();
  FailDownload();
}

void SynchronizeScr::OnPostDataApiSuccess(const std::string&) {
  Reg::PlatformAPI->ReportRealTimeEvent("syncProgress", "post", "success");
}

void SynchronizeScr::OnPostDataApiError(const std::string&, int code) {
  // A code of 500 is reported as "fail_500".
  Reg::PlatformAPI->ReportRealTimeEvent("syncProgress", "post", fmt::format("fail_{}", code));
}

}  // namespace brisvane
