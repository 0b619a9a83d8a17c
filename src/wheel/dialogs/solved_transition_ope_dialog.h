#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"
#include "wheel/board/game_panel.h"
#include "wheel/mission/wheel_mission_progress.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane::Wheel {

struct SolvedTransitionOpeDialogContext : OpeDialogContext {
  bool IsWin = false;
  std::string Answer;
  // The winner's.
  int StarCount = 0;
  WheelUserInfo UserInfo;
  WheelUserInfo RobotInfo;
  // Moves the match's board under the node. Called only while the dialog opens.
  std::function<Handle<GamePanel>(Node&)> OnInit;
  Action OnClose;
  Action OnExitGame;
};

// The end of a match: the phrase, the winner, the pot and the mission. What the player has won is
// paid once, however the dialog goes.
class SolvedTransitionOpeDialog final : public IpadAdaptedOpeDialogBaseOf<SolvedTransitionOpeDialogContext> {
 public:
  static constexpr float LoserScale = 0.875f;

  static void ShowDialog(bool isWin, std::string answer, int starCount, WheelUserInfo userInfo,
                         WheelUserInfo robotInfo, std::function<Handle<GamePanel>(Node&)> onInit,
                         Action onClose, Action onExitGame);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override;

 private:
  std::optional<Tween> GetShowAnimation() override;
  void Dispose() override;

  void ShowBoard();
  void ShowSeat(Node& seat, const WheelUserInfo& user, int coins, bool isWinner);
  void PlayBattleView();
  void ShowWinner();
  void RefreshMission(bool isReward);
  void OnClickContinue();
  void OnBackClick();

  Handle<Node> winner;
  Handle<WheelMissionProgress> missionProgress;
  WheelMissionRef wheelMission;
  int winnerCoins = 0;
  bool canEscape = false;
  bool isContinue = false;
};

}  // namespace brisvane::Wheel
