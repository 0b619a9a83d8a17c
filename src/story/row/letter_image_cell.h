#pragma once

#include "frame/prelude.h"
#include "story/row/i_letter_cell.h"
#include "story/tiles/letter_face.h"

namespace brisvane {

// A letter on the background of its colour. Its button is the nearest one on or above its node.
class LetterImageCell : public LetterFace, public ILetterCell {
 public:
  Node& MyTransform() const override { return GetNode(); }
  const LetterRef& GetLetterInfo() const override { return letterInfo; }
  int LetterIndex() const override { return letterIndex; }
  void SetLetterIndex(int index) override { letterIndex = index; }
  void SetSize(Vec2 size) override { LetterFace::SetSize(size); }
  void SetClickable(bool clickable) override { ClickButton().SetInteractable(clickable); }
  void SetLetterColor(std::string_view htmlColor) override { LetterFace::SetLetterColor(htmlColor); }
  // Blue has a look of its own only in the answer row, with `isPreview`.
  void SetLetter(LetterRef info, bool isPreview) override;
  void SetLetter(LetterRef info) { SetLetter(std::move(info), false); }
  void RegisterListener(const Mortal* owner, Action action) override;
  void UnregisterListener(const Mortal* owner) override { ClickButton().clicked.Remove(owner); }
  // A bubble that explains the letter's colour.
  void ShowTip() override;
  void Dispose() override { GetNode().Destroy(); }

 private:
  Button& ClickButton() const { return *Handle(GetNode().GetAbove<Button>()); }
  void UpdateBackground(bool isPreview);

  LetterRef letterInfo;
  int letterIndex = 0;
  Handle<Node> tip;
};

// The same with a text for its letter.
class LetterTextCell final : public LetterImageCell {
  void ShowLetter(char letter) override { Find<Text>("Letter")->SetText({letter}); }
};

}  // namespace brisvane
