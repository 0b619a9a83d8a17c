/*
 * Walks through the menus around the game: settings, sign-in, quitting, pause, feedback, ideas and
 * rating. Each test starts at kLevel, works the dialogs by taps and then checks three kinds of
 * traces: the dialogs left open, the calls made to the host and the values stored. Options, stored
 * values and host settings are prepared before Start, because the launch is what picks them up.
 * SignInBy and SignOut expect the settings to be open already.
 */
#include "commerce/rules/login_helper.h"
#include "engine/app/app.h"
#include "home/feedback/prefer_dialog_context.h"
#include "home/feedback/rate_us_dialog_context.h"
#include "story/rules/game_data.h"
#include "story/rules/game_options.h"
#include "support/commerce_test.h"
#include "support/loopback_server.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

class MenusPlayTest : public CommerceTest {
 protected:
  static constexpr int kLevel = 8;

  // Typing adds to what the field already holds; a test below relies on this to complete an
  // address.
  void TypeInto(std::string_view field, const std::string& text) {
    Tap(field);
    Input::Type(text);
    Wait(0.1);
  }

  // Both the login and the sync button bring up the same sheet, so either can be named here.
  void SignInBy(std::string_view button) {
    Tap(button);
    Tap("LoginSheet/AcceptButton");
    Wait(0.3);
  }

  void SignOut() {
    Tap("LogOutButton");
    Tap("LogoutConfirmDialog/YesButton");
  }
};

TEST_F(MenusPlayTest, SettingsKeepTheirSwitchesAndReachTheHost) {
  ConfigureHost(R"({"userBehaviorLog": true})");
  Start(kLevel);
  Tap("SettingsButton");
  RestingShot("settings");
  EXPECT_EQ(CountHostCalls(R"("settingDialog","show")"), 1);
  const std::pair<const char*, const char*> switches[] = {{"MusicButton", "Setting_music"},
                                                          {"SoundButton", "Setting_sound"},
                                                          {"HapticButton", "Setting_vibrations"},
                                                          {"NotificationButton", "Setting_notification"}};
  for (const auto& [name, behavior] : switches) {
    const std::string button = name;
    // The state is read before the tap, so the loop does not assume how a switch starts. A switch
    // that was on must now be off and be reported with "off", as in "Setting_music_off".
    const bool wasOn = Sees(button + "/On");
    Tap(button);
    EXPECT_EQ(Sees(button + "/Off"), wasOn) << button;
    EXPECT_EQ(CountHostCalls(fmt::format(R"("{}_{}")", behavior, wasOn ? "off" : "on")), 1) << button;
  }
  engine::SoundRecorder sounds;
  // Taking the sounds empties the recorder, so each count covers only the time since the last one.
  const auto heard = [&sounds](std::string_view sound) {
    return static_cast<int>(std::ranges::count(sounds.Take(), fmt::format("Sound/{}", sound)));
  };
  // The loop above left the sounds off; this tap turns them on and is itself heard.
  Tap("SoundButton");
  EXPECT_EQ(heard("Button"), 1) << "once sounds are on again";
  struct Link {
    const char* button;
    const char* call;
    const char* behavior;
    const char* sound;
  };
  for (const auto& [button, call, behavior, sound] :
       {Link{"TermsServiceButton", "service.html", "", nullptr},
        {"PrivacyButton", "privacy.html", "", nullptr},
        {"RateUSButton", "sendFeedback", "Setting_feedback", "DialogAppear"},
        {"ShareButton", "shareApp", "Setting_share", "DialogAppear"},
        {"SettingsDialog/FeedbackButton", "showFAQ", "Setting_faq", nullptr}}) {
    // Drops earlier calls, so that a match below can only come from this button.
    Host::TakeCalls();
    Tap(button);
    ExpectToldHost({call, behavior});
    // A link without a sound of its own is checked for not playing the dialog's.
    EXPECT_EQ(heard(sound ? sound : "DialogAppear"), sound ? 1 : 0) << button;
  }
  Tap("SoundButton");
  EXPECT_EQ(heard("Button"), 0) << "once sounds are off";
  Tap("GiftCodeButton");
  WaitForDialog("GiftCodeDialog");
  // The settings are out of sight behind the gift code dialog and can be closed only after it.
  EXPECT_FALSE(Sees("MusicButton"));
  EXPECT_EQ(CountHostCalls("Setting_giftcode"), 1);
  Tap("GiftCodeDialog/CloseButton");
  Tap("SettingsDialog/CloseButton");
  WaitForNoDialog();
  EXPECT_EQ(CountHostCalls(R"("settingDialog","close")"), 1);

  // A new launch has to read the switches from storage. Music and haptics were tapped once and
  // sounds three times, so all three end up off.
  Launch();
  const GameOptions& kept = GameOptions::Instance();
  EXPECT_FALSE(kept.IsBgMusicOn() || kept.IsBtnSoundOn() || kept.IsHapticOn());
}

TEST_F(MenusPlayTest, OnlyTheFirstSignInPaysAndLaterOnesSync) {
  Start(kLevel);
  Tap("SettingsButton");
  SignInBy("LoginButton");
  // The first sign-in pays 200 coins; the same total further down shows that later ones pay
  // nothing.
  EXPECT_EQ(Coins(), kCoins + 200);
  EXPECT_FALSE(IsOpen("ChooseSyncDialog"));
  SignOut();
  SignInBy("LoginButton");
  WaitForDialog("ChooseSyncDialog");
  Tap("ChooseSyncDialog/NoButton");
  SignOut();
  // Signing in by the sync button does not ask about syncing; the next tap on it, now signed in,
  // opens the choice of progress.
  SignInBy("DataSyncButton");
  EXPECT_FALSE(IsOpen("ChooseSyncDialog"));
  EXPECT_EQ(Coins(), kCoins + 200);
  Tap("DataSyncButton");
  WaitForDialog("SelectProgressDialog");
  EXPECT_FALSE(IsOpen("SettingsDialog"));
}

TEST_F(MenusPlayTest, QuittingUploadsOnceAndOnlyForAFacebookUser) {
  ConfigureHost(R"({"userBehaviorLog": true})");
  for (const AuthType user : {AuthType::Guest, AuthType::Facebook}) {
    // Each user gets a fresh server, so requests of the two passes cannot mix.
    LoopbackServer server;
    options.launch.api = server.Url();
    // Stored before the start, so the game launches with this user already signed in. The doubled
    // braces are fmt's way to write single ones.
    options.prefs.Set(LoginHelper::PREF_KEY,
                      fmt::format(R"({{"id": "known", "auth_type": {}}})", static_cast<int>(user)));
    Start(kLevel);
    Back();
    RestingShot("quit");
    Tap("PlayOnButton");
    WaitForNoDialog();
    Back();
    // Drops the requests made so far, so that only the upload on quitting is counted.
    server.TakeRequests();
    Tap("YesButton");
    EXPECT_TRUE(App::IsQuitting());
    ExpectToldHost({R"("Exit_no")", R"("Exit_yes")"});
    // Lets the game finish before counting, as the upload belongs to quitting.
    Quit();
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), "POST", &LoopbackServer::Request::method),
              user == AuthType::Facebook ? 1 : 0);
  }
}

TEST_F(MenusPlayTest, PauseIgnoresTheBackKeyAndLeadsToHomeAndTheLevels) {
  Start(kLevel);
  EnterLevel();
  Tap("PauseButton");
  // The pause dialog's switches change the same options as those in the settings.
  Tap("MusicBtnSwitch");
  RestingShot("pause");
  Tap("AudioBtnSwitch");
  EXPECT_FALSE(GameOptions::Instance().IsBgMusicOn() || GameOptions::Instance().IsBtnSoundOn());
  Back();
  // The Back key must leave the game paused; only the dialog's own buttons lead out.
  EXPECT_TRUE(DialogManager::IsDialogShowing(DialogType::PauseDialog));
  Tap("PauseDialog/ContinueButton");
  Tap("PauseButton");
  Tap("PauseDialog/HomeButton");
  WaitForScene("Home");
  EnterLevel();
  Tap("PauseButton");
  Tap("PauseDialog/LevelListButton");
  WaitForDialog("LevelListDialogB");
  EXPECT_FALSE(IsOpen("PauseDialog"));
}

TEST_F(MenusPlayTest, AComplaintIsSentOnlyWithAMessage) {
  Start(kLevel);
  EnterLevel();
  Tap("FeedbackButton");
  RestingShot("prefer");
  Tap("LikeButton");
  // The like is reported under the level's Id, not its number in the story.
  EXPECT_EQ(CountHostCalls(fmt::format(R"("{}","like")", GameData::GetLevelInfoByOrder(kLevel)->Id)), 1);
  // A message of one space counts as none, so the first pass sends nothing although two tips are
  // ticked.
  for (const std::string message : {" ", "Help"}) {
    Tap("FeedbackButton");
    Tap("DislikeButton");
    Tap("Tip2");
    Tap("Tip0");
    TypeInto("MessageInputField", message);
    Shot("feedback");
    Tap("SubmitButton");
    WaitForNoDialog();
    // The texts of the ticked tips are joined without a separator and followed by two underscores.
    EXPECT_EQ(CountHostCalls("Need more levelsThe level is too hard__"), message == "Help" ? 1 : 0);
  }

  // Opened for 0 instead of a real level, the dialog must not report the like.
  DialogManager::ShowDialog(DialogType::PreferDialog, PreferDialogContext(0, "main"));
  Tap("LikeButton");
  EXPECT_EQ(CountHostCalls(R"("0","like")"), 0);
}

TEST_F(MenusPlayTest, AnIdeaNeedsAnAddressWhichIsRemembered) {
  Start(kLevel);
  Tap("ShopButton");
  WaitForDialog("ShopDialog");
  Wait(1);
  // The first row is tapped before the second is looked for, and the list is swiped to its end
  // again in between.
  for (const char* row : {"AddMoreRow", "NewIdeaRow/FeedbackButton"}) {
    for (int swipe = 0; swipe < 4; ++swipe) Drag({{270, 880}, {270, 200}});
    Tap(row);
  }
  TypeInto("WordInputField", "More spoons");
  Tap("SubmitButton");
  WaitForText("Please input an email address.");
  TypeInto("NameInputField", "ann@mail");
  Shot("new_idea");
  Tap("SubmitButton");
  WaitForText("Email format is incorrect.");
  TypeInto("NameInputField", ".example");
  Tap("SubmitButton");
  EXPECT_EQ(CountHostCalls("ann@mail.example__More spoons"), 1);
  // Opening the dialog again must show the address that was sent.
  Tap("NewIdeaRow/FeedbackButton");
  WaitForText("ann@mail.example");
}

TEST_F(MenusPlayTest, OnlyFiveStarsLeadToTheStore) {
  options.prefs.Set("ask_to_rate", 1);
  Start(kLevel);
  DialogManager::ShowDialog(DialogType::RateUsDialog, RateUsDialogContext("ask_to_rate"));
  // A tap on the slider itself gives fewer than five stars, so submitting just closes the dialog
  // and the key stays.
  Tap("StarSlider");
  RestingShot("rate_us");
  Tap("RateUsDialog/SubmitButton");
  WaitForNoDialog();
  EXPECT_TRUE(CPlayerPrefs::HasKey("ask_to_rate"));

  DialogManager::ShowDialog(DialogType::RateUsDialog, RateUsDialogContext("ask_to_rate"));
  // Stars count from zero, so this is the fifth. It leads to a second dialog, and submitting there
  // removes the key.
  Tap("StarSlider/Star4");
  RestingShot("rate_us_submit");
  Tap("RateUsSubmitDialog/SubmitButton");
  EXPECT_FALSE(CPlayerPrefs::HasKey("ask_to_rate"));
}

TEST_F(MenusPlayTest, TheNotificationGuideClosesOnOk) {
  Start(kLevel);
  // Shown directly, so the test does not depend on when the game would bring it up.
  DialogManager::ShowDialog(DialogType::NotificationGuideDialog);
  RestingShot("notification_guide");
  Tap("OkButton");
  WaitForNoDialog();
}

}  // namespace
}  // namespace brisvane
