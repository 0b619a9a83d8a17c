// The two notices of the live-ops stack. The back key closes neither.
#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

struct NetworkErrorOpeDialogContext : OpeDialogContext {
  explicit NetworkErrorOpeDialogContext(bool isBackHome) : IsBackHome(isBackHome) {}
  bool IsBackHome;
};

class NetworkErrorOpeDialog : public OpeDialogBaseOf<NetworkErrorOpeDialogContext> {
 public:
  // With `isBackHome` its button leaves the event for the home scene.
  static void ShowDialog(bool isBackHome);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }
  void OnCloseClicked();
};

struct TipsOpeDialogContext : OpeDialogContext {
  explicit TipsOpeDialogContext(std::string tip) : context(std::move(tip)) {}
  std::string context;
};

// Closes itself after a moment.
class TipsOpeDialog : public OpeDialogBaseOf<TipsOpeDialogContext> {
 public:
  static void ShowDialog(std::string context);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }
  void OnCloseClickEvent() { Close(); }
};

}  // namespace brisvane
