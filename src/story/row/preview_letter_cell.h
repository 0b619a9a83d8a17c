#pragma once

#include "frame/prelude.h"
#include "story/row/cursor.h"
#include "story/row/letter_image_cell.h"

namespace brisvane {

// One cell of the answer row: an empty slot, a hint in its slot, or a typed letter.
class PreviewLetterCell final : public Component, public ILetterCell {
 public:
  Node& MyTransform() const override { return GetNode(); }
  const LetterRef& GetLetterInfo() const override { return letterCell->GetLetterInfo(); }
  int LetterIndex() const override { return letterCell->LetterIndex(); }
  void SetLetterIndex(int index) override { letterCell->SetLetterIndex(index); }
  void SetSize(Vec2 size) override;
  void SetClickable(bool clickable) override { letterCell->SetClickable(clickable); }
  void SetLetterColor(std::string_view htmlColor) override { letterCell->SetLetterColor(htmlColor); }
  // A hint sparkles unless `isReset`.
  void SetLetter(LetterRef info, bool isReset) override;
  void RegisterListener(const Mortal* owner, Action action) override;
  void UnregisterListener(const Mortal* owner) override { letterCell->UnregisterListener(owner); }
  void ShowTip() override {}
  void Dispose() override { GetNode().Destroy(); }

  // Holds a letter that is no hint.
  bool IsTyped() const;
  void UseIt(bool value) { bgImage->SetActive(!value); }
  // The level's explanation, which is offered under the cell that has `showImage`.
  void SetExp(std::string message, bool showImage);
  void ClickSetExpBtn();

  // What moves when a guess is judged: all but the explanation button.
  Handle<Node> body;
  Handle<Cursor> cursor;

 private:
  void Created() override;
  void Check(bool isReset);
  void ShowExpPrice();

  Handle<LetterImageCell> letterCell;
  Handle<Image> bgImage;
  std::string exp;
};

}  // namespace brisvane
