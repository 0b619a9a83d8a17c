// The coin counter of the live-ops screens: Pieces/CreditCanvas.
#pragma once

#include "frame/events/app_event.h"
#include "frame/prelude.h"
#include "liveops/rules/ope_app_event.h"

namespace brisvane {

// A number in the child "Count", abbreviated from 100K on, that can count to a new value.
class AnimateText : public Component {
 public:
  static std::string Abbreviate(int value);

  void Init(int value);
  // Changes the label but not the value that it is heading for.
  void UpdateAmount(int value);
  // Without a positive duration the count takes 0.3 s.
  void SetAmount(int value, float duration, bool animate);
  void SetAmountDur(int value, float duration);

 protected:
  void Created() override { amountLabel = Find<Text>("Count"); }
  virtual void SetAmountLabel() { amountLabel->SetText(Abbreviate(curAmount)); }

  Handle<Text> amountLabel;
  // No balance, so that the first real one counts as a change.
  int amount = -100;
  int curAmount = 0;

 private:
  Tween tweener;
};

// Follows the balance, pops when coins land on its "Coin", and opens the shop when tapped.
class CreditCanvas : public AnimateText {
 public:
  // 1 is the newest counter; empty when there are fewer.
  static Handle<CreditCanvas> GetTopCanvas(int canvasIndex);
  static float GetAnimDuration(int oldValue, int newValue);

  // Where flying coins land.
  Node& CreditIcon() const { return creditIcon ? *creditIcon : GetNode(); }
  void ShowAddAnim();
  void OnCoinsButtonClicked();

  void setLogName(std::string name) { logName = std::move(name); }
  void setEventLogName(std::string name) { eventLogName = std::move(name); }

 private:
  void Created() override;
  void OnValueChanged(const OpeAppEventOf<int, int>& event);
  void OnWalletChanged(const AppEventOf<int>& event);
  void UpdateView(const OpeAppEventOf<int>& event) { UpdateAmount(event.data); }

  Handle<Node> creditIcon;
  Vec2 restScale{1, 1};
  Tween pop;
  std::string logName;
  std::string eventLogName;
};

}  // namespace brisvane
