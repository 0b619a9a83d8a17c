/*
 * Lets code handle the cells of a row without knowing their concrete class: each offers its node,
 * letter, index and look, and tells registered listeners.
 */
#pragma once

#include "frame/prelude.h"
#include "story/rules/letter_info.h"

namespace brisvane {

// One position of a row of letters.
class ILetterCell {
 public:
  virtual Node& MyTransform() const = 0;
  // Null when the cell is empty.
  virtual const LetterRef& GetLetterInfo() const = 0;
  virtual int LetterIndex() const = 0;
  virtual void SetLetterIndex(int index) = 0;
  virtual void SetSize(Vec2 size) = 0;
  virtual void SetClickable(bool clickable) = 0;
  virtual void SetLetterColor(std::string_view htmlColor) = 0;
  virtual void SetLetter(LetterRef info, bool isReset) = 0;
  // The owner is the key by which UnregisterListener finds the action again.
  virtual void RegisterListener(const Mortal* owner, Action action) = 0;
  virtual void UnregisterListener(const Mortal* owner) = 0;
  virtual void ShowTip() = 0;
  virtual void Dispose() = 0;

 protected:
  // Protected and not virtual: a cell can't be deleted through this interface.
  ~ILetterCell() = default;
};

}  // namespace brisvane
