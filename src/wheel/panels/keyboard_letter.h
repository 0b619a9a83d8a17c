#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

enum class LetterType { Normal, Pass, Delete };

// One key of the keyboard. A disabled key is greyed out and takes no press.
class KeyboardLetter : public Component {
 public:
  virtual void Setup(std::string letterStr, LetterType type, Action onClickEvent);
  void Show();
  void Disable();

  std::string LetterStr;
  LetterType letterType = LetterType::Normal;

 private:
  void Created() override;
  void OnClickEvent();

  Handle<Button> clickBtn;
  Action onClickEvent;
};

// A key that types its letter.
class NormalLetter final : public KeyboardLetter {
 public:
  void Setup(std::string letterStr, LetterType type, Action onClickEvent) override;
};

// The pass key or the delete key: one template, which shows the icon and the colour of its kind.
class SpecialLetter final : public KeyboardLetter {
 public:
  void Setup(std::string letterStr, LetterType type, Action onClickEvent) override;

 private:
  void Configure(const Json& settings) override;
  void SetUp(LetterType type);

  std::string passPicture;
  std::string deletePicture;
};

}  // namespace brisvane::Wheel
