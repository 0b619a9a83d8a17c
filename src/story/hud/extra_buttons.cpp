/*
 * Flies an extra word's spark to its button and then settles what the word is worth. ShowFlight is
 * the part that both buttons share, while each PlayCollectWordAnim runs its own sequence beside it
 * for the result. ElpExtraButton pays coins into the elephant bank for each word, and
 * ExtraButtonAnim starts a lasting pulse when enough words wait for their reward. Reset stops the
 * flight and the pulse and brings the button back to rest.
 */
#include "story/hud/extra_buttons.h"

#include "frame/helpers/flight_paths.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/operation_event_manager.h"
#include "story/rules/extra_words_manager.h"

namespace brisvane {

REGISTER_COMPONENT(ElpExtraButton);
REGISTER_COMPONENT(ExtraButtonAnim);

namespace {

constexpr float kBounceScale = 1.2f;
constexpr float kBounceTime = 0.2f;
constexpr float kSparkTime = 1;
constexpr float kBurstStart = 1.3f;
constexpr float kWordFadeStart = 0.5f;
constexpr float kAfterglowTime = 0.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.4f;

// Returned unplayed and 0.4 seconds long, so that a flight can use it both at its start and at its
// burst.
Tween Bounce(NodeRef icon) {
  return Sequence().Append(ScaleTo(icon, kBounceScale, kBounceTime)).Append(ScaleTo(icon, 1.f, kBounceTime));
}

}  // namespace

void ExtraWordButton::Created() {
  extraCoin = Find<Image>("Icon");
  spark = Find("Spark");
}

void ExtraWordButton::Reset() {
  // Both sequences scale the icon, so they are stopped before its scale is put back.
  findOneSeq.Kill();
  rewardSeq.Kill();
  extraCoin->GetNode().SetScale(1.f);
  spark->SetActive(false);
  SetGlowing(false);
}

void ExtraWordButton::SetGlowing(bool glowing) {
  Find("RotateLight")->SetActive(glowing);
  Find("Dots")->SetActive(glowing);
}

// The start point is the bar's, since it must not slide with the button.
void ExtraWordButton::ShowFlight(const std::string& word) {
  const Vec2 start = GetNode().Parent()->Find("StartPoint")->WorldPosition();
  const Vec2 end = extraCoin->GetNode().WorldPosition();
  const Handle<Node> lightDot = Find("LightDot");
  const Handle<Text> extraWord = Find<Text>("ExtraWord");
  extraWord->SetText(word);
  extraWord->GetNode().SetAlpha(1);
  lightDot->SetActive(true);
  spark->SetWorldPosition(start);
  spark->SetActive(true);

  // The spark takes 1 second, the word fades from 0.5 to 1.3, and the burst and second bounce
  // start as it vanishes.
  const auto path = GetMovePath::GetCoinsMovePath(start, end, ParticleMoveType::Circle);
  // A word found during another's flight takes over the same spark and label, so the older flight
  // has to stop first.
  findOneSeq.Kill();
  findOneSeq =
      Sequence()
          .Append(Bounce(extraCoin))
          .Insert(0, FollowPath(spark, path, kSparkTime).With(Ease::OutExpo))
          .Insert(kWordFadeStart, FadeTo(extraWord, 0, kBurstStart - kWordFadeStart).With(Ease::InQuad))
          .InsertCall(kBurstStart,
                      [this, lightDot] {
                        Find<Particles>("Burst")->Play();
                        lightDot->SetActive(false);
                        Find("Dots")->SetActive(false);
                      })
          .Insert(kBurstStart, Bounce(extraCoin))
          .Play(this);
}

void ElpExtraButton::Started() {
  // The picture is set once here, as the listener only hears of later changes.
  CheckFull();
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::ELPBANK_UPDATED, this,
                                           &ElpExtraButton::OnElpBankUpdated);
}

// Leaving the scene does not cost the words that are still under way.
void ElpExtraButton::Destroyed() {
  // Listening stops before the words are paid, so a bank update raised meanwhile cannot reach a
  // button that is going away.
  OpeReg::EventDispatcher.RemoveEventListeners(this);
  while (wordsInFlight > 0) PayOneWord();
}

void ElpExtraButton::CheckFull() {
  const bool full = OperationEventManager::IsElephantBankFull();
  SetGlowing(full);
  extraCoin->SetPicture(full ? "Art/board/elephant_full" : "Art/board/elephant");
}

// The payment has a clock of its own, since the next word's flight takes over the spark.
void ElpExtraButton::PlayCollectWordAnim(const std::string& word, Action onComplete) {
  ShowFlight(word);
  ++wordsInFlight;
  Sequence()
      .Interval(kFlightTime)
      .Call([this] {
        // The count still includes this word, so 1 means that no other is flying. With two under
        // way the first leaves the spark alone and the second clears it. Reset comes before the
        // payment, or it would put out a glow that the payment brought on.
        if (wordsInFlight == 1) Reset();
        PayOneWord();
      })
      .OnComplete(std::move(onComplete))
      .Play(this);
}

void ElpExtraButton::PayOneWord() {
  // Each call takes one word off the count, which is also what ends the loop in Destroyed.
  --wordsInFlight;
  OperationEventManager::AddElephantBankCoins(OperationEventManager::EXTRA_WORD_REWARD_COIN);
}

void ExtraButtonAnim::PlayCollectWordAnim(const std::string& word, Action onComplete) {
  ShowFlight(word);
  // The glow stays on through the flight and the afterglow, until the Reset below.
  SetGlowing(true);
  Sequence()
      .Interval(kFlightTime + kAfterglowTime)
      .Call([this] {
        // Reset also ends a reward pulse from an earlier word, so the progress is checked
        // afterwards and the pulse starts anew if it is still due.
        Reset();
        if (CheckProgress()) PlayCollectRewardAnim();
      })
      .OnComplete(std::move(onComplete))
      .Play(this);
}

bool ExtraButtonAnim::CheckProgress() {
  return ExtraWordsManager::GetAllUnRewardedExtraWordsCount() >= ExtraWordsManager::GetCanRewardCount();
}

void ExtraButtonAnim::PlayCollectRewardAnim() {
  Reset();
  SetGlowing(true);
  // Runs between normal size and 1.1 until the next Reset.
  rewardSeq = ScaleTo(extraCoin, kPulseScale, kPulseTime).Loops(kForever, Loop::Yoyo).Play(this);
}

}  // namespace brisvane
