#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane::Wheel {

// Sets up a Wheel/LetterCard, and gives its face, which is left transparent to be faded in.
Handle<Node> DressLetterCard(Node& card, char letter, bool found);
void PlayLetterSound(bool found);

struct CheckLetterOpeDialogContext : OpeDialogContext {
  char Letter = 0;
  int Count = 0;
  int StarCount = 0;
  Action OnClose;
};

// Tells how often the player's letter is there, and closes itself.
class CheckLetterOpeDialog final : public IpadAdaptedOpeDialogBaseOf<CheckLetterOpeDialogContext> {
 public:
  static void ShowDialog(char letter, int count, int starCount, Action onClose);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }

 private:
  void Dispose() override;
  float SetShowDelay() const override { return 0.5f; }
};

struct WheelPauseOpeDialogContext : OpeDialogContext {
  Action onExitAction;
};

// Pauses nothing: the opponent would not wait either.
class WheelPauseOpeDialog final : public OpeDialogBaseOf<WheelPauseOpeDialogContext> {
 public:
  static void ShowDialog(Action onExitAction);
  void SetContext(const OpeDialogContextRef& context) override;

 private:
  // The scene change that follows takes the dialog away.
  void OnLeaveClickEvent() { selfContext->onExitAction(); }
};

struct MessageOpeDialogContext : OpeDialogContext {
  std::string message;
};

class MessageOpeDialog final : public IpadAdaptedOpeDialogBaseOf<MessageOpeDialogContext> {
 public:
  static void ShowDialog(std::string message);
  void SetContext(const OpeDialogContextRef& context) override;
};

}  // namespace brisvane::Wheel
