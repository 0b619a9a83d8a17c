/*
 * Rolls the board, lists its words and hands them out so that a word is claimed only once, by the
 * player or by a robot. Roll draws the letters, GetAllAnswers has the solver find the words and
 * sorts them by score, and both claiming methods go through ClaimFirst, which records the word in
 * foundedWords. The solver's dictionary must be loaded before Roll, or the list stays empty.
 * Returned answers point into vaildsWords, so they do not outlive the next listing.
 */
#include "battle/rules/dice_board.h"

#include <set>

#include "frame/helpers/collection_helper.h"

namespace brisvane {

namespace {

constexpr std::string_view yuanyin = "AEIOU";
constexpr int kSureVowels = 3;
constexpr size_t kEnoughWords = 50;

// One of the die's vowel faces, or 0.
char TryGetYuanyin(std::string_view die) {
  // Repeated faces keep their weight: "ANAEEG" leaves "AAEE".
  std::string vowels(die);
  std::erase_if(vowels, [](char face) { return yuanyin.find(face) == yuanyin.npos; });
  return vowels.empty() ? '\0' : CollectionHelper::GetRandomItem(vowels);
}

}  // namespace

void DiceBoard::Roll() {
  foundedWords.clear();
  // GenerateBoard takes its sure vowels from the first dice that have any, so the order of the
  // dice decides which ones give them.
  CollectionHelper::Shuffle(dices);
  GenerateBoard();
  GetAllAnswers();
  if (vaildsWords.size() >= kEnoughWords) return;
  // The second board is kept, however few words it has.
  GenerateBoard();
  GetAllAnswers();
}

void DiceBoard::GenerateBoard() {
  letters.clear();
  int vowels = 0;
  for (const std::string_view die : dices) {
    // Once three dice have given a vowel, the rest roll freely and may still add more.
    const char vowel = vowels < kSureVowels ? TryGetYuanyin(die) : '\0';
    if (vowel) ++vowels;
    letters += vowel ? vowel : CollectionHelper::GetRandomItem(die);
  }
  // Without this the sure vowels would crowd the first cells.
  CollectionHelper::Shuffle(letters);
}

void DiceBoard::GetAllAnswers() {
  WordDiceSlover& solver = WordDiceSlover::Instance();
  allScore = 0;
  vaildsWords.clear();
  std::set<std::string> taken;
  std::string listed;
  for (const std::string& word : solver.GetAllValidWords(*this)) {
    // The solver reports a word once for each path, and a repeat would count its score twice.
    if (!taken.insert(word).second) continue;
    vaildsWords.push_back({word, solver.GetScoreOf(word)});
    allScore += vaildsWords.back().score;
    listed += word + ',';
  }
  Log::Info("{}", listed);
  // PickHint and ClaimFirst rely on this order.
  std::ranges::stable_sort(vaildsWords, {}, &WordDiceAnswerInfo::score);
}

bool DiceBoard::TryAddLetter(Path& path, int cell) const {
  if (cell < 0 || cell >= row * col || std::ranges::count(path, cell) > 0) return false;
  // Rows and columns are compared apart because neighbouring indices may lie far from each other:
  // with four columns, cells 3 and 4 are at opposite edges.
  if (!path.empty() &&
      (std::abs(cell / col - path.back() / col) > 1 || std::abs(cell % col - path.back() % col) > 1))
    return false;
  path.push_back(cell);
  return true;
}

std::string DiceBoard::WordOf(const Path& path) const {
  std::string word;
  for (const int cell : path) word += Reading(cell);
  return word;
}

DiceBoard::Path DiceBoard::FindPath(std::string_view word) const {
  Path path;
  for (int cell = 0; cell < row * col; ++cell) {
    // A failed start takes its own cell off again, so the next one begins with an empty path.
    if (findNext(path, word, cell)) break;
  }
  return path;
}

bool DiceBoard::findNext(Path& path, std::string_view rest, int cell) const {
  static constexpr int kSteps[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  // A Q cell uses up two letters of the word, "QU". TryAddLetter also refuses a cell that the path
  // already holds.
  if (!rest.starts_with(Reading(cell)) || !TryAddLetter(path, cell)) return false;
  rest.remove_prefix(Reading(cell).size());
  if (rest.empty()) return true;
  for (const auto& [down, right] : kSteps) {
    const int x = cell / col + down;
    const int y = cell % col + right;
    if (x >= 0 && x < row && y >= 0 && y < col && findNext(path, rest, x * col + y)) return true;
  }
  path.pop_back();
  return false;
}

const WordDiceAnswerInfo* DiceBoard::ClaimFirst(const std::function<bool(const std::string&)>& fits) {
  for (const WordDiceAnswerInfo& answer : vaildsWords) {
    // The test must come first, since emplace is what claims the word. It reports false for a word
    // already taken, and the search then goes on to the next that fits.
    if (fits(answer.word) && foundedWords.emplace(answer.word, answer.score).second) return &answer;
  }
  return nullptr;
}

const WordDiceAnswerInfo* DiceBoard::CheckAnswer(std::string_view word) {
  return ClaimFirst([word](const std::string& valid) { return valid == word; });
}

const WordDiceAnswerInfo* DiceBoard::GetRobotoWordByLength(int length) {
  return ClaimFirst([length](const std::string& valid) { return std::ssize(valid) == length; });
}

const WordDiceAnswerInfo* DiceBoard::PickHint() const {
  std::vector<const WordDiceAnswerInfo*> open;
  for (const WordDiceAnswerInfo& answer : vaildsWords) {
    if (!foundedWords.contains(answer.word)) open.push_back(&answer);
  }
  const int count = static_cast<int>(open.size());
  // The list runs from low to high, so with 10 open words the draw starts at index 5 and skips the
  // cheaper half.
  return open.empty() ? nullptr : open[Random::Shared().Range(count / 2, count - 1)];
}

}  // namespace brisvane
