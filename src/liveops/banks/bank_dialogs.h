/*
 * Declares the two concrete bank dialogs, each opened through its own static ShowDialog with a
 * matching context.
 */
#pragma once

#include "frame/prelude.h"
#include "liveops/banks/bank_ope_dialog.h"

namespace brisvane {

struct PigBankOpeDialogContext : OpeDialogContext {};

class PigBankOpeDialog final : public BankOpeDialog {
 public:
  // The pig's context carries nothing, so callers may leave it out.
  static void ShowDialog(PigBankOpeDialogContext context = {});

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  BankOffer GetOffer() const override;
};

struct ElephantBankOpeDialogContext : OpeDialogContext {
  explicit ElephantBankOpeDialogContext(bool fromCrossword) : isCrossChallenge(fromCrossword) {}
  // Decides whose extra words its button lists.
  bool isCrossChallenge;
};

class ElephantBankOpeDialog final : public BankOpeDialog {
 public:
  // There is no default context here: the caller has to say whether it comes from the cross
  // challenge.
  static void ShowDialog(ElephantBankOpeDialogContext context);

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  BankOffer GetOffer() const override;
  void OnExtraWordClicked();
};

}  // namespace brisvane
