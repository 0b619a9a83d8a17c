#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The bubble that shows the word being swiped: Pieces/WordPreview. Its root sways about x = 0, so
// put it into a parent that has the place. Texts under a child "Letters" show one letter each.
class WordPreview final : public Component {
 public:
  enum class PreviewResultType { Normal, Repeat, Wrong, Yes, Bonus };

  static inline Handle<WordPreview> instance;

  const std::string& GetText() const { return letters; }
  void SetText(std::string text) { SetLetters(std::move(text), "", false); }
  // With `isHideChar`, every `unknowChar` shows as "?".
  void SetLetters(std::string text, std::string_view unknowChar, bool isHideChar);
  void AddLetter(std::string_view letter) { SetText(letters + std::string(letter)); }

  void FadeIn();
  // These end hidden and empty.
  void FadeOut();
  void Hide() { FadeOutComplete(); }
  // `action` runs during the pop of Yes and Repeat only. Bonus hides the bubble and keeps its word.
  void SetResult(PreviewResultType type, Action action = nullptr);

  // Fully opaque, shown or not.
  bool GetActive() const { return GetNode().Alpha() == 1; }
  void KillTween();
  void UpdateBackground(PreviewResultType type);

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void Destroyed() override { instance = nullptr; }
  void SetLayoutGroupLetters();
  void FadeOutComplete();
  // Plays `opening` in place of the running animation, and then fades out.
  void PlayAndFade(const Tween& opening);

  std::vector<PictureRef> backgroundSprites;
  std::string letters;
  Tween sequence;
};

}  // namespace brisvane
