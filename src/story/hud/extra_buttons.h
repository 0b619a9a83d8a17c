// The button that extra words fly to: Pieces/ExtraButton.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Flies a found word as a spark to its "Icon", from the node "StartPoint" beside the button.
class ExtraWordButton : public Component {
 public:
  // Ends what is on show. A flight's reward still comes.
  void Reset();

 protected:
  static constexpr float kFlightTime = 1.7f;

  void Created() override;
  void ShowFlight(const std::string& word);
  // The rotating light and the dots.
  void SetGlowing(bool glowing);

  Handle<Image> extraCoin;
  Tween rewardSeq;

 private:
  Handle<Node> spark;
  Tween findOneSeq;
};

// Pays each word into the golden elephant, and glows while that is full.
class ElpExtraButton final : public ExtraWordButton {
 public:
  void PlayCollectWordAnim(const std::string& word, Action onComplete = nullptr);
  void CheckFull();

 private:
  void Started() override;
  void Destroyed() override;
  void OnElpBankUpdated() { CheckFull(); }
  void PayOneWord();

  int wordsInFlight = 0;
};

// Pays nothing, and pulses while enough words wait to be claimed.
class ExtraButtonAnim final : public ExtraWordButton {
 public:
  void PlayCollectWordAnim(const std::string& word, Action onComplete = nullptr);
  static bool CheckProgress();
  void PlayCollectRewardAnim();
  void StopCollectRewardAnim() { Reset(); }
};

}  // namespace brisvane
