/*
 * Holds sound names as character arrays, to be passed to SoundHelper, which puts "Sound/" in
 * front: "Error" becomes "Sound/Error". Nothing checks a name here, so a wrong one can show only
 * when its clip is loaded. Being inline constexpr, each is one object across all the files that
 * include the header.
 */
#pragma once

// Names under Sound/, spelt as their files are. "{0}" takes a number; WordDice_Link_ is a prefix.
namespace brisvane::SoundConstants {

inline constexpr char WheelMatchBgm[] = "wheel_match_bgm";
inline constexpr char WheelWinBgm[] = "wheel_win_bgm";
inline constexpr char WheelClickKeyBoard[] = "wheel_click_keyboard";
inline constexpr char WheelCountDown[] = "wheel_countdown";
// The value, not the identifier, forms the path, so changing a spelling such as this one requires
// renaming the file too.
inline constexpr char WheelMatchFinish[] = "wheel_match_finsih";
inline constexpr char WheelMatchIng[] = "wheel_matching";
inline constexpr char WheelMatchEnter[] = "wheel_match_enter";
inline constexpr char WheelCorrect[] = "wheel_correct";
inline constexpr char WheelWrong[] = "wheel_wrong";
inline constexpr char WheelPass[] = "wheel_pass";
inline constexpr char WheelRobotSolved[] = "wheel_robot_solved";
inline constexpr char WheelNextRound[] = "wheel_next_round";
inline constexpr char WheelWin[] = "wheel_win";
inline constexpr char WheelRobotWin[] = "wheel_robot_win";
inline constexpr char WheelMatchCollectFinish[] = "wheel_match_collect_finish";
inline constexpr char WheelMatchCoinsApper[] = "wheel_match_coins_apper";
inline constexpr char WheelEnter[] = "wheel_enter";
inline constexpr char WheelCollectStar[] = "wheel_collect_star";
inline constexpr char WheelRobotShowCard[] = "wheel_robot_show_card";
inline constexpr char WheelRobotShowContent[] = "wheel_robot_show_content";
// A different sound from COINS_COLLECT, whose value is "CoinsCollect".
inline constexpr char wheelCoinsCollect[] = "wheel_coins_collect";
inline constexpr char HINT_WORD_SHOW[] = "hint_word_show";
inline constexpr char COINS_APPEAR[] = "CoinsAppear";
inline constexpr char COINS_COLLECT[] = "CoinsCollect";
inline constexpr char COINS_COST[] = "CoinsCost";
// ChangeBackgroundMusic looks for a music name among the cached clips first, without the "Sound/"
// folder, so the value must equal the clip's own name to be found there.
inline constexpr char DEFAULT_BGM[] = "MainBG";
inline constexpr char ISLAND_2_BGM[] = "SummerTropicalIsland2";
inline constexpr char ISLAND_3_BGM[] = "SummerTropicalIsland3";
// Fill in the number before playing: fmt::format with 3 gives "score_collect_3". Passed as it is,
// the braces would end up in the path.
inline constexpr char CORRECT[] = "score_collect_{0}";
inline constexpr char ERROR[] = "Error";
inline constexpr char CLEAR[] = "Clear";
// SoundHelper::Open and Close do not use this pair; they play "DialogAppear" and "DialogHide".
inline constexpr char OPEN[] = "Open";
inline constexpr char CLOSE[] = "Close";
inline constexpr char DIAMANDCOLLECT[] = "DiamandCollect";
inline constexpr char TRANSITION_IN[] = "TransitionIn";
inline constexpr char TRANSITION_OUT[] = "TransitionOut";
inline constexpr char COUNT_DOWN[] = "count_down_{0}";
inline constexpr char HANGMAN_DIAMOND[] = "HangmanDiamond";
inline constexpr char WHACKED[] = "whacked";
inline constexpr char MOLE_LAUGH[] = "MoleLaugh";
inline constexpr char HAMMER_MISS[] = "HammerMiss";
inline constexpr char HAMMER_ERROR[] = "HammerError";
inline constexpr char HAMMER_NAIL[] = "HammerNail";
inline constexpr char TRUE_WORD[] = "TrueWord";
inline constexpr char OLDWORD[] = "OldWord";
inline constexpr char WordDice_Game_BGM[] = "WordDice_Game_BGM";
inline constexpr char WordDice_Link_[] = "WordDice_Link_";
inline constexpr char WordDice_Letter_Appear[] = "WordDice_Letter_Appear";
// The value has one p where the identifier has two, so search by value to find its file.
inline constexpr char WordDice_Letter_Disappear[] = "WordDice_Letter_Disapear";
inline constexpr char BGM_HOME[] = "WordBGM";
inline constexpr char BGM_GAME[] = "BGM_Game";
inline constexpr char BGM_STORY_BG[] = "BGM_StoryBg";
inline constexpr char STICK_MAN_APPEAR[] = "StickManAppear";
inline constexpr char STICK_MAN_HIDE[] = "StickManHide";
inline constexpr char HINT[] = "Hint";
inline constexpr char BOMB[] = "Bomb";
inline constexpr char EXTRA_WORD[] = "ExtraWord";
inline constexpr char LEVEL_CLEAR[] = "LevelClear";
inline constexpr char BUTTON_TALK[] = "ButtonTalk";
inline constexpr char PIG_ADD_COIN[] = "PigAddCoin";
inline constexpr char HINT_LIGHTING[] = "HintLighting";
// SoundHelper::Link appends the number with no separator, so 3 gives "Link3". The array decays to
// a pointer, which `+` can join to a std::string.
inline constexpr char LINK[] = "Link";
inline constexpr char LINK_BACK[] = "LinkBack";
inline constexpr char DAILY_BONUS_HAMMER_WAVE[] = "daily_bonus_hammer_wave";
inline constexpr char DAILY_BONUS_HAMMER[] = "daily_bonus_hammer";

}  // namespace brisvane::SoundConstants
