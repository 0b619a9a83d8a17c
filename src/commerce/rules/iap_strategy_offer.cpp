/*
 * Decides when a purchase offer may be shown and tracks how long it runs, with its state in the
 * preferences. The checks read the level, the diamonds and the stored dates and counters, which
 * the Record and Add methods write after a show or a played level. ArrivalDoor clears the two
 * daily counters after a long enough absence. An offer's end is stored as a server timestamp,
 * against which the time left is measured. Several setters leave the disk write to a later Save.
 */
#include "commerce/rules/iap_event.h"
#include "commerce/rules/iap_strategy.h"
#include "frame/helpers/string_util.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/sync_data.h"
#include "frame/time/time_util.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr const char* kEndTimeKey = "iap_guide_end_time";
constexpr const char* kEndDateKey = "last_iap_guide_end_time";
constexpr const char* kSourceKey = "iap_guide_source";
constexpr const char* kEnabledKey = "iap_guide_enable_show";
constexpr const char* kTriggeredKey = "is_iap_guide_trigger";

constexpr int kSecondsPerHour = 3600;
constexpr int kFirstOfferLevel = 18;
constexpr int kRichestOffered = 300;
constexpr int kDaysBetweenHomeOffers = 2;
constexpr int kSecondsBetweenLevelOffers = 30 * 60;
constexpr int kMostOffersPerDay = 4;
constexpr int kLevelsBeforeOffer = 2;
constexpr int kSecondsAwayForReset = 24 * kSecondsPerHour;

DateTime StoredDate(const char* key) { return CPlayerPrefs::GetDateTime(key, DateTime()); }

void StoreDate(const char* key, DateTime date) {
  CPlayerPrefs::SetDateTime(key, date);
  CPlayerPrefs::Save();
}

void StoreFlag(const char* key, bool flag) {
  CPlayerPrefs::SetBool(key, flag);
  CPlayerPrefs::Save();
}

// Both bounds are inclusive: 300 diamonds at level 18 qualify, while 301 diamonds or level 17 do
// not.
bool IsPlayerInNeed() {
  return CurrencyManager::DiamondCount() <= kRichestOffered && GameData::CurrentLevel >= kFirstOfferLevel;
}

}  // namespace

// A positive limitTime is in hours, so 2 gives 7200 seconds; zero or less falls back to
// IAP_GUIDE_VALID_TIME, added as seconds. An offer of the same sku that is still running keeps its
// end, or each new call would prolong it. The comparison uses the sku last stored by
// SetCurrentGuideIap, so storing a new unit before this call would make it look like the running
// offer.
void IapStrategy::RecordIAPGuideEndTime(int limitTime, const std::optional<PayableUnit>& payableUnit) {
  const std::string lastSku = CPlayerPrefs::GetString(PrefKeys::KEY_LAST_HILL_GUIDE_NAME);
  const bool sameOffer =
      limitTime > 0 && payableUnit && StringUtil::IsEqualToIgnoreCase(payableUnit->Sku, lastSku);
  if (sameOffer && IsInIAPGuideShowTime()) return;
  const int seconds = limitTime > 0 ? limitTime * kSecondsPerHour : IAP_GUIDE_VALID_TIME;
  // Written before the date so that the save inside StoreDate covers both values.
  CPlayerPrefs::SetInt(kEndTimeKey, SyncData::GetServerTimestamp() + seconds);
  StoreDate(kEndDateKey, SyncData::ServerTime().AddSeconds(seconds));
}

void IapStrategy::ResetIAPGuideEndTime() {
  // Zero lies before any current timestamp, so IsInIAPGuideShowTime turns false at once.
  CPlayerPrefs::SetInt(kEndTimeKey, 0);
  StoreDate(kEndDateKey, SyncData::ServerTime());
}

// The comparison is strict: in the very second of the end time the offer is already over.
bool IapStrategy::IsInIAPGuideShowTime() { return SyncData::GetServerTimestamp() < GetIAPGuideEndTime(); }

int IapStrategy::GetIAPGuideEndTime() { return CPlayerPrefs::GetInt(kEndTimeKey); }

std::string IapStrategy::GetIAPGuideTimeLeft() {
  const int now = SyncData::GetServerTimestamp();
  // Taking the later of end and now keeps the difference at 0 or above once the offer has run out.
  // The clock is read once, so both uses agree.
  return TimeUtil::TimeFormatInHrsMinSec(std::max(GetIAPGuideEndTime(), now) - now);
}

bool IapStrategy::ShowShowHomeHillGuide() {
  const DateTime last = StoredDate(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE);
  return IsPlayerInNeed() && TimeUtil::CalculateDays(SyncData::ServerTime(), last) >= kDaysBetweenHomeOffers;
}

// Needs a level other than that of the last recorded show, 30 minutes since the last show, and at
// least two levels played. With three shows counted a fourth may still come; with four counted it
// is refused until ArrivalDoor clears the counter.
bool IapStrategy::ShouldShowHillGuide() {
  const DateTime last = StoredDate(PrefKeys::KEY_LAST_HILL_SHOW_DATE);
  return IsPlayerInNeed() &&
         GameData::CurrentLevel != CPlayerPrefs::GetInt(PrefKeys::KEY_LAST_HILL_GUIDE_LEVEL) &&
         SyncData::ServerTime().SecondsSince(last) >= kSecondsBetweenLevelOffers &&
         GetHillShowTimesDay() < kMostOffersPerDay && GetPlayedLevelDay() >= kLevelsBeforeOffer;
}

void IapStrategy::RecordHillShow() {
  StoreDate(PrefKeys::KEY_LAST_HILL_SHOW_DATE, SyncData::ServerTime());
  IapEvent::LogGuideDialogShow();
}

void IapStrategy::RecordHomeHillGuideTime() {
  StoreDate(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, SyncData::ServerTime());
}

void IapStrategy::SetCurrentGuideIap(const PayableUnit& unit) {
  CPlayerPrefs::SetString(PrefKeys::KEY_LAST_HILL_GUIDE_NAME, unit.Sku);
}

int IapStrategy::GetHillHeight() {
  // A purchase outranks the platform's answer: a buyer gets 2 whatever IsHill says.
  if (GetIsPurchased()) return 2;
  return Reg::PlatformAPI->IsHill() ? 1 : 0;
}

void IapStrategy::RecordIAPGuideTriggerTimes() {
  CPlayerPrefs::AddInt(PrefKeys::KEY_IAP_GUIDE_TRIGGER_TIMES);
  CPlayerPrefs::Save();
}

void IapStrategy::ResetIAPGuideTriggerTimes() {
  CPlayerPrefs::SetInt(PrefKeys::KEY_IAP_GUIDE_TRIGGER_TIMES, 0);
  CPlayerPrefs::Save();
}

int IapStrategy::GetIAPGuideTriggerTimes() {
  return CPlayerPrefs::GetInt(PrefKeys::KEY_IAP_GUIDE_TRIGGER_TIMES);
}

void IapStrategy::ArrivalDoor() {
  const DateTime now = DateTime::Now();
  // The gap runs from the previous call, not from midnight, because each call stores its own time
  // below. Calls 23 hours apart therefore never clear the counters, while a gap of 24 hours does.
  if (now.SecondsSince(StoredDate(PrefKeys::KEY_LAST_ARRIVEDOOR_TIME)) >= kSecondsAwayForReset) {
    CPlayerPrefs::SetInt(PrefKeys::KEY_HILL_GUIDE_TIMES, 0);
    CPlayerPrefs::SetInt(PrefKeys::KEY_LEVEL_PLAYED, 0);
  }
  StoreDate(PrefKeys::KEY_LAST_ARRIVEDOOR_TIME, now);
}

// The total survives ArrivalDoor, which clears just the other counter. The level is kept so that
// ShouldShowHillGuide refuses a second show on it.
void IapStrategy::AddHillShowTimes() {
  CPlayerPrefs::AddInt(PrefKeys::KEY_HILL_GUIDE_TIMES);
  CPlayerPrefs::AddInt(PrefKeys::KEY_HILL_GUIDE_TIMES_ALL);
  CPlayerPrefs::SetInt(PrefKeys::KEY_LAST_HILL_GUIDE_LEVEL, GameData::CurrentLevel);
}

void IapStrategy::AddPlayedLevelDay() { CPlayerPrefs::AddInt(PrefKeys::KEY_LEVEL_PLAYED); }

int IapStrategy::GetPlayedLevelDay() { return CPlayerPrefs::GetInt(PrefKeys::KEY_LEVEL_PLAYED); }

int IapStrategy::GetHillShowTimesDay() { return CPlayerPrefs::GetInt(PrefKeys::KEY_HILL_GUIDE_TIMES); }

int IapStrategy::GetHillShowTimesTotal() { return CPlayerPrefs::GetInt(PrefKeys::KEY_HILL_GUIDE_TIMES_ALL); }

void IapStrategy::SetIapGuideSource(const std::string& source) {
  CPlayerPrefs::SetString(kSourceKey, source);
}

std::string IapStrategy::GetIapGuideSource() { return CPlayerPrefs::GetString(kSourceKey); }

void IapStrategy::SetIAPGuideEnabelShow(bool flag) {
  // Only switching on is refused, once the guide was triggered or something was bought; switching
  // off goes through in either case.
  if (flag && (GetIsIAPGuideTriggered() || GetIsPurchased())) return;
  StoreFlag(kEnabledKey, flag);
}

bool IapStrategy::IAPGuideEnableShow() { return CPlayerPrefs::GetBool(kEnabledKey); }

void IapStrategy::SetIAPGuideTriggered() {
  // For a buyer the flag is left as it was.
  if (!GetIsPurchased()) StoreFlag(kTriggeredKey, true);
}

bool IapStrategy::GetIsIAPGuideTriggered() { return CPlayerPrefs::GetBool(kTriggeredKey); }

}  // namespace brisvane
