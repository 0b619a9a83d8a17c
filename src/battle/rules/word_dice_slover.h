#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Letters in rows; a cell's index is i * col + j.
struct LetterGrid {
  char GetLetter(int i, int j) const { return letters[i * col + j]; }
  // A Q reads as "QU".
  std::string Reading(int cell) const { return letters[cell] == 'Q' ? "QU" : std::string(1, letters[cell]); }

  int row = 4;
  int col = 4;
  std::string letters;
};

// The battle's dictionary, as a letter tree, and the search for its words on a board.
class WordDiceSlover {
 public:
  static constexpr int kShortestWord = 3;

  static WordDiceSlover& Instance();
  static int GetScoreOfLength(size_t length);

  // Does nothing while a tree is loaded.
  void ReadDicLetters();
  // Stops at the first empty word, and skips those with anything but A to Z.
  void InitDicTree(const std::vector<std::string_view>& dictionary);
  void DropDictionary() { nodes = std::vector<Node>(); }
  size_t TreeBytes() const { return nodes.capacity() * sizeof(Node); }

  // In the order found, once for each path.
  std::vector<std::string> GetAllValidWords(const LetterGrid& board);
  int GetScoreOf(std::string_view word) const;

 private:
  // A node's children lie side by side from `first`, one for each bit of `next`.
  struct Node {
    uint32_t next : 26 = 0;
    uint32_t isWord : 1 = 0;
    int first = 0;
  };
  struct Adjacent {
    int num = 0;
    std::array<int, 8> neighbor{};
  };
  static constexpr int kRoot = 0;
  static constexpr int kNone = -1;

  void Add(std::string_view word);
  int AddChild(int node, char letter);
  int Child(int node, char letter) const;
  int Get(std::string_view word) const;
  void ComputeAdj();
  void DFS(int cell, int node, std::string& prefix, std::vector<std::string>& found);

  std::vector<Node> nodes;
  int row = 0;
  int col = 0;
  std::vector<char> marked;
  std::string boardChar;
  std::vector<Adjacent> adjacents;
};

}  // namespace brisvane
