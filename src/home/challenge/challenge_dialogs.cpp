// What follows a challenge level, and the day's last one.
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/challenge/challenge_win_dialog_context.h"
#include "home/notices/held_reward.h"
#include "home/notices/swell.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

// The coins of a challenge fly a moment after their dialog shows.
constexpr float kPayDelay = 0.5f;

// Books the coins before it asks for the delayed payment. The node must carry a HeldReward, since
// the handle is dereferenced straight away.
void OweAndPay(Node& node, int coins) {
  HeldReward& reward = *node.Get<HeldReward>();
  reward.Owe(coins);
  reward.PayLater(kPayDelay);
}

void OpenShop(const char* source) {
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext(source));
}

// Shows the stars and coins for one won challenge level. The coins are booked as the dialog opens
// and settled as it closes, so no button has to be tapped to earn them.
class ChallengeWinDialog final : public StoryIpadAdaptedOpeDialogBaseOf<ChallengeWinDialogContext> {
  static constexpr float kTitleDelay = 0.3f;

  DialogType GetDialogType() const override { return DialogType::ChallengeWinDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("ContinueButton", &ChallengeWinDialog::OnContinueClick);
    OnClick("ShopButton", &ChallengeWinDialog::OnShopClick);
    const int level = Context().CurrentLevel;
    // Without the upper bound, a level above kLevelsPerDay would fail the equality test in
    // ShowProgress and miss the crown.
    ShowProgress(std::clamp(level, 0, ChallengeGameData::kLevelsPerDay));
    Swell(Find("Crown"), 0).Play(this);
    Swell(Find("TitleImage"), kTitleDelay).Play(this);
    Swell(Find("TitleText"), kTitleDelay).Play(this);
    // Level 1 gives 4 coins, level 2 gives 6, and any other number gives 10. This reads the level
    // as it came, not the clamped one.
    const int coinNum = level == 1 ? 4 : level == 2 ? 6 : 10;
    Find<Text>("CoinText")->SetText(fmt::format("+{}", coinNum));
    OweAndPay(GetNode(), coinNum);
  }

  // Stars up to `progress` are filled: at 2, Star1 and Star2 are full and later ones empty. The
  // crown, red ribbon and clear title need the full count.
  void ShowProgress(int progress) {
    for (int level = 1; level <= ChallengeGameData::kLevelsPerDay; ++level) {
      Find<Image>(fmt::format("Star{}", level))
          ->SetPicture(level <= progress ? "Art/icons/star" : "Art/icons/star_empty");
    }
    const bool isDayDone = progress == ChallengeGameData::kLevelsPerDay;
    Find<Image>("Crown")->SetPicture(isDayDone ? "Art/icons/crown" : "Art/icons/trophy");
    Find<Image>("TitleImage")->SetPicture(isDayDone ? "Art/ui/ribbon_red" : "Art/ui/ribbon_blue");
    Find<Text>("TitleText")->SetText(isDayDone ? "CHALLENCE CLEAR!" : "WIN");
  }

  // Covers a close that comes before the delayed payment has run.
  void WillClose() override { GetNode().Get<HeldReward>()->Settle(); }

  void OnEscapeClose() override {
    DialogBaseOf::OnEscapeClose();
    SceneNavigator::GoHome(false, TransitionType::Blind);
  }

  // Unlike escape, this stays in the scene and leaves the next step to the listeners of
  // NextLevelClick.
  void OnContinueClick() {
    Close();
    Reg::EventDispatcher.DispatchEvent(AppEventType::NextLevelClick);
  }

  void OnShopClick() { OpenShop("ChallengeWin"); }
};

// Hands out the prize of the current challenge day. Claiming changes the stored values and the
// save follows in Initialize, so ClaimDayReward must run before it.
class ChallengeRewardDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::ChallengeRewardDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("HomeButton", &ChallengeRewardDialog::OnCloseClick);
    OnClick("ContinueButton", &ChallengeRewardDialog::OnContinueClick);
    OnClick("ShopButton", &ChallengeRewardDialog::OnShopClick);
    ClaimDayReward();
    // One save spends the day and the streak that the strip has counted, and owes both.
    CPlayerPrefs::Save();
  }

  void ClaimDayReward() {
    const int day = ChallengeGameData::CurrentDay;
    HeldReward& reward = *GetNode().Get<HeldReward>();
    // A debt still recorded for this day is taken over as it stands: its amount is shown and paid,
    // while no new debt and no claim mark are written.
    int coins = Debts::Owed(ChallengeGameData::DayDebt(day));
    if (coins > 0) {
      reward.Hold(ChallengeGameData::DayDebt(day));
    } else {
      // The last day's win has no next day to save: it is spent here.
      if (day < 1 || CPlayerPrefs::GetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY, 0) >= day) return;
      coins = ChallengeGameData::DayPrize(day);
      // The mark holds the highest day claimed here. With 5 stored, day 5 returns above without a
      // prize, while day 6 is paid and stored.
      CPlayerPrefs::SetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY, day);
      reward.OweUnsaved(coins);
    }
    // Both a held debt and a new prize arrive here. A day that was already claimed, or is below 1,
    // has returned, so its text stays untouched.
    reward.PayLater(kPayDelay);
    Find<Text>("DayReward")
        ->SetText(fmt::format("Today's prize: <color=amber_dark>+{}</color> coins", coins));
  }

  // The day's prize sits on the dialog's own node, while "Content" carries a HeldReward of its
  // own, so each needs settling.
  void WillClose() override {
    GetNode().Get<HeldReward>()->Settle();
    Find<HeldReward>("Content")->Settle();
  }

  void OnEscapeClose() override {
    DialogBase::OnEscapeClose();
    SceneNavigator::GoHome(false, TransitionType::Blind);
  }

  void OnCloseClick() {
    Close();
    SceneNavigator::GoHome(false, TransitionType::None);
  }

  void OnContinueClick() { SceneNavigator::GoGame(TransitionType::Blind); }

  void OnShopClick() { OpenShop("ChallengeReward"); }
};

REGISTER_COMPONENT(ChallengeWinDialog);
REGISTER_COMPONENT(ChallengeRewardDialog);

}  // namespace
}  // namespace brisvane
