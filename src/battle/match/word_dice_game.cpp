/*
 * Runs one word dice match as a scene, from the countdown until the player leaves. Initialize ties
 * the board to the top area and listens for WORDDICE_MATCHED, which it then raises itself when the
 * scene context brings players. OnMatched resets both parts and starts the countdown, and
 * StartMatch opens play at its end. Meanwhile FixedUpdate polls the network, and a loss closes the
 * match. The flags hasNetwork and isLeft stop a countdown still under way from opening a match
 * that is already closed.
 */
#include "battle/match/word_dice_game_scene_context.h"
#include "battle/match/word_dice_go_back_ope_dialog.h"
#include "battle/match/word_dice_top_display_area.h"
#include "commerce/rules/analytics.h"
#include "frame/audio/sound_helper.h"
#include "frame/config/test_helper.h"
#include "frame/helpers/engine_util.h"
#include "frame/time/timer.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_toasts.h"

namespace brisvane {
namespace {

constexpr float kOverlayAlpha = 0.7f;
constexpr float kCountDownDelay = 1.3f;
constexpr int kBeats = 3;
constexpr float kHalfBeat = 0.5f;
constexpr float kBeatScale = 2;
constexpr float kNetworkCheckInterval = 2;

// The battle's scene: one match.
class WordDiceGame final : public OpeIpadAdaptedControllerBaseOf<WordDiceGameSceneContext> {
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    wordDiceBoard = Find<WordDiceBoard>("Board");
    wordDiceTopDisplayArea = Find<WordDiceTopDisplayArea>("TopArea");
    wordDiceTopDisplayArea->Bind(wordDiceBoard);
    WordDiceSlover::Instance().ReadDicLetters();
    // Must come before the dispatch below, or this scene would miss its own event.
    OpeReg::EventDispatcher.AddEventListener(OpeEventName::WORDDICE_MATCHED, this, &WordDiceGame::OnMatched);
    SoundHelper::ChangeBackgroundMusic(SoundConstants::WordDice_Game_BGM, 1, true);
    FirebaseAnalyticsUtil::recordUserBehavior("worddice_start");
    if (sceneContext && !sceneContext->playerInfos.empty())
      OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::WORDDICE_MATCHED, sceneContext->playerInfos);
  }

  // The scene stays on screen while the cover closes: a match left then must not end, so it stops here.
  void Dispose() override {
    isLeft = true;
    if (wordDiceTopDisplayArea) wordDiceTopDisplayArea->CloseServer();
    WordDiceSlover::Instance().DropDictionary();
    OpeReg::EventDispatcher.RemoveEventListeners(this);
    SceneBaseControllerOf::Dispose();
  }

  // An open dialog is asked first; the leave dialog comes up only when none took the request and
  // no countdown is showing.
  void GoBack() override {
    if (!OpeDialogController::ProcessEscapeRequest() && !Find("CountDown")->IsActive())
      WordDiceGoBackOpeDialog::ShowDialog();
  }

  void OnMatched(const OpeAppListEvent<MatchPlayerInfo>& event) {
    Find("CountDown")->SetActive(true);
    Find("CountDown/Shade")->SetAlpha(kOverlayAlpha);
    wordDiceBoard->SetBoardLetters();
    wordDiceTopDisplayArea->Reset();
    // Seats are filled after Reset, which empties the list, and the total score is read after
    // SetBoardLetters has run.
    wordDiceTopDisplayArea->InitPlayerInfo(event.data, wordDiceBoard->dice.allScore);
    Timer::Schedule(
        kCountDownDelay, [this] { OnlineCountDown(); }, this);
    Find("EnterContainer")->SetActive(false);
    Find("GameContainer")->SetActive(true);
  }

  // Each beat takes 1 s: half for the number to land and half for rest. With three beats and the
  // 1.3 s delay before them, play opens 4.3 s after the match is made.
  void OnlineCountDown() {
    const Handle<Image> countDownImg = Find<Image>("CountDown/Number");
    const Tween beats = Sequence();
    for (int number = kBeats; number > 0; --number) {
      const auto show = [countDownImg, number] {
        countDownImg->SetPicture(fmt::format("Battle/Art/count_{}", number));
        countDownImg->SetNativeSize();
      };
      // Progress runs from 0 to 1, so the number fades in while it shrinks from double size: at
      // 0.5 it has alpha 0.5 and scale 1.5.
      const auto land = [countDownImg](float progress) {
        countDownImg->GetNode().SetAlpha(progress);
        countDownImg->GetNode().SetScale(std::lerp(kBeatScale, 1.f, progress));
      };
      beats.Call(show).Append(NumberTo(0, 1, kHalfBeat, land)).Interval(kHalfBeat);
    }
    beats.OnComplete([this] { StartMatch(); }).Play(this);
  }

  void StartMatch() {
    Find("CountDown")->SetActive(false);
    // The network may have gone during the count, or the player.
    if (hasNetwork || isLeft) return;
    wordDiceBoard->ShowStartAnim();
    wordDiceTopDisplayArea->OpenServer();
  }

  // Watches the network until the match ends or is left: stopping time after that would leave the result
  // unpaid, or freeze the cover of the way home over the error's button.
  void FixedUpdate() override {
    if (isLeft || !wordDiceTopDisplayArea || wordDiceTopDisplayArea->HasEnded() ||
        !TestHelper::ShouldShowNewWordDice())
      return;
    if (timeNetwork >= kNetworkCheckInterval) {
      if (!hasNetwork && !EngineUtil::CheckNetwork()) OnNetworkLost();
      timeNetwork = 0;
    }
    timeNetwork += Clock::kFixedStep;
  }

  // Runs at most once in a scene, since FixedUpdate tests the flag set here and nothing clears it
  // again.
  void OnNetworkLost() {
    hasNetwork = true;
    wordDiceTopDisplayArea->CloseServer();
    NetworkErrorOpeDialog::ShowDialog(true);
    Clock::SetTimeScale(0);
  }

  Handle<WordDiceBoard> wordDiceBoard;
  Handle<WordDiceTopDisplayArea> wordDiceTopDisplayArea;
  // Set once the loss of the network has been handled.
  bool hasNetwork = false;
  float timeNetwork = 0;
  // Set by Dispose; after that FixedUpdate and StartMatch leave the match alone.
  bool isLeft = false;
};

REGISTER_COMPONENT(WordDiceGame);

}  // namespace
}  // namespace brisvane
