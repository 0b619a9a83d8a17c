/*
 * Reveals text as a growing prefix: StartEffect stores it and the callback, and Update adds one
 * code point per elapsed delay until OnFinish.
 */
#include "frame/animations/text_update_animation.h"

#include "engine/core/utf8.h"

namespace brisvane {

REGISTER_COMPONENT(TextUpdateAnimation);

void TextUpdateAnimation::Configure(const Json& settings) {
  sceondPerChar = settings["sceondPerChar"].AsFloat(sceondPerChar);
}

void TextUpdateAnimation::Enabled() {
  isActive = false;
  myText = Find<Text>("");
  myText->SetText("");
}

void TextUpdateAnimation::StartEffect(std::string_view textToDisplay, Action dismissCallback) {
  // One element per code point, so a prefix cannot split a UTF-8 sequence.
  words = DecodeUtf8(textToDisplay);
  didDissmissAction = std::move(dismissCallback);
  isActive = true;
}

void TextUpdateAnimation::Update() {
  if (!isActive) return;
  timer += Clock::RealDelta();
  if (timer < sceondPerChar) return;
  timer = 0;
  myText->SetText(EncodeUtf8(words.substr(0, ++currentPos)));
  if (currentPos >= words.size()) OnFinish();
}

void TextUpdateAnimation::OnFinish() {
  // Reset before the callback, which may start the next effect.
  isActive = false;
  currentPos = 0;
  RunOnce(didDissmissAction);
}

}  // namespace brisvane
