// The dialogs in which a bottle is found, read and written.
#pragma once

#include "frame/prelude.h"
#include "liveops/bottles/bottle_dialog.h"
#include "liveops/rules/drift_bottle_message.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

enum class BottleMessageType { Reply, New, NothingNew };

struct ReceiveDriftBottleOpeDialogContext : OpeDialogContext {
  BottleMessageType messageType = BottleMessageType::NothingNew;
  std::optional<DriftBottleMessage> message;
  Action pickAgain;
};

// What the sea gave.
class ReceiveDriftBottleOpeDialog final : public StillBottleDialog {
 public:
  static void ShowDialog(std::optional<DriftBottleMessage> message, BottleMessageType type,
                         OpeDialogShowOption option, Action pickAgain = nullptr);

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  void ShowCatch(bool hasBottle);
  void OnOpenClick();
  void OnPickAgainClick();

  ReceiveDriftBottleOpeDialogContext found;
};

class OpenDriftBottleOpeDialog final : public StillBottleDialog {
 public:
  static void ShowDialog(ReceiveDriftBottleOpeDialogContext context);

  void SetContext(const OpeDialogContextRef& context) override;
};

// Throws the player's own message into the sea, which answers with another's.
class SendDriftBottleOpeDialog final : public BottleDialog {
 public:
  static void ShowDialog() { OpeDialogController::ShowDialog("SendDriftBottleDialog"); }

  void SetContext(const OpeDialogContextRef& context) override;

 private:
  void OnSendClick();
  void OnSent();
  void OnReply(const std::string& answer);
};

// Tells how picking works.
class PickBottleOpeDialog final : public BottleDialog {
 public:
  static void ShowDialog() { OpeDialogController::ShowDialog("PickBottleDialog"); }
};

}  // namespace brisvane
