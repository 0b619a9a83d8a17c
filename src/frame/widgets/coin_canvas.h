// The coin counter of Pieces/CoinCounter.
#pragma once

#include "frame/base/create_notice.h"
#include "frame/events/app_event.h"
#include "frame/prelude.h"

namespace brisvane {

// Shows a number in "Count", and offers its "Coin" as the place where flying coins land. Its button
// opens the shop, unless "opensShop" is false and the screen binds the button itself.
class CoinCanvas : public Component, public CreateListener {
 public:
  // The coin of the newest counter that still exists, or else the top of the screen.
  static Vec2 GetCoinPosition();

  void SetValue(int value, bool force);
  int GetValue() const { return currentValue; }
  std::string FormatCoinCount() const;
  void OnShopClick();
  void OnCreate() override;

 private:
  void Configure(const Json& settings) override;
  void Created() override;

  int currentValue = 0;
  bool ignorePosition = false;
  bool opensShop = true;
};

// Keeps the CoinCanvas beside it in step with the wallet: counts up to a gain, and jumps to a loss.
class CoinAnim : public Component {
 public:
  void SetCoins(int coins, bool animated);

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void Started() override;
  void Update() override;
  void OnDiamondCountChanged(const AppEventOf<int>& event) { SetCoins(event.Data, true); }

  Handle<CoinCanvas> coinCanvas;
  float animationDuration = 0.5f;
  float countDownTime = 0;
  int numCoins = 0;
};

// For a counter whose button takes taps and does nothing with them.
class CoinCanvasBtn : public Component {
  void Started() override { Find<Button>("")->clicked.Add(this, &CoinCanvasBtn::OnBtnClicked); }
  void OnBtnClicked() {}
};

}  // namespace brisvane
