/*
 * Runs one letter tile: it draws the tile from the state in its LetterInfo, blows it up once that
 * state is grey, and turns taps, drags and swap requests into events. Callers change the state
 * first and then call UpdateUI, which picks the look. The explosion also triggers the reward mark
 * on the tile.
 */
#include "story/tiles/letter_box.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/test_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/button_sounds.h"
#include "frame/reg.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/game_data.h"
#include "story/tiles/explosions.h"
#include "story/tiles/letter_box_mark.h"

namespace brisvane {

REGISTER_COMPONENT(LetterBox);

namespace {

// These index the configured "looks", so their order must match the settings. The first two also
// index a stone's pair of backgrounds.
enum TileLook { kNormalLook, kGreyLook, kBlueLook, kYellowLook };

constexpr float kSwellScale = 1.1f;
constexpr float kSwellTime = 0.1f;
constexpr float kShrinkTime = 0.5f;

}  // namespace

void LetterBox::Configure(const Json& settings) {
  LetterFace::Configure(settings);
  for (const Json& stone : settings["stones"].Items())
    letterBgSpritesKinds.push_back(
        {{ButtonStateSprites::Read(stone.At(0)), ButtonStateSprites::Read(stone.At(1))}});
}

void LetterBox::Created() {
  LetterFace::Created();
  body = Find("Body");
  bombFlag = Find("BombFlag");
  // Its press effect sounds the press.
  clickButton = Quiet(Find<Button>(""));
  clickButton->clicked.Add(this, &LetterBox::OnClicked);
  rotateAnim = Find<Animator>("Body");
  rotateAnim->finished.Add(this, [this](auto&&...) { OnRotateAnimComplete(); });
}

void LetterBox::Initialize(bool isChallenge) {
  challengeMode = isChallenge;
  clickable = true;
}

void LetterBox::TransInit(Vec2 anchoredPosition, Node& parent) {
  GetNode().SetPosition(anchoredPosition);
  GetNode().SetParent(parent);
}

// Redraws at once, so Initialize must have set the mode before. Handing over a grey letter starts
// the explosion.
void LetterBox::SetLetter(LetterRef info) {
  letterInfo = std::move(info);
  ShowLetter(letterInfo->Letter);
  UpdateUI(false);
}

void LetterBox::ShowLetter(char letter) {
  // '*' has no letter picture; the alphabet lookup would clamp it to 'A'.
  letter == '*' ? Find<Image>("Letter")->SetPicture("Art/icons/bomb") : LetterFace::ShowLetter(letter);
}

void LetterBox::UpdateUI(bool isClickBomb) {
  const ColorState state = letterInfo->state;
  if (state == ColorState::GRAY) {
    ShowLook(kGreyLook);
    if (isClickBomb && !challengeMode) ShowBombFlag();
    BombAnim();
  } else if (challengeMode) {
    UpdateUIChallenge();
  } else {
    const bool isMarked = state == ColorState::BLUE || state == ColorState::YELLOW;
    // Outside challenge mode blue and yellow look the same, and they show only in test group B;
    // otherwise a marked tile keeps its normal look.
    ShowLook(isMarked && TestStrategy::IsGamePlay(TestingMode::B) ? kBlueLook : kNormalLook);
  }
}

void LetterBox::UpdateUIChallenge() {
  const ColorState state = letterInfo->state;
  ShowLook(state == ColorState::YELLOW ? kYellowLook : state == ColorState::BLUE ? kBlueLook : kNormalLook);
}

// Only the body shrinks, so that the explosion keeps its size.
void LetterBox::BombAnim(float waifTime) {
  if (IsBlownUp()) return;
  // With the default delay the blast comes at 0.3 s, 0.2 s into the shrinking, and the body is
  // switched off at 0.6 s. IsBlownUp turns true only then.
  Sequence()
      .Append(ScaleTo(body, kSwellScale, kSwellTime))
      .Append(ScaleTo(body, 0.f, kShrinkTime))
      .InsertCall(waifTime, [this] { Explode(); })
      .OnComplete([this] {
        body->SetActive(false);
        GetNode().SetIgnoresTaps(true);
      })
      .Play(this);
}

void LetterBox::Explode() {
  Find<BombExplosion>("Explosion")->PlayExplosionParticle();
  // The mark clears its own active flag when it pays, so a repeated blast pays nothing more.
  if (!challengeMode && TestStrategy::IsGamePlay(TestingMode::D))
    Find<LetterBoxMark>("Mark")->ParentClickCallBack();
}

void LetterBox::OnClicked() {
  if (!clickable) return;
  // Once the bomb flag is up, a tap blows the tile up instead of typing its letter.
  if (!bombFlag->IsActive()) return OnCellClicked();
  BombAnim();
  FirebaseAnalyticsUtil::recordUserBehavior("Play_bomb_word");
}

void LetterBox::OnCellClicked() {
  // Read before the event goes out, so the guide checks use the level the tap belonged to even if
  // a listener moves on.
  const int level = GameData::CurrentLevel;
  Reg::EventDispatcher.DispatchEvent(AppEventType::ClickLetter, letterInfo);
  if ((challengeMode && ChallengeGameData::ShouldShowGuide()) ||
      UserStrategy::IsGuideInOperationZone(level)) {
    Reg::EventDispatcher.DispatchEvent(AppEventType::MoveNextGuideLetter, 0);
  } else if (UserStrategy::IsGuideInHowPlay(level)) {
    Reg::EventDispatcher.DispatchEvent(AppEventType::MoveNextGuideLetter, 1);
  }
}

void LetterBox::OnCellDragged(int slot) {
  Reg::EventDispatcher.DispatchEvent(AppEventType::DragLetter, letterInfo, slot);
}

// Only asks for the swap; neither tile changes here.
void LetterBox::RequestSwap(const LetterBox& to) {
  Reg::EventDispatcher.DispatchEvent(AppEventType::SwapLetters, letterInfo, to.letterInfo);
}

void LetterBox::PlayRotateAnim() {
  // The animator is switched off when a turn finishes, so it has to be enabled again before each
  // Play.
  rotateAnim->SetEnabled(true);
  rotateAnim->Play("LetterRotate");
}

void LetterBox::SetUseless() {
  // at() throws if the settings list fewer stones than BgKinds asks for. Only the background
  // changes; ink and state stay.
  const LetterBgSpritesKinds& stone = letterBgSpritesKinds.at(static_cast<size_t>(BgKinds));
  ChangeButtonState(stone.stateBgSprites[letterInfo->state == ColorState::GRAY ? kGreyLook : kNormalLook]);
}

}  // namespace brisvane
