#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A typewriter for the Text on its node: on real time, and at most one letter a frame.
class TextUpdateAnimation : public Component {
 public:
  void StartEffect(std::string_view textToDisplay, Action dismissCallback);

 private:
  void Configure(const Json& settings) override;
  void Enabled() override;
  void Update() override;
  void OnFinish();

  float sceondPerChar = 0.1f;
  Handle<Text> myText;
  std::u32string words;
  Action didDissmissAction;
  bool isActive = false;
  float timer = 0;
  size_t currentPos = 0;
};

}  // namespace brisvane
