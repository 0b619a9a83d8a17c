/*
 * Runs the lucky wheel from its endless turning to the handing over of the prize. The state
 * decides what a tap means and whether FixedUpdate moves the wheel: a tap while it turns draws the
 * result and a target angle, and the wheel then brakes onto that angle. Coins go to the ad reward
 * dialog if a video is ready. Other prizes are shown here and wait for a second tap, which claims
 * them. A hint that costs a video is granted when the video's closed event arrives.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/user_strategy.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/lucky_spin/ad_reward_dialog_context.h"
#include "home/notices/add_diamonds_dialog.h"

namespace brisvane {
namespace {

// Degrees per second, as Turn multiplies it by the fixed step.
constexpr float SPIN_SPEED = 270;
// Braking begins when fewer than this many degrees are left.
constexpr float kBrakingAngle = 100;
constexpr float kSnapAngle = 1;
// The wheel may stop up to this many degrees to either side of a wedge's angle, so that it doesn't
// always halt at the same spot.
constexpr float kWedgeSpread = 27;
constexpr float kResultFade = 0.25f;
constexpr const char* kPanel = "lucky_spin_panel";

// Maps any angle into one turn from 0 up to 360. Because floor rounds down, negative angles work
// too: -80 becomes 280.
float WithinOneTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }
bool IsVideoReady() { return AppHintRewardAd::LuckySpin.IsLoadedWhenShow(); }
void Track(const std::string& click) { UserBehaviorUtil::TrackUserBehavior("lucky_spin", click, true); }

// The board's wheel: it turns until tapped, and brakes onto a result drawn at the tap.
class LuckySpinDialog final : public StoryIpadAdaptedOpeDialogBase {
  enum class State { Turning, Stopping, ResultShown, Finished };

  DialogType GetDialogType() const override { return DialogType::LuckySpinDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    state = State::Turning;
    spinImage = Find<Node>("Wheel");
    particleSystemImage = Find<Node>("Sparkles");
    // Relies on the coin packs having the values from 0 to DiamondPackD without a gap, and on the
    // labels being numbered the same way.
    for (int pack = 0; pack <= static_cast<int>(LuckySpinResult::DiamondPackD); ++pack) {
      Find<Text>(fmt::format("Pack{}/Amount", pack))
          ->SetText(std::to_string(WedgeOf(static_cast<LuckySpinResult>(pack)).coins));
    }
    // Both buttons share one handler, but just SpinButton is locked during braking. Taps on the
    // other are ignored then through the state.
    OnClick("TapButton", &LuckySpinDialog::OnSpinClicked);
    spinButton = OnClick("SpinButton", &LuckySpinDialog::OnSpinClicked);
    OnClick("CloseButton", &LuckySpinDialog::OnCloseClicked);
    Reg::EventDispatcher.AddEventListener(AppEventType::LuckySpinRewarded, HANDLER(OnLuckySpinRewarded));
    Reg::EventDispatcher.AddEventListener(AppEventType::LuckySpinClosed, HANDLER(OnLuckySpinClosed));
    Reg::PlatformAPI->ReportEvent(kPanel, "show", "");
  }

  // A wheel that is fading out must not go on to hand over its prize.
  void WillClose() override { state = State::Finished; }

  void FixedUpdate() override {
    if (state == State::Turning) Turn(SPIN_SPEED);
    if (state != State::Stopping) return;
    // The way still to go in the turning direction, never negative: with the target at -30 and the
    // wheel at 300, -330 becomes 30.
    const float remaining = WithinOneTurn(targetAngle - spinImage->Rotation());
    // The speed falls with the distance: 50 degrees left gives half speed, 135 degrees per second.
    // Such steps shrink towards the target without reaching it, so the last degree is closed by a
    // snap.
    if (remaining > kSnapAngle) return Turn(SPIN_SPEED * std::min(remaining / kBrakingAngle, 1.f));
    spinImage->SetRotation(targetAngle);
    for (const char* sparks : {"SparksLeft", "SparksRight"}) Find<Particles>(sparks)->Stop();
    OnSpinStopped();
  }

  void Turn(float speed) {
    spinImage->SetRotation(WithinOneTurn(spinImage->Rotation() + speed * Clock::kFixedStep));
    // The sparkles keep full speed even while the wheel brakes.
    particleSystemImage->SetRotation(
        WithinOneTurn(particleSystemImage->Rotation() + SPIN_SPEED * Clock::kFixedStep));
  }

  void OnSpinClicked() {
    if (state == State::ResultShown) {
      Claim();
      Track("claim");
    } else if (state == State::Turning) {
      state = State::Stopping;
      spinButton->SetInteractable(false);
      result = GenerateResult();
      targetAngle = CalculateTargetAngle(result);
      ReportResult();
      Track("tap_to_stop");
      FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_taptostop");
    }
  }

  static LuckySpinResult GenerateResult() {
    // The first spin skips the draw and gives the free hint. The question comes before
    // MarkSpinned, which marks this spin as done. Later spins draw a number and also pass on
    // whether a video is ready.
    const LuckySpinResult drawn = UserStrategy::IsFirstLuckySpin()
                                      ? LuckySpinResult::UseHint
                                      : LuckySpinResultOf(Random::Shared().Range(0, 100), IsVideoReady());
    UserStrategy::MarkSpinned();
    return drawn;
  }

  static float CalculateTargetAngle(LuckySpinResult drawn) {
    const float angle = WedgeOf(drawn).angle + Random::Shared().Range(-kWedgeSpread, kWedgeSpread);
    // Moves angles of 270 and more one turn back without changing the direction: 280 becomes -80.
    // WithinOneTurn in FixedUpdate copes with the negative target.
    return angle >= 270 ? angle - 360 : angle;
  }

  void ReportResult() const {
    const int coins = WedgeOf(result).coins;
    const char* hint = result == LuckySpinResult::UseHint ? "hint" : "adhint";
    // A wedge with no coins is one of the two hints, so it is reported by a word instead of an
    // amount.
    Reg::PlatformAPI->ReportEvent(kPanel, "result", coins > 0 ? std::to_string(coins) : hint);
  }

  void OnSpinStopped() {
    const LuckySpinWedge& wedge = WedgeOf(result);
    // Readiness is asked again, since it may have changed while the wheel braked. If no video is
    // ready, coins are claimed here without a multiplier.
    if (IsVideoReady() && wedge.coins > 0) {
      Close();
      DialogManager::ShowDialog(DialogType::AdRewardDialog,
                                AdRewardDialogContext(wedge.coins, wedge.videoMultiplier, result, kPanel));
      return;
    }
    state = State::ResultShown;
    spinButton->SetInteractable(true);
    Find<Text>("SpinButton/Label")->SetText("CLAIM");
    ShowResult();
  }

  void ShowResult() {
    const auto resultContainer = Find<Node>("Result");
    // The prize nodes are numbered by the value of the result, and the hints have no amount to
    // fill in.
    const auto prize = Find<Node>(fmt::format("Result/Prize{}", static_cast<int>(result)));
    prize->SetActive(true);
    if (const int coins = WedgeOf(result).coins; coins > 0)
      prize->Find<Text>("Amount")->SetText(std::to_string(coins));
    Sequence()
        .Append(FadeTo(Find<Node>("ResultMask"), 1, kResultFade))
        .Join(FadeTo(Find<Node>("ResultLights"), 0.5f, kResultFade))
        .Join(FadeTo(resultContainer, 1, kResultFade))
        .Append(ScaleTo(resultContainer, 1.5f, 0.25f))
        .Append(ScaleTo(resultContainer, 1.f, 0.35f))
        .Append(ScaleTo(resultContainer, 1.2f, 0.25f))
        .Call([this] { Find<Particles>("Glint")->Play(); })
        .Unscaled()
        .Play(this);
  }

  void Claim() {
    // Set first, so that another tap finds neither ResultShown nor Turning and can't claim twice.
    state = State::Finished;
    if (result == LuckySpinResult::WatchAdToHint) {
      VideoController::TryLookVideo(VideoController::luckyspin);
      Track("watch_video");
      FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_adhint_claim");
      // The dialog stays open here, because OnLuckySpinClosed closes it and grants the hint.
      return;
    }
    Close();
    if (result != LuckySpinResult::UseHint) return AddDiamondsDialog::AddDiamonds(WedgeOf(result).coins);
    Reg::EventDispatcher.DispatchEvent(AppEventType::UseHintFree);
    FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_hint_claim");
  }

  void OnLuckySpinRewarded() { isRewarded = true; }

  void OnLuckySpinClosed() {
    Close();
    // The exchange clears the flag as it reads it, so one reward can't grant two hints.
    if (std::exchange(isRewarded, false) && result == LuckySpinResult::WatchAdToHint)
      Reg::EventDispatcher.DispatchEvent(AppEventType::UseHintFree);
  }

  void OnCloseClicked() {
    Reg::PlatformAPI->ReportEvent(kPanel, "close", "");
    Close();
    Track("close");
    FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_close");
  }

  Handle<Node> spinImage;
  Handle<Node> particleSystemImage;
  Handle<Button> spinButton;
  // Finished until Initialize runs, so that FixedUpdate leaves the wheel alone before its nodes
  // are found.
  State state = State::Finished;
  LuckySpinResult result = LuckySpinResult::DiamondPackA;
  float targetAngle = 0;
  bool isRewarded = false;
};
REGISTER_COMPONENT(LuckySpinDialog);

}  // namespace
}  // namespace brisvane
