// The layouts of the files in fixtures/saves, apart from the game's own records.
#pragma once

#include "engine/storage/serializer.h"

namespace engine::samples {

// No enumerators are needed: an enum class has int beneath it and can hold whatever number a file
// contains.
enum class WordState {};
// Chosen by the type of its argument alone; the value is not looked at. An enum cannot hold a
// kStoredName member as the structs do.
constexpr const char* StoredName(WordState) { return "WordState"; }
enum class ColorState {};
constexpr const char* StoredName(ColorState) { return "ColorState"; }
enum class BonusType {};
constexpr const char* StoredName(BonusType) { return "CrossChallenge.BonusType"; }

struct Guess {
  std::string word;
  WordState state{};
  std::map<int, ColorState> colors;

  // The class name as the file spells it. Reading a record as a struct with another stored name is
  // refused.
  static constexpr const char* kStoredName = "UserAnswerState";
  // One list of members serves every visitor. They are passed as references that can be changed,
  // so a visitor may fill them as well as read them. The strings belong to the file format: the
  // C++ names may change freely, the strings may not.
  void StoredMembers(auto& member) {
    member("Word", word);
    member("WordState", state);
    member("CharStateDict", colors);
  }
};

struct Level {
  int order = 0, frozen = 0, bombs = 0;
  std::string letters, answer, hint;
  // Optional, so that a null in the file stays distinct from an empty string.
  std::optional<std::string> reward, explanation;
  // Held by value: each entry gets its own copy of a guess, even when the file refers to one
  // record several times.
  std::vector<Guess> guesses;
  bool keepsOrder = false;

  static constexpr const char* kStoredName = "LevelProgressInfo";
  void StoredMembers(auto& member) {
    member("LevelOrder", order);
    member("Letters", letters);
    member("Answer", answer);
    member("HintLetter", hint);
    member("FrozenPlies", frozen);
    member("RewardLetters", reward);
    member("UserAnswerStates", guesses);
    member("useBombCount", bombs);
    member("exp", explanation);
    // The brackets are part of the stored name; C# names the field behind an automatic property
    // this way.
    member("<KeepLetterOrder>k__BackingField", keepsOrder);
  }
};

struct Challenge {
  int day = 0, order = 0;
  // A pointer, so the level may be missing, and a record referred to twice can stay one object.
  std::shared_ptr<Level> level;

  static constexpr const char* kStoredName = "ChallengeLevelProgressInfo";
  void StoredMembers(auto& member) {
    member("Day", day);
    member("LevelOrder", order);
    member("LevelProgressInfo", level);
  }
};

struct ExtraWord {
  int level = 0;
  std::string word;
  bool rewarded = false;

  static constexpr const char* kStoredName = "ExtraWordRecord";
  void StoredMembers(auto& member) {
    member("level", level);
    member("word", word);
    member("rewarded", rewarded);
  }
};

struct ExtraWords {
  // Each word is a record of its own behind a pointer, unlike the plain strings in
  // Crossword::extras.
  std::vector<std::shared_ptr<ExtraWord>> words;
  int rewarded = 0;

  static constexpr const char* kStoredName = "ExtraWordsProgressInfo";
  void StoredMembers(auto& member) {
    member("extraWordRecords", words);
    member("rewardedCount", rewarded);
  }
};

struct Cell {
  char letter = 0;
  bool shown = false;
  // The braces set it to zero, as the other members are, so a new cell has no undefined values.
  BonusType bonus{};
  int x = 0, y = 0;

  static constexpr const char* kStoredName = "CrossChallenge.AnswerLetterInfo";
  void StoredMembers(auto& member) {
    member("LetterChar", letter);
    member("IsShown", shown);
    member("BonusType", bonus);
    member("X", x);
    member("Y", y);
  }
};

struct Crossword {
  int order = 0, width = 0, height = 0;
  std::string letters;
  // The grid has two lengths of its own, beside the stored width and height. A cell without a
  // letter is an empty optional, written as null.
  StoredGrid<std::optional<Cell>> cells;
  std::vector<std::string> extras;

  static constexpr const char* kStoredName = "CrossChallenge.LevelProgressInfo";
  void StoredMembers(auto& member) {
    member("Order", order);
    member("Letters", letters);
    member("NumX", width);
    member("NumY", height);
    member("LetterInfos", cells);
    member("extraWords", extras);
  }
};

struct Target {
  int amount = 0, coins = 0, stars = 0;

  static constexpr const char* kStoredName = "TargetInfo";
  void StoredMembers(auto& member) {
    member("target", amount);
    member("coin", coins);
    member("star", stars);
  }
};

struct Activity {
  int id = 0, start = 0, end = 0;
  std::string name, picture, topic, targetType;
  // Not a std::vector, because that is stored as a list record, which is a different shape in the
  // file.
  StoredArray<Target> targets;
  bool finished = false, shown = false;

  static constexpr const char* kStoredName = "ActivityDetail";
  void StoredMembers(auto& member) {
    member("id", id);
    member("name", name);
    member("picture", picture);
    member("topic", topic);
    member("targetType", targetType);
    member("targets", targets);
    member("startTime", start);
    member("endTime", end);
    member("clickedFinish", finished);
    member("donePopup", shown);
  }
};

// What the files do not show.
struct Oddments {
  // Sixteen bits wide, unlike the letter in Cell, so it can hold a character such as '€'.
  char16_t letter = 0;
  int64_t big = 0;
  float single = 0;
  double real = 0;
  StoredArray<int> numbers;
  // Its empty entries are nulls in the stream, which allows long runs of them to be tried.
  StoredArray<std::optional<std::string>> gaps;
  StoredGrid<int> table;
  std::map<std::string, std::vector<int>> lists;
  // Stays empty in the tests, to cover a map without entries.
  std::map<int, int> none;
  // Pointers to its own type make both shared children and cycles possible.
  std::vector<std::shared_ptr<Oddments>> children;

  static constexpr const char* kStoredName = "Oddments";
  void StoredMembers(auto& member) {
    member("letter", letter);
    member("big", big);
    member("single", single);
    member("real", real);
    member("numbers", numbers);
    member("gaps", gaps);
    member("table", table);
    member("lists", lists);
    member("none", none);
    member("children", children);
  }
  // Children are compared as pointers and not by content, so a record and its copy read back are
  // equal only while they have no children other than nulls.
  bool operator==(const Oddments&) const = default;
};

}  // namespace engine::samples
