#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"

namespace brisvane {

// A short message that closes itself.
class Toast : public DialogBase {
 public:
  static constexpr float DefaultAutoDismissDuration = 1.5f;

  DialogType GetDialogType() const override { return DialogType::Toast; }

  // An earlier callback is dropped without being run.
  void UpdateToast(std::string toast, Action callback);
  void StartAutoDismiss(float dismissTime);
  bool IsClosing() const { return closing; }

 private:
  void WillClose() override;
  void DoOpenAction() override;
  // Follows the spot as the screen changes shape.
  void Update() override;
  void DoCloseAction() override;

  Action dismissCallback;
  RoutineHandle dismissRoutine;
  bool closing = false;
  // A scene whose middle must stay in sight says where its toasts go.
  Handle<Node> spot;
};

}  // namespace brisvane
