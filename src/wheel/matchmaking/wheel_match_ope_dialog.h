#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"
#include "wheel/matchmaking/wheel_match_spin.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane::Wheel {

struct WheelMatchOpeDialogContext : OpeDialogContext {
  WheelMatchOpeDialogContext(bool isBackHome, std::string scene)
      : IsBackHome(isBackHome), from(std::move(scene)) {}

  // Whether a cancelled or failed search leads home.
  bool IsBackHome;
  // The scene to which the match will return.
  std::string from;
};

// Finds an opponent, fills the pot and starts the match. The fee is taken only at that last step.
class WheelMatchOpeDialog final : public IpadAdaptedOpeDialogBaseOf<WheelMatchOpeDialogContext> {
 public:
  static constexpr int needCoins = kEntryFee;

  static void ShowDialog(bool isBackHome, std::string from);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }

 private:
  std::optional<Tween> GetShowAnimation() override;
  std::optional<Tween> GetHideAnimation() override;
  // The sides stand outside the screen, to come in.
  void ShowAnimInit();
  Tween DialogHideAnim();
  void Dispose() override;

  void LoadRobotoData();
  void OnApiSuccess(const std::string& body);
  void OnApiError();
  void DoMatchAnim(const LoginUserInfo& robotoInfo);
  void ShowOpponent(const std::string& name, PictureRef texture);
  void PreloadStartAnimation();
  void PlayCollectAnim();
  void StartMatch();
  void OnClickCancel();
  void Leave();

  // The player's and the robot's.
  std::array<Handle<Node>, 2> sides;
  Handle<WheelMatchSpin> wheelMatchSpin;
  WheelUserInfo player;
  WheelUserInfo robot;
  int robotCoins = 0;
  // The distance of either side from the middle.
  float restX = 0;
  Tween seq;
};

}  // namespace brisvane::Wheel
