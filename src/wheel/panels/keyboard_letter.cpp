/*
 * Keeps a key's letter, kind and action together and switches the key between usable and greyed
 * out. The two derived kinds add their pictures around the shared Setup.
 */
#include "wheel/panels/keyboard_letter.h"

namespace brisvane::Wheel {

namespace {

constexpr float kDisabledAlpha = 0.3f;

}  // namespace

void KeyboardLetter::Created() {
  clickBtn = Find<Button>("");
  clickBtn->clicked.Add(this, &KeyboardLetter::OnClickEvent);
}

void KeyboardLetter::Setup(std::string letterStr, LetterType type, Action onClick) {
  LetterStr = std::move(letterStr);
  letterType = type;
  onClickEvent = std::move(onClick);
  // Setting up a disabled key again makes it usable.
  Show();
}

void KeyboardLetter::Show() {
  clickBtn->SetInteractable(true);
  GetNode().SetAlpha(1);
}

void KeyboardLetter::Disable() {
  clickBtn->SetInteractable(false);
  GetNode().SetAlpha(kDisabledAlpha);
}

void KeyboardLetter::OnClickEvent() {
  // A key may be set up without an action, and a press then does nothing.
  if (onClickEvent) onClickEvent();
}

void NormalLetter::Setup(std::string letterStr, LetterType type, Action onClick) {
  // Has to precede the base call, which moves the string away. The letter A loads Art/letters/A.
  Find<Image>("Letter")->SetPicture(fmt::format("Art/letters/{}", letterStr));
  KeyboardLetter::Setup(std::move(letterStr), type, std::move(onClick));
}

void SpecialLetter::Configure(const Json& settings) {
  passPicture = settings["passPicture"].AsString();
  deletePicture = settings["deletePicture"].AsString();
}

void SpecialLetter::Setup(std::string letterStr, LetterType type, Action onClick) {
  KeyboardLetter::Setup(std::move(letterStr), type, std::move(onClick));
  SetUp(type);
}

void SpecialLetter::SetUp(LetterType type) {
  // Neither icon belongs to this kind, so the template is left as it stands.
  if (type == LetterType::Normal) return;
  const bool isDelete = type == LetterType::Delete;
  Find("Delete")->SetActive(isDelete);
  Find("Pass")->SetActive(!isDelete);
  Find<Image>("")->SetPicture(isDelete ? deletePicture : passPicture);
}

REGISTER_COMPONENT(NormalLetter);
REGISTER_COMPONENT(SpecialLetter);

}  // namespace brisvane::Wheel
