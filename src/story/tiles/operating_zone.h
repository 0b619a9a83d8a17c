#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"
#include "story/rules/level_progress_info.h"
#include "story/tiles/letter_box.h"

namespace brisvane {

using LetterBoxes = std::vector<Handle<LetterBox>>;

// The tiles of a board. It knows nothing of guesses: the board decides, and this shows.
class OperatingZone final : public MonoSingleton<OperatingZone> {
 public:
  void Initialize(bool challengeMode) { isChallengeMode = challengeMode; }
  void Dispose();
  // Deals the level's tiles, in a new order.
  void SetInfo(LevelProgressRef info, bool animated);
  void UpdateLetters();
  const LevelProgressRef& GetProgressInfo() const { return progressInfo; }

  // A tile is hidden while its letter stands in the answer row.
  void OnWordPreviewed(const LetterRef& info);
  void OnCellBackClicked(const std::vector<LetterRef>& inputanswers);
  void OnInputAnswerCleared() { OnCellBackClicked({}); }
  void LetterBoxCloseClicked();
  void LetterBoxOpenClicked();
  void Shuffle();
  void Swap(LetterRef from, LetterRef to);

  std::string GetAllUselessletter() const;
  // Blows up the tiles of these letters and takes them out of the level's state, unsaved.
  void SetUserlessLetters(std::string_view uselessLetters, bool isClickBomb);
  // Where the next bomb's icons fly. From the fourth bomb on, none do.
  LetterBoxes GetBombDestinationLetterBoxs() const;
  // Blows up every useless tile in turn, for show.
  void BombLetters(Action callback);

  void SetCorrectLetters(std::string_view correctLetters, bool isGreen);
  // The marked tiles, but for those of `inputLetters`.
  int GetCorrectLettersCount(std::string_view inputLetters) const;

  // Wiggles these tiles in turn, again and again.
  void CorrectAnswerLeaveUnusedAnim(const LetterBoxes& letterBoxs);
  void StopCorrectAnswerLeaveUnusedAnim();

  // In the order of the letters as they were dealt; blown-up tiles stay.
  LetterBoxes letterBoxes;

 private:
  void Created() override;
  void Clear();
  void SetLetterBoxes();
  void ActivateRewardMarks();
  void ShowBoxes();
  LetterBoxes BoxesOf(std::string_view letters) const;
  Vec2 SlotOf(size_t tile) const { return letterAnchoredPositions[lettersIndex[tile]]; }

  Handle<Node> centerPoint;
  Handle<Node> sockets;
  std::vector<Vec2> letterAnchoredPositions;
  // The slot of each tile.
  std::vector<int> lettersIndex;
  LevelProgressRef progressInfo;
  Tween tweener;
  Tween leaveUnused;
  bool isChallengeMode = false;
};

}  // namespace brisvane
