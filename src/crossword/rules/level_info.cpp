/*
 * Turns a level's JSON into its letters, grid size and answers, and works out which cells an
 * answer covers.
 */
#include "crossword/rules/level_info.h"

#include "frame/helpers/records.h"
#include "frame/helpers/string_util.h"

namespace brisvane::CrossChallenge {

AnswerVO AnswerVO::FromJson(const Json& json) {
  const std::string dir = json["dir"].AsString();
  return {Transfer(json["word"].AsString()), json["posX"].AsInt(), json["posY"].AsInt(),
          dir == "H"   ? Direction::Horizontal
          : dir == "V" ? Direction::Vertical
                       : Direction::None};
}

// Words from the content and words looked up later both pass through here, so they match whatever
// their case or outer spaces.
std::string AnswerVO::Transfer(std::string_view text) { return StringUtil::ToUpper(StringUtil::Trim(text)); }

// For CAT at (2, 1) this gives (2, 1), (3, 1), (4, 1) when horizontal, and (2, 1), (2, 2), (2, 3)
// otherwise.
std::vector<GridPlace> AnswerVO::Places() const {
  std::vector<GridPlace> places;
  for (int i = 0; i < std::ssize(Word); ++i) {
    places.push_back(direction == Direction::Horizontal ? GridPlace{PosX + i, PosY}
                                                        : GridPlace{PosX, PosY + i});
  }
  return places;
}

// Order stays 0 here; the reader of the chapter sets it from the level's position.
LevelInfo LevelInfo::FromJson(const Json& json) {
  return {.Id = json["id"].AsInt(),
          .Letters = AnswerVO::Transfer(json["letters"].AsString()),
          .NumX = json["numX"].AsInt(),
          .NumY = json["numY"].AsInt(),
          .AnswerInfos = ReadRecords<AnswerVO>(json["answers"])};
}

}  // namespace brisvane::CrossChallenge
