/*
 * Names the entries of the preference store in one place. A constant may be renamed freely, but a
 * changed text points to a new, empty entry and leaves the player's old value behind. Texts must
 * be unique, since two constants with one text would share a value. Nothing here fixes an entry's
 * type, so readers and writers must use matching accessors.
 */
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Players' saves hold these texts, so their spelling stays as it is.
struct PrefKeys {
  static constexpr const char* SIDE_STORY_CURRENT_LEVEL = "side_story_current_level";
  static constexpr const char* MAX_PASSED_LEVEL = "max_passed_level";
  // This text is also the beginning of the next one, so a search by prefix finds both entries.
  static constexpr const char* CURRENT_AVAILABLE_STEPS = "current_available_steps";
  static constexpr const char* CURRENT_AVAILABLE_STEPS_LEVEL = "current_available_steps_level";
  static constexpr const char* IS_SHOW_NEW_TASK = "is_show_new_task";
  static constexpr const char* CHALLENGE_CURRENT_DAY = "challenge_current_day";
  static constexpr const char* CHALLENGE_CURRENT_LEVEL = "challenge_current_level";
  static constexpr const char* LAST_CLAIM_CHALLENGE_DAY = "last_claim_challenge_day";
  // The suffix is part of the key: a value stored under the text without it is not read.
  static constexpr const char* IS_ALL_GUIDES_COMPLETED = "all_guides_completed_v10";
  static constexpr const char* IS_ALL_CHALLENGE_GUIDES_COMPLETED = "all_challenge_guides_completed";
  static constexpr const char* USER_COIN_COUNT = "user_coin_count";
  static constexpr const char* USER_DIAMOND_COUNT = "user_diamond_count";
  static constexpr const char* USER_FREE_BOMB_COUNT = "user_free_bomb_count";
  static constexpr const char* IS_GUIDE_RATEUS = "is_guide_rateus";
  // Read through IsFirstTimePlay, where an absent entry counts as true.
  static constexpr const char* PREF_KEY_IS_FIRST_PLAY = "is_first_play";
  // The spelling in the text differs from the constant's, and it is the text that finds the stored
  // value.
  static constexpr const char* OPTIONS_BG_MUSIC_ON = "options_bg_muisc_on";
  static constexpr const char* OPTIONS_BUTTON_SOUND_ON = "options_button_sound_on";
  static constexpr const char* OPTIONS_HAPTIC_ON = "options_haptic_on";
  // The text is shorter than the constant's name and has a suffix, so search the saves for the
  // text.
  static constexpr const char* IS_CLEAR_LAST_VERSION_PROGRESS = "is_clear_progress_v5";
  // A Unix time stored as an int. RecordInterstialShowTime writes it and IsOverInterstialInterval
  // compares it with the current time.
  static constexpr const char* LAST_SHOW_INTERSTIAL_TIME = "last_show_interstial_time";
  static constexpr const char* PREF_KEY_ESCAPED = "pref_key_escaped";
  // The underscore at the end belongs to the text.
  static constexpr const char* IS_OBJECT_PREMIUM = "is_premium_";
  static constexpr const char* BOOST_UNTIL_DAY = "boost_until_day";
  static constexpr const char* LAST_SHOW_PROGRESS_LEVEL = "last_show_progress_level";
  static constexpr const char* IS_CLUE_FREE_COIN_SHOW = "is_clue_free_coin_show";
  static constexpr const char* IS_BOMB_GUIDE_SHOW = "is_bomb_guide_show";
  static constexpr const char* IS_BOMB_ACT_GUIDE_SHOW = "is_bomb_act_guide_show";
  // The constant ends in SHOWN, the text in show.
  static constexpr const char* IS_FROZEN_GUIDE_SHOWN = "is_frozen_guide_show";
  // A counter that RecordUseHintOrBomb raises by one without saving.
  static constexpr const char* USE_HINT_AND_BOMD_COUNT = "use_hint_and_bomd_count";
  static constexpr const char* PREF_KEY_SHOWN_NOTIFICATIN_GUIDE = "show_notification_guide";
  static constexpr const char* PREF_KEY_REQUEST_NOTIFICATION = "request_notification";
  // Here the constant says INPUT, but the stored text says user.
  static constexpr const char* FEEDBACK_INPUT_EMAIL = "feedback_user_email";
  // The text lacks the "win" of the constant's name.
  static constexpr const char* LAST_CHALLENGE_WIN_TIME = "last_challenge_time";
  static constexpr const char* CHALLENGE_CONTINUOUS_WIN = "challenge_continuous_win";
  // Unlike the other texts, this one is written with capitals and no underscores.
  static constexpr const char* PromptUnlockDialog = "PromptUnlockDialog";
  static constexpr const char* LAUNCHER_KEYWORD = "launcher_keyword";
  static constexpr const char* DAILY_CHALLENGE_GUIDE_DONE = "daily_challenge_guide_done";
  static constexpr const char* SHOP_FREE_COIN = "shop_free_coin";
  static constexpr const char* LANDING_REWARD_DATE_TIME = "landing_reward_date_time";
  static constexpr const char* LANDING_SHOW_DATE_TIME = "landing_show_date_time";
  // Separate from the entity count below; raising one leaves the other as it is.
  static constexpr const char* LANDING_REWARD_COUNT = "landing_reward_count";
  static constexpr const char* LANDING_ENTITY_REWARD_COUNT = "landing_entity_reward_count";
  static constexpr const char* IS_ENTER_MAIL = "is_enter_mail";
  static constexpr const char* LANDING_FOURTH_MAIL = "landing_fourth_mail";
  static constexpr const char* IS_FIRST_OPEN_REWARD = "is_first_open_reward";
  static constexpr const char* ALREADY_LANDING_COUNT = "already_landing_count";
  static constexpr const char* IS_CLICK_LANDING_DROP_BUTTON = "is_click_landing_drop_button";
  static constexpr const char* LAST_VIDEO_AD_SHOW_TIME = "last_video_ad_show_time";
  static constexpr const char* IS_CHAPTER_UNLOCK = "is_chapter_unlock";
  static constexpr const char* IS_DEALED_CHALLENGE_CONFIG = "is_dealed_challenge_config";
  static constexpr const char* CURRENT_BRILLIANCE = "current_brilliance";
  // Has its own entry beside LAST_CHALLENGE_WIN_TIME, so the two challenges do not overwrite each
  // other's time.
  static constexpr const char* LAST_CROSS_CHALLENGE_WIN_TIME = "last_cross_challenge_time_v2";
  static constexpr const char* CROSS_CHALLENGE_CONTINUOUS_WIN = "cross_challenge_continuous_win";
  static constexpr const char* KEY_IAP_GUIDE_SHOW_TIME = "last_iap_guide_show_time";
  // Here "key_" is part of the stored text, as in the next entry; the KEY_ constants after those
  // leave it out.
  static constexpr const char* KEY_LAST_HOME_HILL_SHOW_DATE = "key_last_home_hill_show_date";
  static constexpr const char* KEY_LAST_HILL_SHOW_DATE = "key_last_hill_show_date";
  // The start of the next text as well, so match the whole key and not a prefix.
  static constexpr const char* KEY_HILL_GUIDE_TIMES = "iap_hill_times";
  static constexpr const char* KEY_HILL_GUIDE_TIMES_ALL = "iap_hill_times_all";
  static constexpr const char* KEY_LEVEL_PLAYED = "level_played";
  static constexpr const char* KEY_LAST_ARRIVEDOOR_TIME = "last_arrivedoor_time";
  static constexpr const char* KEY_LAST_HILL_GUIDE_LEVEL = "last_hill_guide_level";
  static constexpr const char* KEY_LAST_HILL_GUIDE_NAME = "last_hill_guide_name";
  // The text is abbreviated and cannot be derived from the constant's name.
  static constexpr const char* KEY_IAP_GUIDE_TRIGGER_TIMES = "iapgd_trgcnt";
};

}  // namespace brisvane
