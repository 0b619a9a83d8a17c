/*
 * Slides the keyboard in for a guess or a solve and out again, and pops up the banners beside it.
 * The state stays at Changing during a slide, and the base's Show or Disable runs only when the
 * slide has ended.
 */
#include "wheel/panels/keyboard_panel.h"

#include "frame/audio/sound_helper.h"
#include "wheel/match/wheel_game_controller.h"

namespace brisvane::Wheel {

namespace {

constexpr float kSlideIn = 0.2f;
constexpr float kSlideOut = 0.5f;
constexpr float kStarPop = 0.7f;
constexpr float kBannerPop = 0.5f;

}  // namespace

void KeyboardPanel::Created() {
  keyBoard = Find<NormalKeyBoard>("Keys");
  guessStarGroup = Find("Stars");
  Find<Button>("ConfirmButton")->clicked.Add(this, &KeyboardPanel::OnSolveClickEvent);
}

void KeyboardPanel::OnSolveClickEvent() {
  // Once the turn is closed or the match decided there is no listener, and the press is dropped.
  if (const auto match = WheelGameController::Listening()) match->CheckAnswer();
}

void KeyboardPanel::Show() {
  SetActive(true);
  ChangeState(PanelState::Changing);
  keyBoard->Show(panelContext);
  SolveComplete(false);
  guessStarGroup->Find<Image>("Star")->SetColor(kWhite);
  UpdateSolveScore(0);
  Find("GuessTitle")->SetActive(!panelContext.isSolve);
  Find("SolveTitle")->SetActive(panelContext.isSolve);
  guessStarGroup->SetActive(panelContext.isSolve);
  guessStarGroup->SetScale(0);
  GetNode().SetY(-GetNode().Size().y);

  // A slide out that is still running would disable the panel when it ended.
  slide.Kill();
  slide = Sequence();
  // For a solve the stars pop for 0.7 s before the 0.2 s slide, so the panel opens after 0.9 s.
  if (panelContext.isSolve) slide.Append(SetupGuess());
  slide.Append(ComeOver()).OnComplete([this] { PlayPanel::Show(); }).Play(this);
}

Tween KeyboardPanel::SetupGuess() { return ScaleTo(guessStarGroup, 1, kStarPop).With(Ease::OutBack); }

Tween KeyboardPanel::ComeOver() { return MoveYTo(this, 0, kSlideIn).With(Ease::OutSine); }

void KeyboardPanel::Disable() {
  // A hidden panel has nothing to slide out.
  if (!IsActive()) return PlayPanel::Disable();
  Gone();
}

void KeyboardPanel::Gone() {
  ChangeState(PanelState::Changing);
  slide.Kill();
  slide = Sequence()
              .Append(MoveYTo(this, -GetNode().Size().y, kSlideOut).With(Ease::InBack))
              .Join(ScaleTo(guessStarGroup, 0, kSlideOut).With(Ease::InBack))
              .OnComplete([this] { PlayPanel::Disable(); })
              .Play(this);
}

void KeyboardPanel::UpdateSolveScore(int score) {
  Score = score;
  guessStarGroup->Find<Text>("Count")->SetNumber(score);
}

void KeyboardPanel::StarExplode() {
  // The spent colour lasts until the next Show turns the star white.
  guessStarGroup->Find<Image>("Star")->SetColor(SpentStarColor());
  UpdateSolveScore(0);
}

// The banners lie beside this panel, which is gone when they show.
void KeyboardPanel::ShowBanner(std::string_view name, std::string_view sound, float scale) {
  SoundHelper::PlaySound(sound);
  // Kept for HideBanner, which therefore needs a ShowBanner before it.
  banner = GetNode().Parent()->Find(name);
  banner->SetActive(true);
  ScaleTo(banner, scale, kBannerPop).With(Ease::OutBack).Play(this);
}

void KeyboardPanel::HideBanner(Action action, float delay) {
  ScaleTo(banner, 0, kBannerPop)
      .With(Ease::InBack)
      .Delay(delay)
      .OnComplete([this, action] {
        // Comes before the action, which may then show a banner again without its being hidden
        // here.
        banner->SetActive(false);
        action();
      })
      .Play(this);
}

REGISTER_COMPONENT(KeyboardPanel);

}  // namespace brisvane::Wheel
