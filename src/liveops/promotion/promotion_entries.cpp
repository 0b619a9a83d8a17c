/*
 * Opens the list of promoted apps from the home button and logs the click; the shop's row runs
 * whatever action has been set on it.
 */
#include "liveops/promotion/promotion_entries.h"

#include "liveops/promotion/trans_flow_ad_list_dialog.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/rules/trf_ad_log.h"

namespace brisvane {

void FreeCoinsEntry::ShowIfDue() { SetActive(TransferFlowAdManager::IsHomeEntryShowTrfAd()); }

void FreeCoinsEntry::OnEntryClicked() {
  TransFlowAdListDialog::ShowDialog();
  TrfAdLog::LogTrfRwdAdEntryClick(TrfAdLog::TYPE_HOME_ENTRY);
}

void TrfAdEntryItem::OnBtnClicked() {
  // Until SetButtonAction has supplied an action, a click does nothing.
  if (mButtonAction) mButtonAction();
}

REGISTER_COMPONENT(FreeCoinsEntry);
REGISTER_COMPONENT(TrfAdEntryItem);

}  // namespace brisvane
