#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Every button's click plays the button sound before its handlers run. The button on a QuietButtons
// node is left to its handlers, for a click that sounds otherwise or not at all; with "below", so
// is every button below it.
class QuietButtons final : public Component {
 public:
  bool Covers(const Node& button) const { return &button == &GetNode() || below; }

 private:
  void Configure(const Json& settings) override { below = settings["below"].AsBool(); }

  bool below = false;
};

// For a button whose handler plays the sound of its click.
inline Handle<Button> Quiet(Handle<Button> button) {
  if (button && !button->GetNode().Get<QuietButtons>()) button->GetNode().Add<QuietButtons>();
  return button;
}

// For as long as `owner` lives.
void SoundButtonClicks(const Mortal& owner);

}  // namespace brisvane
