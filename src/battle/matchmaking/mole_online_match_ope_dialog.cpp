/*
 * Finds opponents, seats everyone and opens the game. SetContext gathers the seats and goes on to
 * RequestOpponents, by way of SignUp if nobody is logged in. Each seat's picture then settles
 * through FillSeat, and the last one starts OnMatched, whose animation ends in OnMatchAnimFinish.
 * The lists matchItems, matchItemPos and matchPlayerInfos share the seat as index, with the player
 * at 0. Once isLeaving is set, a late failure, cancel or match has no effect.
 */
#include "battle/matchmaking/mole_online_match_ope_dialog.h"

#include "battle/match/word_dice_game_scene_context.h"
#include "battle/rules/operation_event_task.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/net/api_calls.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/time/timer.h"
#include "home/notices/tip_controller.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/auto_guest_login.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

namespace {

constexpr float kSignUpPatience = 4;
constexpr float kDotTime = 0.5f;
constexpr float kWaitingSpread = 0.85f;
constexpr float kSpreadTime = 0.5f;
constexpr float kCancelFadeTime = 0.5f;
constexpr float kSeatTime = 0.15f;
constexpr float kVersusFadeTime = 0.2f;
constexpr float kVersusTime = 1;
// As low as the elastic swing goes: the badge swings no higher than its own jump.
constexpr float kVersusOvershoot = -3;
constexpr float kVersusPause = 1;

}  // namespace

REGISTER_COMPONENT(MoleOnlineMatchOpeDialog);

bool CheckCoinsToBattle(const char* from) {
  if (OpeReg::GameApi->Coins() >= kCoinsToBattle) return true;
  DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext(from), DialogShowOption::STACK);
  return false;
}

void GoHomeFromBattle(PlayMode mode) {
  OpeReg::GameApi->GoHome(mode == PlayMode::WordDice ? "WordDice" : "");
}

void MoleOnlineMatchOpeDialog::ShowDialog(bool isBackHome, PlayMode mode) {
  OpeDialogController::ShowDialog("MoleOnlineMatchDialog", MoleOnlineMatchOpeDialogContext(isBackHome, mode));
}

void MoleOnlineMatchOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  if (selfContext->PlayMode == PlayMode::WordDice)
    SoundHelper::ChangeBackgroundMusic(SoundConstants::WordDice_Game_BGM, 1, true);
  OnClick("CancelButton", &MoleOnlineMatchOpeDialog::OnClickCancel);
  AnimateSearchText();
  for (MatchItem* item : GetNode().AllBelow<MatchItem>()) {
    matchItems.emplace_back(item);
    // The place must be noted before the seat is put at the origin. A seat at (200, 100) spreads
    // to (170, 85) while waiting, 0.85 of the way, and reaches its full place in OnMatched.
    matchItemPos.push_back(item->GetNode().Position());
    item->GetNode().SetPosition({0, 0});
  }
  if (LoginHelper::IsLoggedIn()) {
    RequestOpponents();
  } else {
    SignUp();
  }
  FirebaseAnalyticsUtil::recordUserBehavior(ModeEventName(selfContext->PlayMode, "click"));
}

std::optional<Tween> MoleOnlineMatchOpeDialog::GetShowAnimation() {
  const Tween spread = Sequence();
  for (size_t seat = 0; seat < matchItems.size(); ++seat) {
    spread.Insert(0, MoveTo(matchItems[seat], matchItemPos[seat] * kWaitingSpread, kSpreadTime));
    // The player's own seat has nobody to wait for, so it skips the fade-in and the moving dots.
    if (seat > 0) matchItems[seat]->Show();
  }
  return spread;
}

void MoleOnlineMatchOpeDialog::AnimateSearchText() {
  searching = Sequence();
  for (const char* text : {"Matching.", "Matching..", "Matching..."})
    searching.Call([this, text] { Find<Text>("SearchText")->SetText(text); }).Interval(kDotTime);
  searching.Loops(kForever).Play(this);
}

void MoleOnlineMatchOpeDialog::SignUp() {
  // Sign-up has three possible ends: success, failure and the four-second timer. They share one
  // flag, so only the first counts; a login that succeeds after the timer has fired starts no
  // search.
  const auto firstOnly = [this](void (MoleOnlineMatchOpeDialog::*outcome)()) -> Action {
    return Guard([this, outcome] {
      if (!std::exchange(guestLoginCallBacked, true)) (this->*outcome)();
    });
  };
  AutoGuestLogin(nullptr, this, firstOnly(&MoleOnlineMatchOpeDialog::RequestOpponents),
                 firstOnly(&MoleOnlineMatchOpeDialog::Fail))
      .Login();
  Timer::Schedule(kSignUpPatience, firstOnly(&MoleOnlineMatchOpeDialog::Fail), this);
}

void MoleOnlineMatchOpeDialog::RequestOpponents() {
  const std::optional<LoginUserInfo> user = LoginHelper::GetLoginUserInfo();
  if (!user || matchItems.empty()) return Fail();
  matchPlayerInfos = {{true, user->Name, user->Picture}};
  // The player's picture can settle before the server answers. The list then holds one entry,
  // fewer than a full set of seats, so FillSeat does not take the match as complete.
  FillSeat(0);
  ApiRandomUser api(this);
  api.OnSuccess = [this](const std::string& reply) { OnOpponents(reply); };
  api.OnError = [this](const std::string&, int) { Fail(); };
  api.Request(kBattleSeats - 1);
}

void MoleOnlineMatchOpeDialog::OnOpponents(const std::string& reply) {
  std::ranges::copy(MatchPlayerInfo::ParseOpponents(reply), std::back_inserter(matchPlayerInfos));
  // Too few opponents end the search, while surplus ones are cut off, so list and seats have the
  // same length before the rivals' pictures are asked for.
  if (matchPlayerInfos.size() < matchItems.size()) return Fail();
  matchPlayerInfos.resize(matchItems.size());
  for (size_t seat = 1; seat < matchItems.size(); ++seat) FillSeat(seat);
}

void MoleOnlineMatchOpeDialog::FillSeat(size_t seat) {
  matchItems[seat]->SetupHead(
      matchPlayerInfos[seat], Guard([this, seat](bool shown) {
        // 0 means still waiting, 1 shown and -1 failed. A failed picture counts as settled too, so
        // it does not hold up the match; that rival's name appears in OnMatched.
        matchPlayerInfos[seat].isReadyState = shown ? 1 : -1;
        if (seat == 0) matchItems[seat]->ReadyPlay();
        const bool allSettled = std::ranges::count(matchPlayerInfos, 0, &MatchPlayerInfo::isReadyState) == 0;
        if (allSettled && matchPlayerInfos.size() == matchItems.size() && !isLeaving) OnMatched();
      }));
}

void MoleOnlineMatchOpeDialog::OnMatched() {
  searching.Kill();
  StopRoutines();
  Find("SearchText")->SetActive(false);
  FadeTo(Find("CancelButton"), 0, kCancelFadeTime).Play(this);
  versus = Sequence();
  for (size_t seat = 0; seat < matchItems.size(); ++seat) {
    matchItems[seat]->ReadyPlay();
    // A quick answer finds the seats still spreading.
    KillTweens(matchItems[seat]);
    // The fade-in may just have been cut short, so full alpha is set by hand.
    matchItems[seat]->GetNode().SetAlpha(1);
    versus.Insert(0, MoveTo(matchItems[seat], matchItemPos[seat], kSeatTime));
  }
  for (const char* letter : {"V", "S"})
    versus.Insert(0, FadeTo(Find(letter), 1, kVersusFadeTime))
        .Insert(0, MoveTo(Find(letter), {0, 0}, kVersusTime).With(Ease::OutElastic, kVersusOvershoot));
  // The letters take 1 s and the pause another, so the game opens 2 s after the match is made. A
  // cancel is still accepted in that time.
  versus.Interval(kVersusPause).OnComplete([this] { OnMatchAnimFinish(); }).Play(this);
}

void MoleOnlineMatchOpeDialog::OnMatchAnimFinish() {
  if (selfContext->PlayMode != PlayMode::WordDice) return;
  // From here on a cancel or a late error can no longer pull the dialog away during the scene
  // change.
  isLeaving = true;
  SceneNavigator::GoWordDiceGame(std::make_shared<WordDiceGameSceneContext>(matchPlayerInfos),
                                 TransitionType::Blind);
}

void MoleOnlineMatchOpeDialog::Fail() {
  // A request can still fail after the player has cancelled, and that calls for no message.
  if (isLeaving) return;
  if (TipController::instance) TipController::instance->ShowTip("Match failed, please try again!");
  ExitMatch();
}

void MoleOnlineMatchOpeDialog::OnClickCancel() {
  if (isLeaving) return;
  ExitMatch();
  FirebaseAnalyticsUtil::recordUserBehavior(ModeEventName(selfContext->PlayMode, "cancelMatch"));
}

void MoleOnlineMatchOpeDialog::ExitMatch() {
  isLeaving = true;
  // A cancel may come during the versus animation, whose completion would otherwise open the game
  // after all.
  versus.Kill();
  if (selfContext->IsBackHome) {
    GoHomeFromBattle(selfContext->PlayMode);
  } else {
    Close();
  }
}

void MoleOnlineMatchOpeDialog::Dispose() {
  if (selfContext && selfContext->PlayMode == PlayMode::WordDice && selfContext->IsBackHome)
    SoundHelper::ChangeBackgroundMusic("WordBGM", 1, true);
  OpeDialogBaseOf::Dispose();
}

}  // namespace brisvane
