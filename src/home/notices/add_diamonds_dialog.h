#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"
#include "home/notices/add_diamonds_dialog_context.h"
#include "home/notices/add_dimonds_ani.h"

namespace brisvane {

// Pays a reward while coins fly to the counter. The whole debt is paid exactly once: when the
// first coin lands or the dialog leaves, however it leaves.
class AddDiamondsDialog : public DialogBaseOf<AddDiamondsDialogContext> {
 public:
  // Flies what `debt` owes (see Debts).
  static void Pay(std::string debt, Action callback = nullptr);
  // These owe the coins first, and save them.
  static void AddDiamonds(int diamonds, Action callback = nullptr);
  static void AddDiamonds(int diamonds, int showDiamondCount, Action callback);
  static void AddDiamonds(int diamonds, Vec2 initPos, Action callback);
  static void AddDiamonds(int diamonds, int showDiamondCount, Vec2 initPos, Action callback);

  DialogType GetDialogType() const override { return DialogType::AddDiamondsAnimate_2; }
  void Initialize(const DialogContextRef& context) override;

 private:
  void WillClose() override;
  void OnCloseClick();

  Handle<AddDimondsAni> coin;
  RoutineHandle selfClose;
};

}  // namespace brisvane
