/*
 * Shows a seven-day calendar and gives today's gift, coins or bombs. ShowLandRewardDialog picks
 * the day and opens the dialog, which stores the showing time at once. A claim then moves the
 * stored cycle on, credits the gift and tells listeners that progress changed. Coins close the
 * dialog straight away, while bombs first play an opening animation that closes it.
 */
#include "home/rewards/landing_reward_dialog.h"

#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/rules/landing_reward_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr int kLastDay = 7;
constexpr int kBigCoinsDay = 6;
constexpr float kGiftOpensAt = 0.9f;
// Counted from the start of the sequence, so the bombs stay in view for 1.6 seconds.
constexpr float kGiftClosesAt = 2.5f;
constexpr float kLightTurnSeconds = 3.6f;
constexpr float kBombSize = 260;

const char* GiftPicture(int day) { return day == kLastDay ? "Art/icons/chest" : "Art/icons/gift"; }

// One of the calendar's first six days.
class LandingRewardItem final : public Component {
 public:
  void Init(const LandingRewardInfo& info, int landingCount) {
    // On day 3, days 1 and 2 are received, 3 is today, and 4 to 6 keep the template's picture.
    const bool isReceived = info.Index < landingCount;
    const bool isToday = info.Index == landingCount;
    const bool isBomb = info.ItemType == LandingRewardType::Bomb;
    Find<Text>("Caption")->SetText(fmt::format("DAY {}", info.Index));
    Find<Text>("Amount")->SetText(std::to_string(info.Count));
    Find<Node>("Amount")->SetActive(!isReceived && !isBomb);
    const char* coins = info.Index == kBigCoinsDay ? "Art/icons/coins_3" : "Art/icons/coins_2";
    Find<Image>("Icon")->SetPicture(isBomb ? GiftPicture(info.Index) : coins);
    if (isBomb) Find<Node>("Icon")->SetPosition({0, -20});
    Find<Node>("Icon")->SetAlpha(isReceived ? 0.4f : 1);
    Find<Node>("Done")->SetActive(isReceived);
    Find<Node>("Light")->SetActive(isToday);
    if (isToday || isReceived)
      Find<Image>("")->SetPicture(isToday ? "Art/ui/card_amber" : "Art/ui/card_green");
  }
};
REGISTER_COMPONENT(LandingRewardItem);

// The seven-day calendar. Both buttons and the back key claim today's gift.
class LandingRewardDialog final : public StoryIpadAdaptedOpeDialogBaseOf<LandingRewardDialogContext> {
  DialogType GetDialogType() const override { return DialogType::LandingRewardDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    // The claim is dated with the time the dialog was opened for, not the time of the tap, so a
    // claim after midnight still counts for the day shown.
    currentDateTime = Context().CurrentTime;
    const auto infos = LandingRewardManager::GetAllLandingRewardInfos();
    // Days count from 1 and the list from 0. `at` throws for a day outside the list.
    info = infos.at(Context().LandingCount - 1);
    for (int day = 1; day < kLastDay; ++day)
      Find<LandingRewardItem>(fmt::format("Day{}", day))->Init(infos[day - 1], info.Index);
    if (info.Index == kLastDay) Find<Image>("Day7")->SetPicture("Art/ui/card_amber");
    OnClick("CloseButton", &LandingRewardDialog::OnReceiveClicked);
    OnClick("ReceiveButton", &LandingRewardDialog::OnReceiveClicked);
    // Stored on showing, not on claiming, so a dialog left unclaimed isn't offered again the same
    // day.
    CPlayerPrefs::SetDateTime(PrefKeys::LANDING_SHOW_DATE_TIME, DateTime::Now());
    CPlayerPrefs::Save();
    Report("show");
  }

  void OnEscapeClose() override { OnReceiveClicked(); }
  // Stops the animation, so that its later calls can't reach a closing dialog.
  void WillClose() override { bombTweener.Kill(); }

  void OnReceiveClicked() {
    // Two buttons and the back key lead here, and the dialog stays up during the bomb animation,
    // so a second tap must not credit again.
    if (std::exchange(isClaimed, true)) return;
    // The credit's own save holds the cycle's step too, so that a kill keeps both or neither.
    AdvanceCycle();
    if (info.ItemType == LandingRewardType::Coin) {
      AddDiamondsDialog::AddDiamonds(info.Count);
      Close();
    } else {
      CurrencyManager::AddFreeBomb(info.Count);
      PlayBombAnimation();
    }
    CPlayerPrefs::Save();
    // Sent after the stored values have changed, because listeners such as SignInReward read them
    // back.
    Reg::EventDispatcher.DispatchEvent(AppEventType::ChangeSignInProgress);
    Report("reward");
  }

  void AdvanceCycle() const {
    // Finishing day 7 counts one more cycle, so the total of sign-ins keeps growing when the day
    // goes back to 1.
    if (info.Index == kLastDay) {
      CPlayerPrefs::SetInt(PrefKeys::LANDING_ENTITY_REWARD_COUNT,
                           CPlayerPrefs::GetInt(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 1) + 1);
    }
    // Gives the next day to claim: 3 becomes 4, and 7 wraps round to 1.
    CPlayerPrefs::SetInt(PrefKeys::LANDING_REWARD_COUNT, info.Index % kLastDay + 1);
    CPlayerPrefs::SetDateTime(PrefKeys::LANDING_REWARD_DATE_TIME, currentDateTime);
    CPlayerPrefs::SetBool(PrefKeys::IS_CLICK_LANDING_DROP_BUTTON, false);
  }

  void PlayBombAnimation() {
    const auto gift = Find<Node>("Opening/Gift");
    Find<Image>("Opening/Gift")->SetPicture(GiftPicture(info.Index));
    Find<Node>("Opening")->SetActive(true);
    panel->SetActive(false);
    bombTweener = Sequence()
                      .Append(ShakePosition(gift, 2, kGiftOpensAt))
                      .Join(ShakeRotation(gift, 11, kGiftOpensAt))
                      .Call([this] { ShowBombs(); })
                      .InsertCall(kGiftClosesAt, [this] { Close(); })
                      .Play(this);
  }

  void ShowBombs() {
    const auto gift = Find<Node>("Opening/Gift");
    Find<Image>("Opening/Gift")->SetPicture("Art/icons/bomb");
    // Undoes any tilt left by the shaking before the picture takes its bomb size.
    gift->SetRotation(0);
    gift->SetSize({kBombSize, kBombSize});
    Find<Text>("Opening/Count")->SetText(fmt::format("+ {}", info.Count));
    RotateBy(Find<Node>("Opening/Light"), -360, kLightTurnSeconds).With(Ease::Linear).Play(this);
  }

  void Report(const std::string& action) const {
    Reg::PlatformAPI->ReportRealTimeEvent("sign_in", action, std::to_string(info.Index));
    FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("sign_in_{}_{}", action, info.Index));
  }

  DateTime currentDateTime;
  LandingRewardInfo info;
  Tween bombTweener;
  bool isClaimed = false;
};
REGISTER_COMPONENT(LandingRewardDialog);

}  // namespace

void ShowLandRewardDialog() {
  const DateTime now = DateTime::Now();
  const DateTime lastShown = CPlayerPrefs::GetDateTime(PrefKeys::LANDING_SHOW_DATE_TIME, DateTime());
  if (GameData::TimeSpace(now, lastShown) < 1) return;
  const int day = GameData::GetLandCount(now, lastShown);
  // A count outside 1 to 7 starts the cycle again: 0 or 8 opens day 1.
  DialogManager::ShowDialog(DialogType::LandingRewardDialog,
                            LandingRewardDialogContext(now, day >= 1 && day <= kLastDay ? day : 1));
}

}  // namespace brisvane
