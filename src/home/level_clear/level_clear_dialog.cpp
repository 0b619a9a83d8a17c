/*
 * Runs the page shown after a won level, from its opening to the way on. Initialize fixes the
 * level, the gift and the bank's coins; DoOpenAction then brings in the panel, the pig and the
 * buttons on timers. The gift and ad code shares this object's fields, and RevealButtons reads
 * them to time the buttons. Closing goes through WillClose, which settles coins still owed to the
 * bank.
 */
#include "home/level_clear/level_clear_dialog.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/iap_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/timer.h"
#include "home/chapters/level_list_contexts.h"
#include "liveops/banks/pig_bank.h"
#include "liveops/rules/operation_event_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kDuckedMusic = 0.35f;
constexpr float kDuckTime = 0.15f;
constexpr float kUnduckTime = 0.45f;
constexpr float kFadeInTime = 0.15f;
constexpr float kSwellTime = 0.5f;
constexpr float kBankDelay = 1.3f;
constexpr float kWaitForBank = 2;
constexpr float kWaitForGift = 1.5f;
constexpr float kWaitWithoutGift = 0.5f;
constexpr float kQuickGrowTime = 0.3f;
constexpr float kGrowTime = 0.5f;

constexpr int kTallyDays = 10;
constexpr int kMarksPerBundle = 5;

std::string DayText(int level) { return level > 0 ? std::to_string(level) : ""; }

// A mark a day, each fifth striking the four before it, and a clean start every ten days so that
// the page never fills up.
void ScratchTally(Node& tally, int day) {
  // Day 17 gives (17 - 1) % 10 + 1 = 7 marks, so one bundle and two singles; day 10 gives two
  // bundles, and day 11 starts again with one single. Day 0 gives none.
  const int marks = day > 0 ? (day - 1) % kTallyDays + 1 : 0;
  int bundles = marks / kMarksPerBundle;
  int singles = marks % kMarksPerBundle;
  for (Node* group : tally.Children()) {
    // Children are lit in order while their own counter is above zero; a child whose name does not
    // start with Bundle counts as a single.
    int& left = group->Name().starts_with("Bundle") ? bundles : singles;
    group->SetActive(left > 0);
    --left;
  }
}

}  // namespace

REGISTER_COMPONENT(LevelClearDialog);

void LevelClearDialog::Initialize(const DialogContextRef& context) {
  DialogBaseOf::Initialize(context);
  currentLevelOrder = Context().LevelOrder;
  isChapterEnd = UserStrategy::IsChapterEnd(currentLevelOrder);
  bankCoins = OperationEventManager::GetBankRewardByFloor();
  showBank = OperationEventManager::ShouldShowBank();

  ShowDiary();
  // Needs the level and isChapterEnd from above, and sets the isShowAdBtn that TryShowInterstitial
  // reads below.
  OfferGift();
  OnClick("NextLevelButton", &LevelClearDialog::OnNextButtonClicked);
  OnClick("WatchVideoButton", &LevelClearDialog::OnWatchAdClicked);
  OnClick("ShopButton", &LevelClearDialog::OnShopClicked);
  Find<Text>("NextLevelButton/Label")->SetText(Context().IsLastLevel ? "ALL LEVELS CLEARED" : "CONTINUE");
  ListenForVideo(true);

  IapStrategy::AddPlayedLevelDay();
  Reg::EventDispatcher.DispatchEvent(AppEventType::LevelClearDialogStartShow);
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_show");
  TryShowInterstitial();
}

void LevelClearDialog::ShowDiary() {
  // The day stored as the boost's limit still counts as boosted.
  Find("BoostText")->SetActive(CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY) >= currentLevelOrder);
  Find<Text>("Lastday/Number")->SetText(DayText(currentLevelOrder - 1));
  Find<Text>("Today/Number")->SetText(DayText(currentLevelOrder));
  ScratchTally(*Find("Lastday/Tally"), currentLevelOrder - 1);
  ScratchTally(*Find("Today/Tally"), currentLevelOrder);
}

void LevelClearDialog::DoOpenAction() {
  AudioManager::Instance->FadeBackgroundMusic(kDuckedMusic, kDuckTime);
  SoundHelper::PlaySound(SoundConstants::LEVEL_CLEAR);
  const Handle<Node> next = Find("Next");
  // Scaled to zero, this node stays unseen although the sequence below already fades it in;
  // RevealButtons does the growing.
  next->SetScale(0);
  next->SetAlpha(0);
  panel->SetScale(0);
  tweener = Sequence()
                .Append(FadeTo(next, 1, kFadeInTime))
                .Join(ScaleTo(panel, originViewScaleValue, kSwellTime).With(Ease::OutBack))
                .Unscaled()
                .Play(this);
  if (showBank)
    Timer::Schedule(
        kBankDelay, [this] { ShowPigBank(); }, this);
  RevealButtons(next);
}

// The way on comes last, so that the pig and the gift are seen.
void LevelClearDialog::RevealButtons(NodeRef next) {
  // With a bank and a loaded gift, the way on starts to grow after 2 + 1.5 = 3.5 s; with neither
  // bank nor gift button, after 0.5 s. A gift still loading adds no wait, and OnVideoLoaded
  // beckons later.
  const Tween reveal = Sequence().Interval(showBank ? kWaitForBank : 0);
  if (!isShowAdBtn) {
    reveal.Interval(kWaitWithoutGift);
  } else if (isLoaded) {
    reveal.Call([this] { watchVideoBtn->Beckon(); }).Interval(kWaitForGift);
  }
  reveal.Append(ScaleTo(next, 1, isShowAdBtn ? kQuickGrowTime : kGrowTime))
      .Join(FadeTo(next, 1, kGrowTime))
      .Play(this);
}

void LevelClearDialog::ShowPigBank() {
  const Handle<PigBank> pigBank = Find<PigBank>("PigBank");
  // The coins are banked in the pig's callback, not now; a page left before that banks them in
  // WillClose.
  pigBank->Show(Find("Today/Number")->WorldPosition(), bankCoins, Guard([this, pigBank] {
                  PayBank();
                  pigBank->UpgradePig();
                }));
}

// Reached from the pig's callback and from WillClose. The exchange leaves 0 behind, so of 20 coins
// the first call banks 20 and the second nothing.
void LevelClearDialog::PayBank() {
  if (showBank && bankCoins > 0) OperationEventManager::AddBankCoins(std::exchange(bankCoins, 0));
}

// Also called by the timer that follows a coin gift.
void LevelClearDialog::OnNextButtonClicked() {
  Close();
  if (!TryShowNextChapter()) Reg::EventDispatcher.DispatchEvent(AppEventType::NextLevelClick);
  Report("click_next", isChapterEnd ? "True" : "False");
  Track("next_level");
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_continue");
}

// Opens the chapter list once for a chapter's last level, and only if that level is the furthest
// passed, so replays of older ones skip it. True means that the list takes the place of the
// NextLevelClick event. The chapter's end comes from GameData, not from isChapterEnd.
bool LevelClearDialog::TryShowNextChapter() const {
  const ChapterInfo* chapter = GameData::GetChapterByLevel(currentLevelOrder);
  const std::string key = fmt::format("{}_{}", PrefKeys::IS_CHAPTER_UNLOCK, currentLevelOrder);
  const bool endsChapter = chapter && chapter->endLevel == currentLevelOrder;
  if (!endsChapter || currentLevelOrder != GameData::MaxPassedLevel || CPlayerPrefs::GetBool(key))
    return false;
  DialogManager::ShowDialog(DialogType::ChapterListDialog, ChapterListDialogContext(Story::stickman, true));
  SceneNavigator::ShowTransation(nullptr, TransitionType::Blind);
  CPlayerPrefs::SetBool(key, true);
  CPlayerPrefs::Save();
  return true;
}

void LevelClearDialog::OnShopClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_head_coin");
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("levelClearDialog"));
  Report("click_shop", std::to_string(GameData::CurrentLevel));
  Track("click_shop");
}

void LevelClearDialog::OnClaimGoodsClicked() { SceneNavigator::GoHome(false, TransitionType::None); }

void LevelClearDialog::OnEscapeClose() {
  Close();
  SceneNavigator::GoHome(false, TransitionType::Blind);
}

// Undoes the ducking begun in DoOpenAction and banks coins the pig has not yet taken, as when the
// page closes within the 1.3 s before it appears.
void LevelClearDialog::WillClose() {
  StopRoutines();
  PayBank();
  AudioManager::Instance->FadeBackgroundMusic(1, kUnduckTime);
  Reg::EventDispatcher.DispatchEvent(AppEventType::LevelClearDialogEndShow);
}

void LevelClearDialog::Track(const char* click) const {
  UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_LEVEL_CLEAR, click,
                                      GameData::GetLevelName(currentLevelOrder));
}

void LevelClearDialog::Report(const char* action, const std::string& label) {
  Reg::PlatformAPI->ReportEvent("level_clear", action, label);
}

}  // namespace brisvane
