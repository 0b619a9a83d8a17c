#pragma once

#include "commerce/rules/synchronize_info.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Carries the signed-in player's progress to and from the cloud.
class SynchronizeScr : public MonoSingleton<SynchronizeScr> {
 public:
  // Uploads; without a stored user it does nothing.
  void PostLocalData();
  // Downloads, and lets the player choose a side. An empty cloud gets the local progress.
  void GetServerData();
  // Asks whether to sync at all.
  void ChooseSyncDataDialog();

  void GetLastedLocalData() { localInfo = SynchronizeInfo::OfThisDevice(); }
  void UpdateUserData() { localInfo.Apply(); }
  // The same, and reloads the home screen.
  void UpdateData();
  void CoverLocalData(const SynchronizeInfo& serverinfo);
  void CoverCloudData() { PostLocalData(); }

  static std::string GetCurrentLevelPrefKey() { return "crossch_current_level"; }
  static std::string GetMaxPassedLevelPrefKey() { return "crossch_max_passed_level"; }

 private:
  void OnGetDataApiSuccess(const std::string& data);
  static void OnGetDataApiError(const std::string& msg, int code);
  static void OnPostDataApiSuccess(const std::string& data);
  static void OnPostDataApiError(const std::string& msg, int code);

  SynchronizeInfo localInfo;
};

}  // namespace brisvane
