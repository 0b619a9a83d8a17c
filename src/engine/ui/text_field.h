#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace engine {

// Takes typing while it has the focus, which a tap gives and a tap elsewhere takes away. It writes
// into the child "Text", and shows the child "Placeholder", if there is one, while it is empty.
class TextField : public Component, public PointerListener {
 public:
  // By the player's typing only.
  Signal<const std::string&> changed;
  // Enter, in a field of one line.
  Signal<> submitted;

  std::string GetText() const;
  void SetText(std::string_view text);

  bool HasFocus() const;
  void Focus();

 protected:
  void Configure(const Json& settings) override;
  void Created() override;
  void Disabled() override { DropFocus(); }
  void Update() override;
  void Arrange() override;
  void PointerDown(const Pointer&) override { Focus(); }

 private:
  void DropFocus();
  void ReadTyping();
  void Enter(char32_t letter);
  void Show();

  std::u32string letters;
  size_t limit = 0;
  bool multiline = false;
  Handle<Text> label;
  Handle<Node> placeholder;
  Handle<Node> caret;
  int64_t focusFrame = 0;
  double blinkStart = 0;
};

}  // namespace engine
