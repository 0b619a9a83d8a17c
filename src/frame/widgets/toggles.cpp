/*
 * Swaps pictures and handles to match an on-or-off state. Reset stores the state before it calls
 * the subclass's UpdateState, which reads it to choose what to show. Taps go to actions registered
 * under an owner, which is also the key for removing them.
 */
#include "frame/widgets/toggles.h"

namespace brisvane {

REGISTER_COMPONENT(ToggleButton);
REGISTER_COMPONENT(Switch);

void TwoStateControl::Configure(const Json& settings) { bgSprites = settings["backgrounds"].AsStrings(); }

void TwoStateControl::Reset(bool on) {
  isOn = on;
  UpdateState();
}

void TwoStateControl::RegisterAction(const Mortal* owner, Action action) {
  Find<Button>("")->clicked.Add(owner, std::move(action));
}

void TwoStateControl::UnregisterAction(const Mortal* owner) { Find<Button>("")->clicked.Remove(owner); }

void TwoStateControl::ShowStatePicture(std::string_view imageName,
                                       const std::vector<std::string>& onAndOff) const {
  // On reads entry 0 and off reads entry 1, so a list with a single picture has nothing to show
  // for off.
  const size_t index = isOn ? 0 : 1;
  if (index < onAndOff.size()) Find<Image>(imageName)->SetPicture(onAndOff[index]);
}

void ToggleButton::Configure(const Json& settings) {
  TwoStateControl::Configure(settings);
  iconSprites = settings["icons"].AsStrings();
}

void ToggleButton::UpdateState() {
  ShowStatePicture("", bgSprites);
  ShowStatePicture("Icon", iconSprites);
}

void Switch::Reset(bool on) {
  // A hidden switch appears with its first Reset.
  SetActive(true);
  TwoStateControl::Reset(on);
}

void Switch::UpdateState() {
  ShowStatePicture("", bgSprites);
  const Handle<Node> onHandle = TryFind("OnHandle"), offHandle = TryFind("OffHandle");
  if (!onHandle || !offHandle) return;
  onHandle->SetActive(IsOn());
  offHandle->SetActive(!IsOn());
}

}  // namespace brisvane
