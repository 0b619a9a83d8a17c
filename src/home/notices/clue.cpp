#include "frame/dialogs/dialog_base.h"
#include "frame/time/timer.h"
#include "home/notices/clue_dialog_context.h"

namespace brisvane {
namespace {

constexpr float kLifeTime = 1.5f;

// A message that closes itself.
class Clue final : public DialogBaseOf<ClueDialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::Clue; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    Find<Text>("Message")->SetText(Context().Message);
    selfClose = Timer::Schedule(
        kLifeTime, [this] { Close(); }, this);
  }

 private:
  void WillClose() override { selfClose.Stop(); }

  RoutineHandle selfClose;
};

REGISTER_COMPONENT(Clue);

}  // namespace
}  // namespace brisvane
