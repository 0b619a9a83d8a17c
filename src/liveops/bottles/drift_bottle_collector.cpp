/*
 * Shows the stars collected for the running drift bottle event, and opens the event's dialog on a
 * click. Init looks up the activity, shares it with DriftBottleManager and decides whether the
 * widget is visible. The star counts live in that manager, and SetProgress redraws the bottle,
 * label and bar from them. To animate newly won stars, call Setup(false) and then DoubleSetup: the
 * first draws the old count, the second fills up to the new one.
 */
#include "liveops/bottles/drift_bottle_collector.h"

#include "commerce/rules/analytics.h"
#include "engine/animation/particles.h"
#include "liveops/bottles/drift_bottle_info_dialog.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/toolkit/auto_guest_login.h"

namespace brisvane {
namespace {

constexpr float kFillTime = 0.64f;
constexpr float kSlideTime = 0.4f;

}  // namespace

void DriftBottleCollector::Configure(const Json& settings) {
  isAutoSetting = settings["isAutoSetting"].AsBool();
  clickLable = settings["clickLable"].AsString();
  bottleSprites = settings["bottleSprites"].AsStrings();
}

void DriftBottleCollector::Created() {
  Find<Button>("")->clicked.Add(this, &DriftBottleCollector::OnDriftBottleClick);
  DriftBottleManager::Instance().DriftBottleResetEvent.Add(this, [this] { SetProgress(true, 0); });
}

void DriftBottleCollector::Init() {
  eventDetail = ActivityHelper::GetCurrentActivity(ActivityType::Collection);
  // A collection activity of another subtype counts as no event: the null goes to the manager too,
  // and IsOnGoing then hides the widget.
  if (eventDetail && eventDetail->GetSubType() != ActivitySubType::DriftBottle) eventDetail = nullptr;
  DriftBottleManager::Instance().SetEventDetail(eventDetail);
  SetActive(IsOnGoing());
  if (isAutoSetting) Setup(true);
}

void DriftBottleCollector::Setup(bool isForce) {
  if (!IsOnGoing()) return SetActive(false);
  SetProgress(isForce, 0);
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_show_" + clickLable);
  // The guide is for the first showing; the flag is stored so that later calls end here.
  if (OpeCPlayerPrefs::GetBool(OpePrefKeys::FIRST_SHOW_DRIFT_BOTTLE)) return;
  Find("Guide")->SetActive(true);
  OpeCPlayerPrefs::SetBool(OpePrefKeys::FIRST_SHOW_DRIFT_BOTTLE, true);
}

void DriftBottleCollector::DoubleSetup() { SetProgress(true, kFillTime); }

void DriftBottleCollector::SetProgress(bool isForce, float duration) {
  const DriftBottleManager& manager = DriftBottleManager::Instance();
  // With 10 stars, 3 of them just added, and room for 20, an unforced call shows 7/20 and a forced
  // one 10/20.
  const int heldBack = isForce ? 0 : manager.AddStarsCount();
  const int shown = manager.Stars() - heldBack;
  // A full bottle still looks unfinished while stars are held back, so the change comes with
  // DoubleSetup.
  const bool isFull = manager.IsFull() && heldBack == 0;
  Find<Image>("Bottle")->SetPicture(bottleSprites.at(isFull ? 1 : 0));
  Find("StarParticle")->SetActive(isFull);
  Find<Text>("Progress/Label")
      ->SetText(isFull ? "Finished" : fmt::format("{}/{}", shown, manager.MaxCapacity()));
  // Stops a fill that is still running, so that two tweens do not drive the same bar.
  progressTween.Kill();
  progressTween = FillTo(Find<Image>("Progress/Fill"), manager.ProgressOf(shown), duration).Play(this);
}

void DriftBottleCollector::OnDriftBottleClick() {
  Find("Guide")->SetActive(false);
  AutoGuestLogin(Find<Button>(""), this, [this] { EnterEvent(); }).Login();
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_click");
}

void DriftBottleCollector::EnterEvent() { DriftBottleInfoOpeDialog::ShowDialog(eventDetail); }

void DriftBottleCollector::ComeOver(Action onComplete) {
  // From x = -200 this goes to 200; OutBack overshoots a little before it settles.
  MoveXTo(this, -GetNode().Position().x, kSlideTime)
      .With(Ease::OutBack)
      .OnComplete(std::move(onComplete))
      .Play(this);
}

void DriftBottleCollector::Gone() { MoveXTo(this, 0, kSlideTime).Play(this); }

void DriftBottleCollector::ShowProgressParticle() { Find<Particles>("ProgressParticle")->Play(); }

void DriftBottleCollector::StopProgressParticle() { Find<Particles>("ProgressParticle")->Stop(); }

REGISTER_COMPONENT(DriftBottleCollector);

}  // namespace brisvane
