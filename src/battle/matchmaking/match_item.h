#pragma once

#include "battle/rules/battle_players.h"
#include "frame/prelude.h"

namespace brisvane {

// A seat that is being filled.
class MatchItem : public Component {
 public:
  // Fades in, with the waiting dots.
  void Show();
  void ReadyPlay();
  // `onComplete` runs once: when the picture has come or failed, or has taken too long.
  void SetupHead(const MatchPlayerInfo& info, std::function<void(bool)> onComplete);

 private:
  void ShowDefaultHead();
  void Settle(bool shown);

  MatchPlayerInfo matchInfo;
  std::function<void(bool)> onHeadSettled;
};

}  // namespace brisvane
