/*
 * Holds the dictionary as a packed letter tree and finds a board's words by walking the board and
 * the tree together. ReadDicLetters or InitDicTree must run first; without a tree the search finds
 * nothing and words score 0. GetAllValidWords starts a DFS at each cell, and its recursion shares
 * the marks, letters and neighbour table held in the object, so only one search can run at a time.
 */
#include "battle/rules/word_dice_slover.h"

#include <bit>

namespace brisvane {

namespace {

constexpr int kFirstList = 2;
constexpr int kLastList = 15;

RunState<WordDiceSlover> solver;

bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
uint32_t BitOf(char letter) { return 1u << (letter - 'A'); }

void CollectLines(std::string_view text, std::vector<std::string_view>& lines) {
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline, and without the min the prefix would then reach past the
    // end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Stripped before the test for emptiness, so that a blank line ending in "\r\n" counts as
    // blank too.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A blank line ends this list only; the lists after it are still read.
    if (line.empty()) return;
    lines.push_back(line);
  }
}

}  // namespace

WordDiceSlover& WordDiceSlover::Instance() { return *solver; }

int WordDiceSlover::GetScoreOfLength(size_t length) {
  static constexpr int kScores[] = {0, 0, 0, 1, 1, 2, 3, 5, 11};
  // Words of 8 letters or more share the last entry, 11.
  return kScores[std::min(length, std::size(kScores) - 1)];
}

void WordDiceSlover::ReadDicLetters() {
  // InitDicTree leaves a root even when it got no words, so a load that found nothing is not
  // repeated until DropDictionary.
  if (!nodes.empty()) return;
  std::vector<std::string> lists;
  for (int length = kFirstList; length <= kLastList; ++length)
    lists.push_back(Content::TryText(fmt::format("Word/L_{}", length)).value_or(""));
  // These are views into the strings of `lists`, so the lists are all in place before the first
  // view is taken, and must live until the tree is built.
  std::vector<std::string_view> words;
  for (const std::string& list : lists) CollectLines(list, words);
  InitDicTree(words);
}

void WordDiceSlover::InitDicTree(const std::vector<std::string_view>& dictionary) {
  nodes.assign(1, Node());
  for (const std::string_view word : dictionary) {
    if (word.empty()) break;
    if (std::ranges::all_of(word, IsCapital)) Add(word);
  }
  nodes.shrink_to_fit();
}

void WordDiceSlover::Add(std::string_view word) {
  int node = kRoot;
  for (const char letter : word) {
    const int child = Child(node, letter);
    node = child == kNone ? AddChild(node, letter) : child;
  }
  // The mark may fall on an inner node: after "CART", adding "CAR" creates no node and only marks
  // the R.
  nodes[node].isWord = true;
}

// Moves the node's children to the end of the tree, with the new one among them.
int WordDiceSlover::AddChild(int node, char letter) {
  // A copy, since the resize below may move the nodes and leave a reference dangling.
  const Node old = nodes[node];
  const uint32_t links = old.next;
  const int count = std::popcount(links);
  // Counts the children whose letters come before the new one. With A and D present, C gets place
  // 1, and D moves to place 2.
  const int place = std::popcount(links & (BitOf(letter) - 1));
  const int first = static_cast<int>(nodes.size());
  nodes.resize(first + count + 1);
  // A moved child keeps its own `first`, so the nodes below it need no change. The old slots stay
  // in the vector with nothing pointing to them.
  for (int i = 0; i < count; ++i) nodes[first + i + (i >= place)] = nodes[old.first + i];
  nodes[node].next = links | BitOf(letter);
  nodes[node].first = first;
  return first + place;
}

int WordDiceSlover::Child(int node, char letter) const {
  // A missing node passes straight through, so Get and DFS can take several steps and test only
  // the last.
  if (node == kNone || !IsCapital(letter)) return kNone;
  const uint32_t links = nodes[node].next;
  return links & BitOf(letter) ? nodes[node].first + std::popcount(links & (BitOf(letter) - 1)) : kNone;
}

int WordDiceSlover::Get(std::string_view word) const {
  int node = nodes.empty() ? kNone : kRoot;
  for (const char letter : word) node = Child(node, letter);
  return node;
}

int WordDiceSlover::GetScoreOf(std::string_view word) const {
  const int node = Get(word);
  return node != kNone && nodes[node].isWord ? GetScoreOfLength(word.size()) : 0;
}

void WordDiceSlover::ComputeAdj() {
  static constexpr int kSteps[][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
  // The neighbour count must start at zero, as the loop below uses it as the next free slot. A
  // corner of a 4 by 4 board ends with 3, an inner cell with 8.
  adjacents.assign(row * col, {});
  for (int cell = 0; cell < row * col; ++cell) {
    Adjacent& adjacent = adjacents[cell];
    for (const auto& [down, right] : kSteps) {
      const int i = cell / col + down;
      const int j = cell % col + right;
      if (i >= 0 && i < row && j >= 0 && j < col) adjacent.neighbor[adjacent.num++] = i * col + j;
    }
  }
}

std::vector<std::string> WordDiceSlover::GetAllValidWords(const LetterGrid& board) {
  std::vector<std::string> found;
  if (nodes.empty() || std::ssize(board.letters) != board.row * board.col) return found;
  // The tables depend only on the board's size, so they are kept between searches. The marks need
  // no reset, since DFS clears each one that it sets.
  if (board.row != row || board.col != col) {
    row = board.row;
    col = board.col;
    marked.assign(row * col, false);
    ComputeAdj();
  }
  boardChar = board.letters;
  std::string prefix;
  for (int cell = 0; cell < row * col; ++cell) DFS(cell, kRoot, prefix, found);
  return found;
}

void WordDiceSlover::DFS(int cell, int node, std::string& prefix, std::vector<std::string>& found) {
  const char letter = boardChar[cell];
  node = Child(node, letter);
  // A Q cell stands for "QU" and takes two steps down the tree, so a word with a Q but no U after
  // it is never found.
  if (letter == 'Q') node = Child(node, 'U');
  // No dictionary word begins this way, so the whole branch is dropped. Nothing has been marked or
  // appended yet, so there is nothing to undo.
  if (node == kNone) return;

  const size_t before = prefix.size();
  prefix += letter;
  if (letter == 'Q') prefix += 'U';
  // The search goes on after a hit, as "CAR" may still grow into "CART".
  if (prefix.size() >= kShortestWord && nodes[node].isWord) found.push_back(prefix);
  marked[cell] = true;
  const Adjacent& adjacent = adjacents[cell];
  for (int i = 0; i < adjacent.num; ++i) {
    if (!marked[adjacent.neighbor[i]]) DFS(adjacent.neighbor[i], node, prefix, found);
  }
  // Frees the cell for other paths, which may reach it by another way.
  marked[cell] = false;
  // Cutting back to the old length removes one letter, or two after a Q.
  prefix.resize(before);
}

}  // namespace brisvane
