/*
 * Counts the words that are refused on levels 5 to 20, and pulses the bomb button when there are
 * enough of them. Events drive it all: a refused word adds a try, entering a level clears the
 * count, and using the bomb ends the counting for that level. A finished pulse also clears the
 * count, so the next one needs the full number of tries again.
 */
#include "frame/reg.h"
#include "story/rules/game_data.h"
#include "story/rules/help_rules.h"
#include "story/tiles/operating_zone.h"

namespace brisvane {
namespace {

constexpr int kFirstLevel = 5;
constexpr int kFirstPatientLevel = 14;
constexpr int kLastLevel = 20;
constexpr int kTries = 5;
constexpr int kPatientTries = 7;

constexpr int kPulses = 3;
constexpr float kPulseScale = 1.3f;
constexpr float kSwellTime = 0.5f;
constexpr float kGlowRestScale = 0.5f;
constexpr float kGlowInTime = 0.6f;
constexpr float kGlowOutTime = 0.2f;

// Pulses the bomb button when a player on an early level keeps typing what is no word.
class BombPoint final : public Component {
  void Created() override {
    bombImage = Find("Icon");
    lightImage = Find("Light");
    Reg::EventDispatcher.AddEventListener(AppEventType::ILLEGAL_WORD, HANDLER(AddTry));
    Reg::EventDispatcher.AddEventListener(AppEventType::UseBomb, HANDLER(UseBomb));
    Reg::EventDispatcher.AddEventListener(AppEventType::EnterLevel, HANDLER(ResetTry));
    ResetTry();
  }

  static std::optional<int> ActiveFromTry() {
    const int level = GameData::CurrentLevel;
    // Outside these levels there is no threshold. Level 13 gives 5 tries, level 14 gives 7.
    if (level < kFirstLevel || level > kLastLevel) return std::nullopt;
    return level < kFirstPatientLevel ? kTries : kPatientTries;
  }

  static bool CheckDiamond() { return PaymentForHelp(true) != HelpPayment::Lacking; }

  void AddTry() {
    const std::optional<int> threshold = ActiveFromTry();
    // The count goes up last in the condition, so tries are not counted on other levels or after
    // the bomb was used. On level 5 the fifth try gets through, and so does each one after it,
    // until a reset.
    if (!threshold || isOverPoint || ++tryCount < *threshold) return;
    const auto& tiles = OperatingZone::Instance;
    if (CheckDiamond() || (tiles && tiles->GetAllUselessletter().empty())) PlayBombPoint();
  }

  void ResetTry() {
    tryCount = 0;
    isOverPoint = false;
    // A pulse may be cut off halfway, so the icon and the glow are put back by hand.
    sequence.Kill();
    bombImage->SetScale(1.f);
    lightImage->SetScale(kGlowRestScale);
    lightImage->SetAlpha(0);
  }

  void UseBomb() {
    ResetTry();
    // ResetTry clears this flag, so it is set afterwards.
    isOverPoint = true;
  }

  void PlayBombPoint() {
    // Further refused words do not restart a pulse that is running.
    if (sequence.IsPlaying()) return;
    // One round lasts a second: the icon swells and shrinks for 0.5 seconds each, while the glow
    // is full at 0.6 and gone at 0.8.
    sequence = Sequence()
                   .Append(ScaleTo(bombImage, kPulseScale, kSwellTime).Loops(2, Loop::Yoyo))
                   .Join(ScaleTo(lightImage, 1.f, 2 * kSwellTime))
                   .Join(FadeTo(lightImage, 1, kGlowInTime))
                   .Insert(kGlowInTime, FadeTo(lightImage, 0, kGlowOutTime))
                   .Loops(kPulses)
                   .OnComplete([this] { ResetTry(); })
                   .Play(this);
  }

  Handle<Node> bombImage;
  Handle<Node> lightImage;
  int tryCount = 0;
  // The bomb was tapped on this level, so the player knows of it.
  bool isOverPoint = false;
  Tween sequence;
};
REGISTER_COMPONENT(BombPoint);

// The bomb's charge bar, which every level starts without.
class BombButton final : public Component {
  void Created() override {
    Reg::EventDispatcher.AddEventListener(AppEventType::EnterLevel, HANDLER(OnEnterLevel));
  }
  void OnEnterLevel() { Find("FreeBombProgressBar")->SetActive(false); }
};
REGISTER_COMPONENT(BombButton);

}  // namespace
}  // namespace brisvane
