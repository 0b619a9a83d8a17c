#pragma once

#include "frame/prelude.h"

namespace brisvane {

// One page of a level grid. It makes its buttons when it is first needed.
class LevelListPage : public Component {
 public:
  static constexpr int countPerPage = 12;

  void Init();

 protected:
  // Blank buttons.
  virtual void Build();

 private:
  bool isFirstOpen = false;
};

// A page of a chapter's levels, each of which can be played once it is reached.
class LevelListPageB : public LevelListPage {
 public:
  // The page, from 0, of the chapter that runs from the one level to the other.
  void SetLevelIndex(int levelIndex, int startIndex, int endIndex);
  int FirstLevel() const { return firstLevel; }

 private:
  void Build() override;

  int firstLevel = 0;
  int lastLevel = 0;
};

}  // namespace brisvane
