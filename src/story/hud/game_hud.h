#pragma once

#include "frame/prelude.h"
#include "story/rules/level_progress_info.h"
#include "story/rules/story.h"

namespace brisvane {

// The buttons and labels around a board. It changes no level: a tap becomes an event for the board,
// or opens a dialog. SetData decides which buttons there are, and StartAnimation slides them in.
class GameHUD final : public Component {
 public:
  void Initialize(Story story);
  void Dispose();
  void SetData(const LevelProgressRef& progressInfo);
  void StartAnimation(bool isEnter);
  void ShowHardImage(int levelOrder);
  void HideHardImage() { SetAvailable("HardImage", false); }

  // Refreshes the bomb's price.
  void OnFreeBombUsed();
  void HideBombAndHint() { bombButton->SetActive(false); }
  void ShowBombAndHint() { bombButton->SetActive(true); }
  void ResetHintShakeAnim();

  // Only while a video is ready.
  void ShowFreeCoinsButton();
  void HideFreeCoinsButton();
  bool IsFreeButtonShow() const { return isFreeButtonShown; }
  // For a few seconds.
  void ShowLuckySpinButton();
  void HideLuckySpinButton();

  // In world units.
  Vec2 GetHintButtonPosition() const { return hintButton->WorldPosition(); }
  Vec2 GetBombButtonPosition() const { return bombButton->WorldPosition(); }
  Vec2 GetCoinImagePosition() const { return Find("CoinCounter/Coin")->WorldPosition(); }

  // Throws a bomb at a tile, or to the bomb button.
  void ReadyBombPatchAnim(NodeRef endBox);
  void AddBombAnim(Vec2 fromPos);
  void ShowCollectExtraAnim(const std::string& word);

  static constexpr float kBombFlightTime = 0.4f;

  Handle<Node> navBarTransform;
  Handle<Node> bombButton;

 private:
  void Created() override;
  void BindButtons();
  void SetChallengeButtons();
  void SetNormalButtons(int order);
  void TryShowActivityEntry(int order);
  void CloseUpBottomBar();
  void SetAvailable(std::string_view name, bool available);
  void DoAnimWith(std::string_view name, bool isEnter);
  void FlyBomb(Vec2 from, Vec2 to, float seconds);
  void ShowFloatIAPGuide();

  void OnPauseClicked();
  void OnExtraClicked();
  void OnFeedbackClicked();
  void OnHowToPlayClicked();
  void OnLevelListClicked();
  void OnShopClicked();
  void OnShuffleClicked();
  void OnHintClicked();
  void OnFreeCoinsClicked();
  void OnLuckySpinClicked();
  void OnBombClicked();
  void SendAnalytics(const std::string& eventName, const std::string& param = {}) const;
  void RecordOnStory(const std::string& eventName) const;

  Handle<Node> hintButton;
  int levelOrder = 0;
  Story currentStory = Story::nothing;
  std::string currentPageName;
  bool isFreeButtonShown = false;
  RoutineHandle luckySpinTimeout;
  Tween hardImageSlide;
  // Where the template puts the hard banner, which ends its slide a little short of it.
  float hardImageX = 0;
};

}  // namespace brisvane
