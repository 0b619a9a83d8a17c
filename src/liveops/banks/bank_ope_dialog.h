/*
 * Holds the flow shared by the bank dialogs; a subclass fills in a BankOffer and the base does the
 * rest with it.
 */
#pragma once

#include "frame/prelude.h"
#include "liveops/rules/ope_app_event.h"
#include "liveops/rules/operation_event_manager.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

using OpePaymentEvent = OpeAppEventOf<PayableUnit, std::string>;

// Opening a dialog and BankTeller's check for an open one both use this name. If they differed,
// the teller would pay out under an open dialog.
inline const char* BankDialogName(Bank bank) {
  return bank == Bank::Piggy ? "PigBankDialog" : "ElephantBankDialog";
}

// All that tells one bank's dialog from the other's.
struct BankOffer {
  Bank bank;
  int savings;
  int canBuyFrom;
  int maximum;
  // Changed after opening: its Credits are set just before payment.
  PayableUnit payableUnit;
  const char* tip;
  // In order: filling, buyable, full, broken.
  std::array<const char*, 4> titles;
  std::string brokenPicture;
  // For analytics.
  const char* eventPrefix;
  const char* purchasePrefix;
  const char* closeEvent;
};

// Sells a bank's savings, breaks the bank with a hammer and pays out. See Evt/BankDialog.
class BankOpeDialog : public OpeDialogBaseOf<OpeDialogContext> {
 public:
  void SetContext(const OpeDialogContextRef& context) override;

 protected:
  virtual BankOffer GetOffer() const = 0;
  void ShowBankPicture(std::string_view path);

 private:
  // Offering leads to Failed or Breaking, Failed can still lead to Breaking, and Breaking ends in
  // Broken.
  enum class State { Offering, Failed, Breaking, Broken };

  void Dispose() override;
  void Destroyed() override;

  void SetView();
  void StartIdleBob();
  void ShowBuyButton(std::string label, bool isGreen);
  void SetButtonsInteractable(bool interactable);
  bool CanBuy() const { return offer->savings >= offer->canBuyFrom; }
  void Record(std::string_view step, const std::string& extra = {}) const;

  void OnBuyClicked();
  void OnCloseClicked();
  void OnClaimed();
  void OnPaymentFailed(const OpePaymentEvent& event);
  void OnPaymentSucceed(const OpePaymentEvent& event);
  bool Concerns(const OpePaymentEvent& event) const;
  void SwingHammer();
  void Break();

  // Empty until SetContext; the other methods, except Destroyed, read it unchecked.
  std::optional<BankOffer> offer;
  State state = State::Offering;
};

}  // namespace brisvane
