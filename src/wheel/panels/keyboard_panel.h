#pragma once

#include "frame/prelude.h"
#include "wheel/panels/normal_key_board.h"
#include "wheel/panels/play_panel.h"

namespace brisvane::Wheel {

// The sliding keyboard, with the score of the typed tiles and the banners of a lost turn.
class KeyboardPanel final : public PlayPanel {
 public:
  void Show() override;
  void Disable() override;

  void SolveComplete(bool show) { Find("ConfirmButton")->SetActive(show); }
  void UpdateSolveScore(int score);
  void StarExplode();
  Vec2 StarPosition() const { return guessStarGroup->WorldPosition(); }

  // How long a banner stays to be read.
  static constexpr float bannerStay = 2.5f;
  void ShowPassBanner() { ShowBanner("PassBanner", "wheel_pass", 1); }
  void HidePassBanner(Action action, float delay) { HideBanner(std::move(action), delay); }
  void ShowInaccuracyBanner() { ShowBanner("WrongBanner", "wheel_wrong", 1.1f); }
  void HideInaccuracyBanner(Action action, float delay) { HideBanner(std::move(action), delay); }

  KeyboardPanelContext panelContext;
  Handle<NormalKeyBoard> keyBoard;
  int Score = 0;

 private:
  void Created() override;
  void OnSolveClickEvent();
  Tween SetupGuess();
  Tween ComeOver();
  void Gone();
  void ShowBanner(std::string_view name, std::string_view sound, float scale);
  void HideBanner(Action action, float delay);

  Handle<Node> guessStarGroup;
  Handle<Node> banner;
  Tween slide;
};

}  // namespace brisvane::Wheel
