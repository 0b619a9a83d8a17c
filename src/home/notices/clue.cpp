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
    // A board with buttons all along its top says where its messages cover nothing.
    spot = Stage::Root().TryFind("ToastSpot");
    if (spot && spot->Size() != Vec2{}) Find("Panel")->SetSize(spot->Size());
    Update();
  }

 private:
  void WillClose() override { selfClose.Stop(); }
  // Follows the spot as the screen changes shape.
  void Update() override {
    if (spot) Find("Panel")->SetWorldPosition(spot->WorldPosition());
  }

  RoutineHandle selfClose;
  Handle<Node> spot;
};

REGISTER_COMPONENT(Clue);

}  // namespace
}  // namespace brisvane
