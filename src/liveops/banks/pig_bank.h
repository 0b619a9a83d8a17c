#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The piggy bank of the level-clear page: Evt/PigBank. It waits, hidden, beyond the screen's edge
// that it is anchored to, and slides in to the mirrored x.
class PigBank : public Component {
 public:
  // Flies `bankCoins` in from a world position. The caller adds them to the savings in `onComplete`,
  // which never runs for a full bank.
  void Show(Vec2 startPos, int bankCoins, Action onComplete);
  // Grows the pig, when its savings have reached the next size.
  void UpgradePig();

 private:
  void Created() override;
  void OnBankUpdate();
  void OnClicked();
  void SetPigImage();
  void ShowSavings(int savings);
  void AddCoins(Vec2 startPos, Action onComplete);
  void PopPig();
  void DoSweepLightAnim();

  Handle<Image> pig;
  Handle<Node> light;
  Handle<Node> coinContainer;
  float shownX = 0;
  float lightStartX = 0;
  int willAddCoins = 0;
  int originCoins = 0;
  Tween sequence;
  Tween coinSequence;
  Tween lightSeq;
  Tween pop;
};

}  // namespace brisvane
