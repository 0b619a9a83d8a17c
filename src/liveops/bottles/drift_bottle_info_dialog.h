#pragma once

#include "frame/prelude.h"
#include "liveops/bottles/bottle_dialog.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

struct DriftBottleInfoOpeDialogContext : OpeDialogContext {
  explicit DriftBottleInfoOpeDialogContext(ActivityRef detail) : eventDetail(std::move(detail)) {}
  // May be null.
  ActivityRef eventDetail;
};

// The shore: where bottles are picked from the sea, and the way to sending one.
class DriftBottleInfoOpeDialog final : public StillBottleDialog {
 public:
  static constexpr const char* countDownKey = "drift_bottle_countDown";

  static void ShowDialog(ActivityRef eventDetail);

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  void Dispose() override;
  void ShowProgress();
  void ShowActivity(const ActivityDetail& activity);
  void ShowTimeLeft(const int& seconds);
  void ShowPickState();

  void Pick();
  // Without an answer the net came up empty.
  void OnPicked(const std::optional<std::string>& answer, bool wasFree);
  void OnSendClickEvent();

  bool isDoingTransition = false;
};

}  // namespace brisvane
