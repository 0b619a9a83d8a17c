#include "frame/reg.h"
#include "story/hud/extra_word_box.h"
#include "story/hud/free_hint_button.h"

namespace brisvane {

REGISTER_COMPONENT(ExtraWordBox);
REGISTER_COMPONENT(FreeHintButton);

namespace {

// Announces each release over its node, for the rating dialog.
class ReturnPictureIndex final : public Component, public PointerListener {
  void PointerUp(const Pointer&) override {
    Reg::EventDispatcher.DispatchEvent(AppEventType::WhereOrNotFirstClick);
  }
};
REGISTER_COMPONENT(ReturnPictureIndex);

}  // namespace
}  // namespace brisvane
