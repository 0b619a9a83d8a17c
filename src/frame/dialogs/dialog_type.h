/*
 * Defines the dialog types from one list macro, expanded once into enum members and once into
 * their names as text. Both expansions share the list's order, so NameOf can use a type's value as
 * an index, and the managers' template paths are built from the result. The show options say what
 * a newcomer does to the dialog already on top.
 */
#pragma once

#include <string_view>

namespace brisvane {

// A member's name is the name of its template under Dialogs/.
// clang-format off
#define BRISVANE_DIALOG_TYPES(X) \
  X(Toast) X(Clue) X(QuitGameDialog) X(SettingsDialog) \
  X(HowToPlayDialog) X(RateUsDialog) X(LevelClearDialog) X(RateUsSubmitDialog) \
  X(ColorGuideDialog) X(FreeCoinsDialog) X(FreeCoinsClamDialog) X(InHouseAdDialog) \
  X(LevelListDialog) X(PauseDialog) X(ChallengeEntranceDialog) X(LandingRewardDialog) \
  X(ChapterTalkDialog) X(ChapterListDialog) X(LevelListDialogB) X(NextAnimationDialog) \
  X(ShopDialog) X(LuckySpinDialog) X(AdRewardDialog) X(NotificationGuideDialog) \
  X(PromptUnlockDialog) X(NoEnoughCoinDialog) X(CaptainSayingDialog) X(GuideTutorialDialog) \
  X(WrongWordAddDiamondsDialog) X(SpinRewardDialog) X(GiftRemindDialog) X(ObjectUpgradeDialog) \
  X(UpgradeSucceedDialog) X(PreferDialog) X(FeedbackDialog) X(NewIdeaDialog) \
  X(ChallengeRewardDialog) X(ChallengeWinDialog) X(CrossChallengeWinDialog) X(CrossChallengeRewardDialog) \
  X(ExtraWordsDialog) X(AddDiamondsAnimate_2) X(SimpleGuideDialog) X(LogoutConfirmDialog) \
  X(ChooseSyncDialog) X(SelectProgressDialog) X(PrisonAnimDialog) X(OutDoorAnimDialog) \
  X(OpenDoorAnimDialog) X(BurrowAnimDialog) X(SideStoryCorridorAnimDialog) X(SideStoryEndDialog) \
  X(EscapeSuccessDialog) X(LyricDialog) X(GiftCodeDialog) X(IAPGuideDialogNew) \
  X(PaymentFailedDialog) X(AddDiamondsAnimate) X(LoadingDialog) X(MaxCount) \
  X(VIPDialog) X(VIPDailyRewardDialog) X(ShopFreeCoinsDialog) X(TrfInterstialAd1) \
  X(TrfInterstialAd2) X(TransFlowAdListDialog)
// clang-format on

#define BRISVANE_AS_MEMBER(name) name,
// Values follow the list from 0. MaxCount is an ordinary entry with six more after it, so it is
// not the number of types.
enum class DialogType { BRISVANE_DIALOG_TYPES(BRISVANE_AS_MEMBER) };
#undef BRISVANE_AS_MEMBER

#define BRISVANE_AS_TEXT(name) #name,
inline constexpr std::string_view kDialogNames[] = {BRISVANE_DIALOG_TYPES(BRISVANE_AS_TEXT)};
#undef BRISVANE_AS_TEXT

// The type must be a listed member, as its value is used directly: Toast is 0 and Clue is 1.
constexpr std::string_view NameOf(DialogType type) { return kDialogNames[static_cast<int>(type)]; }

// Matters only while another dialog is showing. TOAST leaves that one as it is, without an OnHide.
enum class DialogShowOption { STACK, REPLACE_CURRENT, DONT_SHOW_IF_OTHERS_SHOWING, TOAST };

}  // namespace brisvane
