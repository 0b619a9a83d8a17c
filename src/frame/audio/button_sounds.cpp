/*
 * Plays the common click sound for any button not covered by a QuietButtons.
 */
#include "frame/audio/button_sounds.h"

#include "frame/audio/sound_helper.h"

namespace brisvane {
namespace {

bool IsQuiet(const Node& button) {
  for (const Node* node = &button; node; node = node->Parent()) {
    const QuietButtons* quiet = node->Get<QuietButtons>();
    // One on an ancestor covers the button only with `below`; without it the climb goes on.
    if (quiet && quiet->Covers(button)) return true;
  }
  return false;
}

}  // namespace

REGISTER_COMPONENT(QuietButtons);

void SoundButtonClicks(const Mortal& owner) {
  Button::AnyClicked().Add(&owner, [](const Button& button) {
    if (!IsQuiet(button.GetNode())) SoundHelper::Button();
  });
}

}  // namespace brisvane
