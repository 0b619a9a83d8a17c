/*
 * Declares the component that turns button taps into bus events, dialogs and scene changes, and
 * reports them.
 */
#pragma once

#include "crossword/rules/level_progress_info.h"
#include "crossword/scene/mode_bus.h"
#include "frame/prelude.h"
#include "story/rules/story.h"

namespace brisvane::CrossChallenge {

// The crossword's buttons and its level number.
class CrossChallengeHUD final : public Component {
 public:
  void Initialize(Story story);
  void Dispose();
  void SetData(const LevelProgressInfo& progressInfo);
  void StartAnimation(bool isEnter);
  void ResetHintShakeAnim();

 private:
  void OnPauseClicked();
  void OnExtraClicked();
  void OnShopClicked();
  void OnShuffleClicked();
  void OnHintClicked();
  void OnExtraRewardCollected();
  void SendAnalytics(const std::string& event, const std::string& param = "");

  Story currentStory = Story::cross;
  // Derived from the story in Initialize; SendAnalytics reports under it.
  std::string currentPageName;
  // Stays 0 until SetData copies it from the level's record.
  int order = 0;
  Subscriptions subscriptions;
};

}  // namespace brisvane::CrossChallenge
