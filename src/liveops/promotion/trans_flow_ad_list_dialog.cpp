/*
 * Builds the list of promoted apps and pays out the rewards claimed in it. Initialize shows the
 * balance and starts LoadList, which creates one item for each offer and counts them. Each item
 * reports its claim through a callback, which pays the debt and lowers that count, so the empty
 * notice appears with the last claim.
 */
#include "liveops/promotion/trans_flow_ad_list_dialog.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/widgets/coin_canvas.h"
#include "home/notices/add_diamonds_dialog.h"
#include "liveops/promotion/trans_flow_ad_item.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "story/rules/currency_manager.h"

namespace brisvane {

void TransFlowAdListDialog::ShowDialog() {
  DialogManager::ShowDialog(DialogType::TransFlowAdListDialog, TransFlowAdListDialogContext());
}

void TransFlowAdListDialog::Initialize(const DialogContextRef& context) {
  DialogBaseOf::Initialize(context);
  OnClick("CloseButton", &TransFlowAdListDialog::OnCloseClicked);
  // The balance as the list opens; the coins claimed here land on it without counting.
  Find<CoinCanvas>("CoinCounter")->SetValue(CurrencyManager::DiamondCount(), true);
  Run(LoadList());
}

Routine TransFlowAdListDialog::LoadList() {
  co_await NextFrame();
  // Nothing suspends inside the loop, so the count is complete before the notice is decided.
  for (const AdContent& offer : TransferFlowAdManager::GetTrfRewardedAdContent()) {
    Instantiate<TransFlowAdItem>("Evt/TransFlowAdItem", Find("List/Content"))
        ->SetContent(offer, [this](std::string debt) { OnRewardClaimed(std::move(debt)); });
    ++unclaimedOffers;
  }
  Find("NoContent")->SetActive(unclaimedOffers == 0);
  co_await NextFrame();
  Find("Loading")->SetActive(false);
}

void TransFlowAdListDialog::OnRewardClaimed(std::string debt) {
  AddDiamondsDialog::Pay(std::move(debt));
  // With two offers, the first claim leaves 1 and the notice stays hidden; the second leaves 0 and
  // shows it.
  Find("NoContent")->SetActive(--unclaimedOffers == 0);
}

void TransFlowAdListDialog::OnCloseClicked() { Close(); }

REGISTER_COMPONENT(TransFlowAdListDialog);

}  // namespace brisvane
