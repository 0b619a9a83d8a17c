/*
 * Shows two progress lines, the day's digging speed and the total tunnel length, on panels that
 * slide in and then drop into place. Configure supplies the reference height and SetData builds
 * the texts, so both must run before an animation is played. PlayAppearAnim types the lines out
 * one after the other, and PlayDisappearAnim fills them in at once and hurries the panels along.
 */
#include "story/escape/game_progress.h"

#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/rules/object_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(GameProgress);

namespace {

// A length unit, the highest passed level from which it is used, and its size in inches.
struct Unit {
  int fromLevel;
  const char* name;
  float inches;
};
constexpr Unit kYard{167, "yard", 36}, kFeet{42, "feet", 12}, kInch{0, "inch", 1};

constexpr float kShownX = 8;
// How far below the reference today's panel and the overall one lie.
constexpr Vec2 kRaisedDrops{457, 597};
// Both panels settle 38 lower than in the raised position, and stay 140 apart in either one.
constexpr Vec2 kSettledDrops{495, 635};
constexpr float kSlideTime = 0.2f;
constexpr float kTypingTime = 0.8f;
constexpr float kPauseBeforeBounce = 0.2f;
constexpr float kBounceTime = 0.3f;
constexpr float kReadingTime = 0.4f;
constexpr float kHurriedTime = 0.1f;

Tween SlideIn(NodeRef panel, float seconds) {
  return LocalMoveXTo(panel, kShownX, seconds).With(Ease::InQuad);
}

const Unit& UnitAt(int level) {
  // Tests the largest threshold first: level 200 gives yards, 100 gives feet and 41 gives inches.
  return level >= kYard.fromLevel ? kYard : level >= kFeet.fromLevel ? kFeet : kInch;
}

// Ties go to the even neighbour.
float Rounded(double value, int decimals) {
  // Scales, rounds and scales back: 1.256 with two decimals becomes 125.6, then 126, then 1.26.
  // With none, 2.5 gives 2 and 3.5 gives 4.
  const double scale = std::pow(10, decimals);
  return static_cast<float>(std::nearbyint(value * scale) / scale);
}

}  // namespace

void GameProgress::Configure(const Json& settings) {
  estimatedTimeStr = settings["estimatedTimeStr"].AsString();
  tunnelMovePointY = settings["tunnelMovePointY"].AsFloat();
}

void GameProgress::Created() {
  todayProgress = Find("Today");
  overallProgress = Find("Overall");
  todayProgressText = Find<Text>("Today/Line");
  overallProgressText = Find<Text>("Overall/Line");
  estimatedTimeText = Find<Text>("EstimatedTime");
}

void GameProgress::SetData(const ToolVO* toolVo, int currentLevelOrder) {
  // The last boosted level is included: a stored 12 still boosts level 12 but not 13. With nothing
  // stored the value is 0, so no level from 1 up is boosted.
  const bool isBoosted = CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY, 0) >= currentLevelOrder;
  // A missing tool or a speed of 0 counts as 1 inch.
  const float speed = toolVo && toolVo->Speed != 0 ? toolVo->Speed : 1;
  const Unit& unit = UnitAt(GameData::MaxPassedLevel);
  todayProgressStr = fmt::format("Today's progress: <color=#3befff>{}{}</color> inch.", Rounded(speed, 2),
                                 isBoosted ? " (Boosting)" : "");
  // The length is kept in inches and divided by the unit's size, so 420 inches shown in feet read
  // 35.
  overallProgressStr = fmt::format("Overall progress: <color=#fdd906>{}</color> {}.",
                                   Rounded(ObjectManager::CurrentTunnelLength() / unit.inches, 0), unit.name);
}

// Here drops is a pair of heights, not a point: x belongs to today's panel and y to the overall
// one. With a reference of 700 the raised panels lie at 243 and 103. Join moves both at the same
// time.
Tween GameProgress::MovePanelsTo(Vec2 drops, float seconds) const {
  return Sequence()
      .Append(LocalMoveYTo(todayProgress, tunnelMovePointY - drops.x, seconds))
      .Join(LocalMoveYTo(overallProgress, tunnelMovePointY - drops.y, seconds));
}

Tween GameProgress::PlayAppearAnim(Action callback) {
  todayProgress->SetAlpha(1);
  overallProgress->SetAlpha(1);
  // The callback runs once both lines are typed, after 0.2 + 0.8 + 0.2 + 0.8 = 2 seconds. The
  // bounce and the reading pause go on for another 1.2 seconds, so the callback must not take the
  // tween to be finished.
  return Sequence()
      .Append(SlideIn(todayProgress, kSlideTime))
      .Append(TypeText(todayProgressText, todayProgressStr, kTypingTime))
      .Append(SlideIn(overallProgress, kSlideTime))
      .Append(TypeText(overallProgressText, overallProgressStr, kTypingTime))
      .Call([callback]() mutable { RunOnce(callback); })
      .Interval(kPauseBeforeBounce)
      .Append(MovePanelsTo(kRaisedDrops, kBounceTime))
      .Append(MovePanelsTo(kSettledDrops, kBounceTime))
      .Interval(kReadingTime)
      .Play(this);
}

Tween GameProgress::PlayDisappearAnim(Action callback) {
  // Sets the full texts directly, so the lines are complete even if the typing was cut short.
  todayProgressText->SetText(todayProgressStr);
  overallProgressText->SetText(overallProgressStr);
  estimatedTimeText->SetText(estimatedTimeStr);
  // Takes 0.3 seconds and leaves the panels at the raised height. Unlike in PlayAppearAnim, the
  // callback waits for the whole sequence.
  return Sequence()
      .Append(SlideIn(todayProgress, kHurriedTime))
      .Append(SlideIn(overallProgress, kHurriedTime))
      .Append(MovePanelsTo(kRaisedDrops, kHurriedTime))
      .OnComplete(std::move(callback))
      .Play(this);
}

}  // namespace brisvane
