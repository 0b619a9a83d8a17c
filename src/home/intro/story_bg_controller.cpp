/*
 * Plays the prologue as four containers that fade into one another, with `storyId` as the number
 * of the current one. The street plays by itself and moves on to the arrest by a timed call; after
 * that a tap on the next button leads to the court, the ride and finally the home scene. Each
 * later scene fades out the one before it. The tap hint is hidden at every step and comes back
 * when a scene has had its say.
 */
#include "home/intro/story_bg_controller.h"

#include "engine/core/utf8.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/host/platform_api.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/drama/drama_callback.h"

namespace brisvane {

REGISTER_COMPONENT(StoryBgController);

namespace {

constexpr char saying1[] = "You were arrested on suspicion of murder.";
constexpr char saying3[] = "I’m innocent, I didn’t kill my wife!";
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kTapPulseTime = 2;
constexpr float kMusicFadeTime = 1;
// Home takes the music over from there.
constexpr float kMusicWhileLeaving = 0.25f;
constexpr float kFadeInTime = 1.5f;
constexpr float kFadeOutTime = 1;

constexpr float kVeilAlpha = 0.8f;
constexpr float kStreetTime = 2.3f;
constexpr float kFirstTapTime = 3.8f;

constexpr float kArrestDelay = 0.2f;
constexpr float kArrestZoom = 1.35f;
constexpr float kArrestZoomTime = 3;
constexpr float kStreetFadeTime = 2;
constexpr float kArrestBubbleScale = 0.75f;
constexpr float kArrestBubbleTime = 0.35f;

constexpr float kVerdictTime = 2.5f;

// Both the value of `storyId` during the ride and the ride's place in `containers`; the two must
// stay equal.
constexpr int kRide = 3;
constexpr float kRideSilence = 0.45f;
constexpr float kRideBubbleTime = 0.25f;
constexpr float kSmoothRoadTime = 1.5f;
constexpr float kBumpHeight = 17;
constexpr float kBumpTime = 0.09f;
constexpr float kRoadWidthsPerSecond = 1;

void SetBubble(Node& bubble, float scale, std::string text) {
  bubble.SetScale(scale);
  bubble.Find<Text>("Message")->SetText(std::move(text));
}

// Puts the cast in their first places, and leaves them still.
void HoldAtStart(Animator& animator, std::string state) {
  animator.Play(std::move(state));
  animator.SetEnabled(false);
}

}  // namespace

void StoryBgController::Configure(const Json& settings) {
  // The face that StopCurrentAnim puts on the man in the arrest.
  stopSprite1 = Picture::Load(settings["stopSprite1"].AsString());
}

void StoryBgController::Created() {
  SceneBaseController::Created();
  nextButtton = Find<Button>("NextButton");
  tapImage = Find("TapGlow");
  tapHint = Find("TapHint");
  // The order is the order of the scenes, since the ShowScene methods reach their containers by
  // number.
  containers = {Find("Street"), Find("Arrest"), Find("Court"), Find("Ride")};
  arrestAnimtor = Find<Animator>("Arrest/Set");
  sayingBg1 = Find("Arrest/Saying");
  sayingBg3 = Find("Ride/Saying");
  mask = Find("Mask");
  sceneryBg = Find("Road");
  car = Find("Ride/Car");
}

void StoryBgController::Initialize(const SceneContextRef& context) {
  SceneBaseControllerOf::Initialize(context);
  Reg::PlatformAPI->HidePlatformSplash();
  HideTapHint();
  ShowScene0();
  SoundHelper::CrossChangeBackgroundMusic(SoundConstants::BGM_HOME, 1, kMusicFadeTime, 0);
  sceneryBg->SetPosition(sceneryBg->Position() * car->Scale());
  Reg::PlatformAPI->HidePlatformSplash();
}

void StoryBgController::Dispose() {
  nextButtton->clicked.Remove(this);
  SceneBaseControllerOf::Dispose();
}

void StoryBgController::Update() {
  SceneBaseController::Update();
  // The road moves during the ride alone; the other scenes leave it where it is.
  if (storyId != kRide) return;
  // The road is two copies of its picture side by side.
  spriteUV = std::fmod(spriteUV + Clock::Delta() * kRoadWidthsPerSecond, 1.f);
  // After a full width the second copy stands where the first began, so wrapping back to 0 shows
  // no jump. At 0.25, a picture 2000 wide is placed at x = -500.
  sceneryBg->SetX(-spriteUV * sceneryBg->Size().x);
}

void StoryBgController::OnNextClick() {
  if (storyId == kRide) {
    AudioManager::Instance->BackgroundMusicFadeDown(kMusicWhileLeaving);
    return SceneNavigator::GoHome(false, TransitionType::Blind);
  }
  HideTapHint();
  // `storyId` is raised before the chosen method runs, so that method and its callbacks see the
  // new number: at 0 the call goes to ShowScene1 with `storyId` already 1. The ride has returned
  // above, which keeps the index within 0 to 2.
  constexpr std::array kNextScenes = {&StoryBgController::ShowScene1, &StoryBgController::ShowScene2,
                                      &StoryBgController::ShowScene3};
  (this->*kNextScenes.at(storyId++))();
}

void StoryBgController::ShowScene0() {
  for (const auto& container : containers) container->SetActive(container == containers[0]);
  mask->SetActive(true);
  mask->SetAlpha(kVeilAlpha);
  // Inserted calls count from the start of the sequence, not from the step before. The arrest
  // begins at 2.3 seconds without a tap, and the button starts to listen at 3.8, so a tap cannot
  // cut the street short or skip the first 1.5 seconds of the arrest.
  Sequence()
      .Append(FadeTo(mask, 0, kFadeInTime))
      .Call([this] { Find<Animator>("Street/Set")->Play("Story_Zero"); })
      .InsertCall(kStreetTime, [this] { OnNextClick(); })
      .InsertCall(kFirstTapTime, [this] { nextButtton->clicked.Add(this, &StoryBgController::OnNextClick); })
      .Play(this);
}

void StoryBgController::ShowScene1() {
  containers[1]->SetActive(true);
  containers[1]->SetScale(1);
  containers[1]->SetAlpha(0);
  // Emptied and shrunk to nothing, so that Say can let it swell and type its line.
  SetBubble(*sayingBg1, 0, "");
  arrestAnimtor->SetEnabled(true);
  // Kept in a member so that ShowScene2 can stop it. The zoom and the fade-in take 3 seconds while
  // the street is gone after 2, all starting after the short delay.
  oneTweener = Sequence()
                   .Interval(kArrestDelay)
                   .Append(ScaleTo(containers[1], kArrestZoom, kArrestZoomTime).With(Ease::Linear))
                   .Join(FadeTo(containers[1], 1, kArrestZoomTime))
                   .Join(FadeTo(containers[0], 0, kStreetFadeTime))
                   .InsertCall(kArrestDelay, [this] { arrestAnimtor->Play("StoryBgScene1"); })
                   .Play(this);
  // The step may complete after the player has tapped on to the court, hence the check of
  // `storyId`. Storing the talk in `oneTweener` lets ShowScene2 stop it just as it stops the zoom.
  Find<DramaCallback>("Arrest/Set")->OnDramaStepCompleted = [this](int) {
    if (storyId == 1) oneTweener = Say(*sayingBg1, kArrestBubbleScale, kArrestBubbleTime, saying1).Play(this);
  };
}

void StoryBgController::ShowScene2() {
  const Handle<Animator> justiceAnim = Find<Animator>("Court/Set");
  containers[2]->SetActive(true);
  containers[2]->SetAlpha(0);
  // The court stays in its first pose while it fades in; the call after the fade lets it move.
  HoldAtStart(*justiceAnim, "Story_Two");
  // An early tap must not leave the arrest fading in, or talking, under the court.
  oneTweener.Kill();
  Sequence()
      .Append(FadeTo(containers[2], 1, kFadeInTime))
      .Join(FadeTo(containers[1], 0, kFadeOutTime))
      .Call([justiceAnim] { justiceAnim->SetEnabled(true); })
      .Interval(kVerdictTime)
      .Call([this] {
        // This sequence goes on if the player taps early. Once the ride has begun, the hint must
        // wait for Say to finish the line there.
        if (storyId != kRide) TapTextAnim();
      })
      .Play(this);
}

void StoryBgController::ShowScene3() {
  // The arrest can go now, but the court stays active because SceneThreeAnim still fades it out.
  containers[1]->SetActive(false);
  containers[kRide]->SetActive(true);
  spriteUV = 0;
  SceneThreeAnim();
  CarShakeAnim();
}

void StoryBgController::SceneThreeAnim() {
  containers[kRide]->SetAlpha(0);
  SetBubble(*sayingBg3, 0, "");
  // The bubble opens after 1.5 + 0.45 = 1.95 seconds, at the moment the silent face is hidden.
  threeTweener = Sequence()
                     .Append(FadeTo(containers[kRide], 1, kFadeInTime))
                     .Join(FadeTo(containers[2], 0, kFadeOutTime))
                     .Interval(kRideSilence)
                     .Call([this] { car->Find("SilentFace")->SetActive(false); })
                     .Append(Say(*sayingBg3, 1, kRideBubbleTime, saying3))
                     .Play(this);
}

void StoryBgController::CarShakeAnim() {
  // Read once before any bump, so every step is measured from the resting height and errors cannot
  // add up. A round is 1.5 seconds of smooth road and four steps of 0.09: up 17, back, down 17,
  // back.
  const float sceneryPosY = car->LocalPosition().y;
  const Tween carAnim = Sequence().Interval(kSmoothRoadTime);
  for (const float bump : {kBumpHeight, 0.f, -kBumpHeight, 0.f}) {
    carAnim.Append(LocalMoveYTo(car, sceneryPosY + bump, kBumpTime).With(Ease::Linear));
  }
  carAnim.Loops(kForever).Play(this);
}

Tween StoryBgController::Say(Node& bubble, float scale, float swellTime, const std::string& line) {
  // Counts characters rather than bytes, since a curly apostrophe takes three bytes in UTF-8. The
  // line of the ride has 36 characters and types for 2.16 seconds.
  const float typingTime = kSecondsPerLetter * static_cast<float>(DecodeUtf8(line).size());
  return Sequence()
      .Append(ScaleTo(bubble, scale, swellTime).With(Ease::OutBack))
      .Append(TypeText(bubble.Find<Text>("Message"), line, typingTime))
      .Call([this] { TapTextAnim(); });
}

void StoryBgController::TapTextAnim() {
  // The old pulse is stopped first, so two of them cannot pull at the same alpha. Each pulse rises
  // for 2 seconds and falls for 2.
  tapTweener.Kill();
  tapHint->SetAlpha(1);
  tapTweener = FadeTo(tapImage, 1, kTapPulseTime).With(Ease::Linear).Loops(kForever, Loop::Yoyo).Play(this);
}

void StoryBgController::HideTapHint() {
  // Stopped before the alpha is set, or the running pulse would bring the glow back.
  tapTweener.Kill();
  tapImage->SetAlpha(0);
  tapHint->SetAlpha(0);
}

void StoryBgController::StopCurrentAnim() {
  // The tween goes first, because it would otherwise write over the end values set below. The
  // ride's tween is treated the same way.
  oneTweener.Kill();
  containers[1]->SetScale(kArrestZoom);
  SetBubble(*sayingBg1, 1, saying1);
  arrestAnimtor->SetEnabled(false);
  mask->SetActive(false);
  const Handle<Node> man = Find("Arrest/Otis");
  man->SetActive(true);
  man->Find<Image>("Face")->SetPicture(stopSprite1);

  threeTweener.Kill();
  containers[kRide]->SetAlpha(1);
  SetBubble(*sayingBg3, 1, saying3);
}

}  // namespace brisvane
