/*
 * Holds one pool for each kind of reusable item and publishes itself through a static handle, so
 * users need not search the scene.
 */
#pragma once

#include "crossword/grid/letter_cell.h"
#include "crossword/scene/object_pooler.h"
#include "crossword/wheel/letter_box.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The scene's pools of wheel boxes and grid cells.
class MonoUtil final : public Component {
 public:
  static inline Handle<MonoUtil> instance;

  ObjectPooler<LetterBox> boxPooler{std::make_unique<MonoBuilder<LetterBox>>("Crossword/LetterBox")};
  ObjectPooler<LetterCell> cellPooler{std::make_unique<MonoBuilder<LetterCell>>("Crossword/LetterCell")};

 private:
  // The pools can be reached through instance only after this has run.
  void Created() override { instance = this; }
};

}  // namespace brisvane::CrossChallenge
