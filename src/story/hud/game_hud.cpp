/*
 * Decides which buttons stand around a board, keeps their labels current and moves them in and
 * out. Initialize fixes the story, subscribes to events and binds the taps; SetData then stores
 * the level's order and switches elements on or off by name. StartAnimation slides only what is
 * active at that moment, so it has to follow SetData. The story, page name and level order kept
 * here also feed the tap handlers and their analytics. Dispose undoes the subscriptions.
 */
#include "story/hud/game_hud.h"

#include "battle/event/word_dice_event_entry.h"
#include "commerce/offer/iap_guide.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/user_strategy.h"
#include "frame/animations/hint_warn_animation.h"
#include "frame/animations/move_animation.h"
#include "frame/config/test_helper.h"
#include "frame/reg.h"
#include "frame/time/timer.h"
#include "liveops/rules/activity_helper.h"
#include "story/hud/extra_buttons.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/guide_manager.h"
#include "wheel/event/wheel_event_entry.h"

namespace brisvane {

REGISTER_COMPONENT(GameHUD);

namespace {

// These slide together in StartAnimation. The free coins and lucky spin buttons are left out
// because each has its own show and hide, with a flag or a timer to keep.
constexpr const char* kSlidingButtons[] = {"PauseButton",        "ExtraButton",     "FeedbackButton",
                                           "WordDiceEventEntry", "WheelEventEntry", "HowToPlayButton",
                                           "ShuffleButton",      "HintButton",      "BombButton"};

constexpr int kLastLevelWithoutPause = 2;
constexpr float kLuckySpinTime = 8;
constexpr float kBombGiftTime = 0.8f;
constexpr float kBombSpin = 360;

constexpr int kHardLevel = 10;
constexpr float kHardDelay = 0.9f;
constexpr float kHardSlideTime = 0.4f;
constexpr float kHardStepBack = 24;
constexpr float kHardSettleTime = 0.2f;
// The story's bottom bar, left to right, and the distance between its buttons' centres.
constexpr const char* kBottomBar[] = {"ExtraButton", "ShuffleButton", "BombButton"};
constexpr float kBottomBarSpacing = 228;

}  // namespace

void GameHUD::Created() {
  navBarTransform = Find("NavBar");
  bombButton = Find("BombButton");
  hintButton = Find("HintButton");
  // Remembered once, before ShowHardImage first moves the banner. Reading it later would take a
  // shifted position as the resting place.
  if (const Handle<Node> hardImage = TryFind("HardImage")) hardImageX = hardImage->Position().x;
}

void GameHUD::Initialize(Story story) {
  currentStory = story;
  currentPageName = PageName::GetPageNameByStory(story);
  Reg::EventDispatcher.AddEventListener(AppEventType::SHOW_FLOAT_IAP_GUIDE, HANDLER(ShowFloatIAPGuide));
  Reg::EventDispatcher.AddEventListener(AppEventType::BombCountChange, HANDLER(OnFreeBombUsed));
  BindButtons();
  if (story == Story::stickman && GameData::IsEscaped()) Find("TopPanelBg")->SetAlpha(0);
}

// Counterpart of Initialize. The loop visits each button below the HUD, so it needs no list of the
// names that BindButtons bound, and it drops only the handlers that belong to this HUD.
void GameHUD::Dispose() {
  Reg::EventDispatcher.RemoveEventListeners(this);
  for (Button* button : GetNode().AllBelow<Button>()) button->clicked.Remove(this);
  StopRoutines();
}

void GameHUD::SetData(const LevelProgressRef& progressInfo) {
  // Without progress the HUD keeps the level and buttons it had.
  if (!progressInfo) return;
  levelOrder = progressInfo->LevelOrder;
  const Handle<Text> missionText = Find<Text>("MissionText");
  if (currentStory == Story::challenge) {
    missionText->SetText(fmt::format("{}/{}", levelOrder, ChallengeGameData::kLevelsPerDay));
    SetChallengeButtons();
  } else {
    // Orders in the uniform story start from an offset, so kSideStoryIdBase + 3 is shown as 3.
    missionText->SetNumber(currentStory == Story::uniform ? levelOrder - GameData::kSideStoryIdBase
                                                          : levelOrder);
    SetNormalButtons(levelOrder);
    TryShowActivityEntry(levelOrder);
    // Has to come after both calls above: SetNormalButtons decides on the shuffle button,
    // TryShowActivityEntry on the extra and bomb buttons, and the bar is spaced by what is active.
    if (currentStory == Story::stickman) CloseUpBottomBar();
  }
  // Done last and for every story. While the hint button is inactive, StartAnimation passes over
  // it, although it is in the sliding list.
  hintButton->SetActive(false);
  OnFreeBombUsed();
}

// Templates may lack an element; such a name is skipped, so callers need not know which template
// is in use.
void GameHUD::SetAvailable(std::string_view name, bool available) {
  if (const Handle<Node> element = TryFind(name)) element->SetActive(available);
}

// Buttons that early levels have not opened yet leave no hole in the bar.
void GameHUD::CloseUpBottomBar() {
  std::vector<Handle<Node>> shown;
  for (const char* name : kBottomBar) {
    if (const Handle<Node> button = TryFind(name); button && button->IsActive()) shown.push_back(button);
  }
  // The size is unsigned, so subtracting 1 from an empty list below would wrap round to a huge
  // number.
  if (shown.empty()) return;
  // Centres the row on x = 0. Three buttons give -228 * 2 / 2 = -228, hence -228, 0 and 228; two
  // give -114 and 114; a single one stands at 0. Each keeps its own height.
  const float first = -kBottomBarSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (size_t slot = 0; slot < shown.size(); ++slot) {
    shown[slot]->SetPosition(
        {first + kBottomBarSpacing * static_cast<float>(slot), shown[slot]->Position().y});
  }
}

void GameHUD::SetChallengeButtons() {
  const bool isTutorial = ChallengeGameData::ShouldShowGuide();
  SetAvailable("FreeCoinsButton", !isTutorial);
  SetAvailable("ExtraButton", false);
  SetAvailable("ShuffleButton", !isTutorial);
}

void GameHUD::SetNormalButtons(int order) {
  // Shown from level 3 on, or earlier once all the guides are completed.
  SetAvailable("PauseButton", order > kLastLevelWithoutPause || GuideManager::IsAllGuidesCompleted());
  SetAvailable("ShuffleButton", UserStrategy::ShouldShowShuffleBtn(order));
  SetAvailable("FeedbackButton", UserStrategy::ShouldHowToPlayBtn(order));
  SetAvailable("HowToPlayButton", UserStrategy::ShouldHowToPlayBtn(order));
}

void GameHUD::TryShowActivityEntry(int order) {
  // Entries are judged by GameData::CurrentLevel, whereas isOpen below uses the order passed in.
  const auto hasEntry = [](ActivityType type, bool otherCondition) {
    return ActivityHelper::ShouldShowEntry(type, GameData::CurrentLevel, EntryPosition::GamePage,
                                           otherCondition);
  };
  const auto isOpen = [order](ActivityType type) { return ActivityHelper::ShouldFuncEnable(type, order); };
  SetAvailable("SpecialOfferEntry",
               hasEntry(ActivityType::Discount1, false) || hasEntry(ActivityType::Discount3, true));
  // The wheel goes before the dice. The dice entry is hidden first and gets its Init only if the
  // wheel entry is absent, or still inactive after its own Init.
  SetAvailable("WordDiceEventEntry", false);
  const auto wheelEntry = TryFind<Wheel::WheelEventEntry>("WheelEventEntry");
  if (wheelEntry) wheelEntry->Init();
  const auto battleEntry = TryFind<WordDiceEventEntry>("WordDiceEventEntry");
  if (battleEntry && !(wheelEntry && wheelEntry->IsActive())) battleEntry->Init();
  SetAvailable("ExtraButton", currentStory == Story::stickman && isOpen(ActivityType::Elephant));
  SetAvailable("BombButton", UserStrategy::ShouldShowBombBtn(order));
  SetAvailable("FreeCoinsButton", currentStory == Story::uniform || isOpen(ActivityType::FreeHint));
  SetAvailable("LuckySpinButton", isOpen(ActivityType::LuckySpin));
}

void GameHUD::ShowFloatIAPGuide() {
  if (const auto entry = TryFind<FloatIAPGuideButton>("SpecialOfferEntry")) entry->Checkstatus();
}

void GameHUD::OnFreeBombUsed() {
  const int freeBombs = CurrencyManager::GetFreeBombCount();
  // The free label and the coin price exclude each other: 2 free bombs show "FREE(2)" without the
  // coin, 0 shows the coin alone.
  const Handle<Text> bombFree = Find<Text>("BombFree");
  bombFree->SetText(fmt::format("FREE({})", freeBombs));
  bombFree->SetActive(freeBombs > 0);
  Find("BombCoin")->SetActive(freeBombs <= 0);
}

void GameHUD::StartAnimation(bool isEnter) {
  for (const char* name : kSlidingButtons) DoAnimWith(name, isEnter);
  if (isEnter) {
    ShowFreeCoinsButton();
  } else {
    // Clears the flag directly instead of calling HideFreeCoinsButton, so leaving the board
    // reports no "hide". With the flag down, the next entrance can show the button again.
    isFreeButtonShown = false;
    DoAnimWith("FreeCoinsButton", false);
  }
  ResetHintShakeAnim();
}

void GameHUD::DoAnimWith(std::string_view name, bool isEnter) {
  const auto slide = TryFind<MoveAnimation>(name);
  // An inactive button is left alone, so sliding never brings back what SetData turned off.
  if (slide && slide->IsActive()) isEnter ? slide->Show() : slide->Dismiss();
}

void GameHUD::ResetHintShakeAnim() { hintButton->Find<HintWarnAnimation>("Wobble")->ResetCurrentTime(); }

void GameHUD::ShowFreeCoinsButton() {
  const Handle<Node> button = TryFind("FreeCoinsButton");
  if (TestHelper::ShouldShowShopClose() || !button || !button->IsActive()) return;
  // The flag makes repeated calls harmless: while the button is out, it neither slides nor reports
  // "show" a second time.
  if (!AppHintRewardAd::FreeHint.IsLoadedWhenShow() || IsFreeButtonShow()) return;
  isFreeButtonShown = true;
  DoAnimWith("FreeCoinsButton", true);
  SendAnalytics("freecoins_side", "show");
  FirebaseAnalyticsUtil::recordUserBehavior(currentPageName + "_freehint_side_show");
}

void GameHUD::HideFreeCoinsButton() {
  isFreeButtonShown = false;
  DoAnimWith("FreeCoinsButton", false);
  SendAnalytics("freecoins_side", "hide");
}

void GameHUD::ShowLuckySpinButton() {
  DoAnimWith("LuckySpinButton", true);
  // Stops the earlier countdown, so that showing the button again gives it the full 8 seconds
  // instead of being cut off by the old timer.
  luckySpinTimeout.Stop();
  luckySpinTimeout = Timer::Schedule(
      kLuckySpinTime, [this] { HideLuckySpinButton(); }, this);
  SendAnalytics("luckyspin", "show");
}

void GameHUD::HideLuckySpinButton() {
  // A tap also hides the button. Without this stop the timer would fire later and report "hide"
  // once more.
  luckySpinTimeout.Stop();
  DoAnimWith("LuckySpinButton", false);
  SendAnalytics("luckyspin", "hide");
}

void GameHUD::ShowHardImage(int order) {
  const Handle<Node> hardImage = TryFind("HardImage");
  if (!hardImage) return;
  // A slide still running from an earlier level would go on moving the banner, so it ends before
  // anything else changes.
  hardImageSlide.Kill();
  hardImage->SetActive(order == kHardLevel);
  if (order != kHardLevel) return;
  // Starts half a canvas plus half the banner to the left of the resting place. A canvas 1080 wide
  // and a banner 400 wide put it 740 to the left.
  hardImage->SetX(hardImageX - (Screen::CanvasSize().x + hardImage->Size().x) / 2);
  // With a resting x of 0, the banner waits 0.9 s, slides to 0 in 0.4 s, then draws back to -24 in
  // 0.2 s. Targets are absolute, so repeated runs don't drift.
  hardImageSlide = Sequence()
                       .Interval(kHardDelay)
                       .Append(MoveXTo(hardImage, hardImageX, kHardSlideTime).With(Ease::OutCubic))
                       .Append(MoveXTo(hardImage, hardImageX - kHardStepBack, kHardSettleTime))
                       .Play(this);
}

void GameHUD::ReadyBombPatchAnim(NodeRef endBox) {
  FlyBomb(GetBombButtonPosition(), endBox->WorldPosition(), kBombFlightTime);
}

void GameHUD::AddBombAnim(Vec2 fromPos) { FlyBomb(fromPos, GetBombButtonPosition(), kBombGiftTime); }

// Each throw makes its own bomb, so several can be in the air together. Move and spin last equally
// long, giving one full turn per flight at either speed, and the bomb destroys itself on arrival.
void GameHUD::FlyBomb(Vec2 from, Vec2 to, float seconds) {
  const Handle<Node> bomb = Instantiate("Boards/Parts/FlyingBomb", this);
  bomb->SetWorldPosition(from);
  Sequence()
      .Append(WorldMoveTo(bomb, to, seconds))
      .Join(RotateBy(bomb, kBombSpin, seconds))
      .OnComplete([bomb] { bomb->Destroy(); })
      .Play(bomb);
}

void GameHUD::ShowCollectExtraAnim(const std::string& word) {
  if (const auto button = TryFind<ElpExtraButton>("ExtraButton")) button->PlayCollectWordAnim(word);
}

}  // namespace brisvane
