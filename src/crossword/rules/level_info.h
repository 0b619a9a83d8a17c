#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

enum class Direction { None, Horizontal, Vertical };

// Row 0 is the top one.
struct GridPlace {
  int x = 0;
  int y = 0;
  auto operator<=>(const GridPlace&) const = default;
};

struct AnswerVO {
  static AnswerVO FromJson(const Json& json);
  // Trimmed and in capitals.
  static std::string Transfer(std::string_view text);

  // Where each of its letters lies. Whatever is not horizontal runs downwards.
  std::vector<GridPlace> Places() const;

  std::string Word;
  int PosX = 0;
  int PosY = 0;
  Direction direction = Direction::None;
};

struct LevelInfo {
  static LevelInfo FromJson(const Json& json);

  int Id = 0;
  int Order = 0;
  // The letters on the wheel.
  std::string Letters;
  int NumX = 0;
  int NumY = 0;
  std::vector<AnswerVO> AnswerInfos;
};

struct ChapterInfo {
  int Index = 0;
  int StartLevel = 0;
  int EndLevel = 0;
  int LevelCount = 0;
  // The name of its file under CrossLevels/.
  std::string RefTag;
};

}  // namespace brisvane::CrossChallenge
