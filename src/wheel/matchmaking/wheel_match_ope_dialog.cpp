/*
 * Runs the search for an opponent as a chain of steps that ends in the match scene. SetContext
 * fills in the player and sends the request; a usable answer waits out the search time, loads the
 * opponent's picture, stops the reel of faces and plays the payment into the pot, whose last call
 * starts the match. The timed steps after the answer take over `seq` one from another, so killing
 * it halts the chain, while the web callbacks check IsClosing for themselves.
 */
#include "wheel/matchmaking/wheel_match_ope_dialog.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "frame/animations/animator_manager.h"
#include "frame/audio/sound_helper.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/add_credits_action.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/web_image.h"
#include "wheel/dialogs/close_sound.h"
#include "wheel/dialogs/match_dialogs.h"
#include "wheel/match/wheel_game_controller_context.h"
#include "wheel/rules/wheel_api.h"

namespace brisvane::Wheel {

namespace {

constexpr float kBeat = 0.5f;
constexpr float kEnterDelay = 0.15f;
constexpr float kEnterTime = 1.1f;
constexpr float kEnterShift = 700;
constexpr float kSearchShift = 120;
constexpr float kSpinStart = 1.7f;
constexpr float kSearchTime = 3;
constexpr float kVersusRise = 100;
constexpr float kLeaveShift = 960;
constexpr float kLeaveTime = 0.8f;
constexpr float kFadeOutTime = 0.45f;
// From the moment the faces stop.
constexpr float kFeeTime = 0.9f;
constexpr float kPotTime = 1.9f;
// The purses count from 0.9 s to 3.3 s and the pot from 1.9 s to 4.3 s, so a longer count must
// still end before the sound at 5.1 s and the start at 5.4 s.
constexpr float kCountTime = 2.4f;
constexpr float kFullTime = 5.1f;
constexpr float kStartTime = 5.4f;

// Mirrors one distance for both sides: with restX at 400 the left side rests at -400 and the right
// at 400.
float Outwards(const Node& side) { return side.Name() == "Left" ? -1 : 1; }

// In whole coins, rounded down.
Tween CountText(Handle<Text> text, int from, int to) {
  return NumberTo(static_cast<float>(from), static_cast<float>(to), kCountTime,
                  [text](float coins) { text->SetNumber(static_cast<int64_t>(std::floor(coins))); });
}

}  // namespace

void WheelMatchOpeDialog::ShowDialog(bool isBackHome, std::string from) {
  OpeDialogController::ShowDialog("WheelMatchDialog",
                                  WheelMatchOpeDialogContext(isBackHome, std::move(from)));
}

void WheelMatchOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  sides = {Find("Left"), Find("Right")};
  // Must be read while the sides still stand where the layout put them, since every later slide is
  // measured from it.
  restX = sides[1]->Position().x;
  wheelMatchSpin = Find<WheelMatchSpin>("Faces");
  // Drawn once and kept, so that the label, the count and the coins handed to the match agree.
  robotCoins = WheelUserInfo::GetRandomCredits(needCoins);
  Find<Text>("Left/Purse/Label")->SetNumber(OpeReg::GameApi->Coins());
  Find<Text>("Right/Purse/Label")->SetNumber(robotCoins);
  if (const auto user = LoginHelper::GetLoginUserInfo()) {
    if (!user->Picture.empty()) Find<WebRawImage>("Left/Head")->SetWebSprite(user->Picture);
    Find<Text>("Left/Name")->SetText(StringUtil::Trim(user->Name));
    // The match gets the name as it came; only the label is trimmed. Without a login the name
    // stays unset.
    player.userName = user->Name;
  }
  Find<Text>("Right/Name")->SetText("Searching...");
  OnClick("CancelButton", &WheelMatchOpeDialog::OnClickCancel);
  LoadRobotoData();
}

void WheelMatchOpeDialog::ShowAnimInit() {
  // With restX at 400 the sides wait at -1100 and 1100.
  for (const auto& side : sides) side->SetX(Outwards(*side) * (restX + kEnterShift));
}

std::optional<Tween> WheelMatchOpeDialog::GetShowAnimation() {
  ShowAnimInit();
  const Tween dialogSeq = Sequence()
                              .Interval(kEnterDelay)
                              .Call([] { SoundHelper::PlaySound("wheel_match_enter"); })
                              .Append(ScaleTo(Find("Versus"), 1, kBeat).With(Ease::OutBack));
  // The sides stop 120 nearer the middle than their rest, at -280 and 280 for a restX of 400, and
  // PreloadStartAnimation moves them back out as the pot grows. They arrive at 1.25 s, before the
  // reel starts at 1.7 s.
  for (const auto& side : sides) {
    dialogSeq.Join(ScaleTo(side, 1, kBeat).With(Ease::OutBack))
        .Join(MoveXTo(side, Outwards(*side) * (restX - kSearchShift), kEnterTime)
                  .With(AnimatorManager::Instance->matchPlayerCurve));
  }
  return dialogSeq.InsertCall(kSpinStart, [this] { wheelMatchSpin->StartSpin(); });
}

std::optional<Tween> WheelMatchOpeDialog::GetHideAnimation() { return DialogHideAnim(); }

Tween WheelMatchOpeDialog::DialogHideAnim() {
  const Tween hideSeq = Sequence()
                            .Append(ScaleTo(Find("Pot"), 0, kLeaveTime).With(Ease::InBack))
                            .Join(ScaleTo(Find("Versus"), 0, kLeaveTime).With(Ease::InBack));
  for (const auto& side : sides)
    hideSeq.Join(MoveXTo(side, Outwards(*side) * (restX + kLeaveShift), kLeaveTime).With(Ease::InBack));
  return hideSeq.Append(FadeTo(this, 0, kFadeOutTime)).Unscaled();
}

void WheelMatchOpeDialog::Dispose() {
  // The steps use this dialog, so they are stopped before the base disposes of it.
  seq.Kill();
  OpeDialogBaseOf::Dispose();
}

void WheelMatchOpeDialog::LoadRobotoData() {
  ApiGetRobotoInfo api(this);
  api.OnSuccess = [this](const std::string& body) { OnApiSuccess(body); };
  api.OnError = [this](const std::string&, int) { OnApiError(); };
  api.Request(LoginHelper::GetLoginUserInfo());
}

void WheelMatchOpeDialog::OnApiSuccess(const std::string& body) {
  const Json data = Json::Parse(body).value_or(Json())["data"];
  // The answer can arrive after the player has cancelled, and must not set a closing dialog on its
  // way to a match.
  if (IsClosing() || !data.Has("userId")) return;
  const LoginUserInfo robotoInfo{.Id = data["userId"].AsString(),
                                 .Name = data["name"].AsString(),
                                 .Picture = data["profileUrl"].AsString()};
  // Counted from the answer, so a slow one lengthens the search.
  seq =
      Sequence().Interval(kSearchTime).OnComplete([this, robotoInfo] { DoMatchAnim(robotoInfo); }).Play(this);
}

void WheelMatchOpeDialog::OnApiError() {
  if (IsClosing()) return;
  MessageOpeDialog::ShowDialog("Match failed, please try again!");
  Leave();
}

void WheelMatchOpeDialog::DoMatchAnim(const LoginUserInfo& robotoInfo) {
  const auto robotoHead = Find<WebRawImage>("Right/Head");
  // Taken before the load, to stand in if the opponent's picture fails.
  const PictureRef defaultTexture = robotoHead->GetPicture();
  robotoHead->SetWebSprite(
      robotoInfo.Picture, Guard([this, robotoHead, defaultTexture, name = robotoInfo.Name](bool loaded) {
        if (!IsClosing())
          ShowOpponent(StringUtil::Trim(name), loaded ? robotoHead->GetPicture() : defaultTexture);
      }));
}

void WheelMatchOpeDialog::ShowOpponent(const std::string& name, PictureRef texture) {
  // Already less the fee: were that 1000 and the draw 5000, the robot would enter with 4000, which
  // is also where its label stops counting.
  robot = {name, texture, robotCoins - needCoins};
  Find<Text>("Right/Name")->SetText(name);
  Find("Right/Purse")->SetActive(true);
  // The reel halts in the last step of this tween, so the pot's steps begin while the flash is
  // still fading.
  seq = wheelMatchSpin->MatchFinish(Find<Button>("CancelButton"), texture)
            .OnComplete([this] { PreloadStartAnimation(); })
            .Play(this);
}

void WheelMatchOpeDialog::PreloadStartAnimation() {
  const Handle<Node> pot = Find("Pot");
  // Only the label counts down here; the balance itself is untouched until StartMatch.
  const int coins = OpeReg::GameApi->Coins();
  seq = Sequence()
            .Append(ScaleTo(pot, 1, kBeat).With(Ease::OutBack))
            .Join(FadeTo(pot, 1, 0.3f))
            .Join(MoveBy(Find("Versus"), {0, kVersusRise}, kBeat));
  for (const auto& side : sides) seq.Join(MoveXTo(side, Outwards(*side) * restX, kBeat));
  // These times run from the start of the sequence, not from the end of the steps above, which
  // lets the counts overlap.
  seq.InsertCall(kFeeTime, [this] { PlayCollectAnim(); })
      .Insert(kFeeTime, CountText(Find<Text>("Left/Purse/Label"), coins, std::max(coins - needCoins, 0)))
      .Insert(kFeeTime, CountText(Find<Text>("Right/Purse/Label"), robotCoins, robot.coins))
      .Insert(kPotTime, CountText(Find<Text>("Pot/Amount"), 0, kPot))
      .InsertCall(kFullTime, [] { SoundHelper::PlaySound("wheel_match_collect_finish"); })
      .InsertCall(kStartTime, [this] { StartMatch(); })
      .Play(this);
}

void WheelMatchOpeDialog::PlayCollectAnim() {
  SoundHelper::PlaySound("wheel_collect_star");
  AddCreditsAction::AddCredits(Find("Pot")->WorldPosition(), Find("Left/Purse/Icon")->WorldPosition(),
                               Find("Right/Purse/Icon")->WorldPosition(), false);
}

void WheelMatchOpeDialog::StartMatch() {
  // The navigator would refuse, and the fee would buy nothing.
  if (SceneNavigator::IsInTransition) return;
  SceneNavigator::GoWheelGame(std::make_shared<WheelGameControllerContext>(selfContext->from, player, robot));
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_startGame");
  // Takes at most what the player has: 300 coins against a fee of 1000 leave 0, as the label
  // showed.
  OpeReg::GameApi->AddCoins(-std::min(OpeReg::GameApi->Coins(), needCoins));
}

void WheelMatchOpeDialog::OnClickCancel() {
  Leave();
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_cancelMatch");
}

void WheelMatchOpeDialog::Leave() {
  // Stops whichever step is pending, StartMatch included, so that a cancelled search costs
  // nothing.
  seq.Kill();
  if (selfContext->IsBackHome) OpeReg::GameApi->GoHome("");
  CloseWithSound(*this);
}

REGISTER_COMPONENT(WheelMatchOpeDialog);

}  // namespace brisvane::Wheel
