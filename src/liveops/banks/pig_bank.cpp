/*
 * Shows the piggy bank's entry on screen, with its savings, picture and full flag. Created and
 * each PIGGYBANK_UPDATED event refresh it through OnBankUpdate, which also stores the count that
 * later animations start from. Show slides the widget in and lets AddCoins fly coins to the pig,
 * and UpgradePig swaps the picture behind a fade. Those two share one sequence, so starting either
 * ends the other, while the coins, the pop and the light sweep each run on their own.
 */
#include "liveops/banks/pig_bank.h"

#include "commerce/rules/analytics.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/helpers/flight_paths.h"
#include "liveops/banks/bank_dialogs.h"
#include "liveops/banks/rotate_animate.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {
namespace {

using Manager = OperationEventManager;

constexpr float kSlideTime = 0.4f;
constexpr float kCoinsStartAt = 0.1f;
constexpr int kFlyingCoins = 10;
constexpr float kCoinGap = 0.2f;
constexpr float kCoinShowsAfter = 0.4f;
constexpr float kFlightTime = 1;
constexpr float kCountTime = 0.8f;
constexpr float kPigScale = 1.4f;
constexpr float kPoppedPigScale = 1.6f;
constexpr float kPopTime = 0.2f;
constexpr float kSweepPause = 2;
constexpr float kSweepLength = 300;
constexpr float kSweepTime = 0.8f;
constexpr float kUpgradeStepTime = 0.6f;
constexpr float kUpgradeOvershoot = 1.2f;
constexpr float kUpgradeSettleTime = 0.2f;

}  // namespace

void PigBank::Created() {
  pig = Find<Image>("Pig");
  light = Find("Light");
  coinContainer = Find("CoinContainer");
  // Read before anything moves the widget: its resting place is its starting x mirrored, so one
  // laid out at -80 comes to rest at 80.
  shownX = -GetNode().Position().x;
  lightStartX = light->Position().x;
  Find<Button>("")->clicked.Add(this, &PigBank::OnClicked);
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::PIGGYBANK_UPDATED, this, &PigBank::OnBankUpdate);
  // The listener only hears later changes, so the first view is filled by hand.
  OnBankUpdate();
  CacheManager::PreloadOpeDialogTemplate(BankDialogName(Bank::Piggy));
}

void PigBank::OnBankUpdate() {
  originCoins = Manager::GetBankCoins();
  ShowSavings(originCoins);
  Find("Savings")->SetActive(!Manager::IsBankFull());
  Find("FullFlag")->SetActive(Manager::IsBankFull());
  SetPigImage();
}

void PigBank::OnClicked() {
  PigBankOpeDialog::ShowDialog();
  FirebaseAnalyticsUtil::recordUserBehavior("pig_entry_clk", std::to_string(Manager::GetBankCoins()));
}

void PigBank::SetPigImage() {
  pig->SetPicture(Manager::GetPigBankEntrySpritePath());
  pig->SetNativeSize();
}

void PigBank::ShowSavings(int savings) {
  // The number gives way to "Full" as soon as it reaches the maximum, also while it is still
  // counting up.
  Find<Text>("BankCount")->SetText(savings >= Manager::BANK_MAX_COINS ? "Full" : std::to_string(savings));
}

// The coins set off 0.1 seconds into the 0.4 second slide. The light starts when the slide ends
// and does not wait for the coins, which run on a sequence of their own.
void PigBank::Show(Vec2 startPos, int bankCoins, Action onComplete) {
  SetActive(true);
  willAddCoins = bankCoins;
  sequence.Kill();
  sequence = Sequence()
                 .Append(MoveXTo(this, shownX, kSlideTime).With(Ease::OutBack))
                 .Join(FadeTo(this, 1, kSlideTime));
  if (!Manager::IsBankFull())
    sequence.InsertCall(kCoinsStartAt, [=, this] { AddCoins(startPos, onComplete); });
  sequence.OnComplete([this] { DoSweepLightAnim(); }).Play(this);
}

void PigBank::AddCoins(Vec2 startPos, Action onComplete) {
  // The widget is still sliding, so aim at where the pig will stand.
  const Vec2 slideLeft{(shownX - GetNode().Position().x) / kUnitsPerWorldUnit, 0};
  const auto path = GetMovePath::GetCoinsMovePath(startPos, pig->GetNode().WorldPosition() + slideLeft,
                                                  ParticleMoveType::RightUp);
  coinContainer->DestroyChildren();
  // The old sequence still has calls for coins that were just destroyed, so it has to end with
  // them.
  coinSequence.Kill();
  coinSequence =
      Sequence().InsertCall(kFlightTime, [] { SoundHelper::PlaySound(SoundConstants::PIG_ADD_COIN); });

  for (int index = 0; index < kFlyingCoins; ++index) {
    const Handle<Node> coin = Instantiate("Evt/SpinningCoin", coinContainer);
    const float leavesAt = kCoinGap * static_cast<float>(index);
    coin->SetWorldPosition(startPos);
    coin->SetAlpha(0);
    // The coins hang below the sliding widget and are carried along while they wait, so each is
    // put back at the start when its turn comes.
    coinSequence.InsertCall(leavesAt, [coin, startPos] { coin->SetWorldPosition(startPos); })
        .Insert(leavesAt, FollowPath(coin, path, kFlightTime, PathShape::Spline))
        .InsertCall(leavesAt + kCoinShowsAfter, [coin] { coin->SetAlpha(1); })
        .InsertCall(leavesAt + kFlightTime, [this, coin] {
          coin->Destroy();
          PopPig();
        });
  }
  // With 95 saved, 10 coming and a maximum of 100, the count ends at 100. It starts when the first
  // coin lands and takes 0.8 seconds.
  const int total = std::min(originCoins + willAddCoins, Manager::BANK_MAX_COINS);
  coinSequence
      .Insert(kFlightTime,
              CountTo(originCoins, total, kCountTime, [this](int savings) { ShowSavings(savings); }))
      .OnComplete(std::move(onComplete))
      .Play(this);
}

void PigBank::PopPig() {
  // Coins land 0.2 seconds apart but a pop takes 0.4, so the running one is cut short and the pig
  // swells again from its current size.
  pop.Kill();
  pop = Sequence()
            .Append(ScaleTo(pig, kPoppedPigScale, kPopTime))
            .Append(ScaleTo(pig, kPigScale, kPopTime))
            .Play(this);
}

void PigBank::DoSweepLightAnim() {
  lightSeq.Kill();
  // A sweep that was cut off may have left the light part of the way, and the sweep's end is
  // measured from the start position.
  light->SetX(lightStartX);
  lightSeq = Sequence()
                 .Interval(kSweepPause)
                 .Append(MoveXTo(light, lightStartX + kSweepLength, kSweepTime))
                 .Loops(kForever)
                 .Play(this);
}

void PigBank::UpgradePig() {
  if (!Manager::ShouldUpgradeBank()) return;
  const Handle<RotateAnimate> lightRotateAnim = Find<RotateAnimate>("Rays");
  sequence.Kill();
  sequence = Sequence()
                 .Append(FadeTo(this, 0, kUpgradeStepTime))
                 .Call([lightRotateAnim] {
                   // The widget has faded to nothing by now, so the rays vanish unseen.
                   lightRotateAnim->SetActive(false);
                   lightRotateAnim->Stop();
                 })
                 .Append(ScaleTo(this, 0, kUpgradeStepTime))
                 .Call([this] { SetPigImage(); })
                 .Append(FadeTo(this, 1, kUpgradeStepTime))
                 .Join(ScaleTo(this, kUpgradeOvershoot, kUpgradeStepTime))
                 .Append(ScaleTo(this, 1, kUpgradeSettleTime))
                 .Play(this);
  // Runs at once, while the picture is only asked for 1.2 seconds into the animation, when the pig
  // is scaled to nothing. The upgrade therefore stands even if the animation is cut short.
  Manager::UpgradeBankLevel();
}

REGISTER_COMPONENT(PigBank);

}  // namespace brisvane
