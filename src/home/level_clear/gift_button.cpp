/*
 * Dresses the video button for the gift behind it and animates it. Dress sets the look, ShowReady
 * reveals the button with its video's state, and Beckon pulses it until Disable ends that.
 */
#include "home/level_clear/gift_button.h"

#include "frame/time/timer.h"
#include "home/level_clear/lucky_spin_button.h"
#include "home/notices/video_button.h"

namespace brisvane {
namespace {

constexpr float kSparkleDelay = 0.5f;
constexpr float kPulsePause = 0.5f;
constexpr float kBeatScale = 1.1f;
constexpr float kBeatTime = 0.2f;
constexpr float kBeatGap = 0.1f;

}  // namespace

REGISTER_COMPONENT(GiftButton);

// The coin text is filled for every gift but shown for coins only: DoubleCoins with 35 reads CLAIM
// and +35.
void GiftButton::Dress(GiftType gift, int coins) {
  const bool isBox = gift == GiftType::SpinReward_Box;
  const bool isWheel = gift == GiftType::SpinReward;
  Find<Text>("Reminder")->SetText(isBox ? "OPEN" : isWheel ? "SPIN" : "CLAIM");
  Find("Coins")->SetActive(!isBox && !isWheel);
  Find<Text>("CoinText")->SetText(fmt::format("+{}", coins));
  Find("Box")->SetActive(isBox);
  Find("LuckySpin")->SetActive(isWheel);
  Find<LuckySpinButton>("LuckySpin")->SetLoop(isBox || isWheel);
}

void GiftButton::ShowReady(bool isReady) {
  SetActive(true);
  Find<VideoButton>("WatchVideoButton")->ShowReady(isReady);
}

// A round takes 0.5 + 2 * (0.2 + 0.2 + 0.1) = 1.5 s. The old pulse is killed first, so that two
// never scale the button at once.
void GiftButton::Beckon() {
  watchVideo.Kill();
  watchVideo = Sequence().Interval(kPulsePause);
  for (int beat = 0; beat < 2; ++beat) {
    watchVideo.Append(ScaleTo(this, kBeatScale, kBeatTime))
        .Append(ScaleTo(this, 1, kBeatTime))
        .Interval(kBeatGap);
  }
  watchVideo.Loops(kForever).Play(this);
  Timer::Schedule(
      kSparkleDelay, [this] { Find("Sparkle")->SetActive(true); }, this);
}

void GiftButton::Disable() {
  watchVideo.Kill();
  // A pulse killed in mid-beat would leave the button enlarged.
  GetNode().SetScale(1);
  Find<Button>("WatchVideoButton")->SetInteractable(false);
}

}  // namespace brisvane
