/*
 * Drives timers, buttons, menus and animations through simulated frames, touches and waits, then
 * reads back the state of the nodes. Most tests build a small node tree from JSON, or take a
 * shipped piece, and sample it at chosen moments of the virtual clock. Waits add up within a test,
 * so changing one shifts every later sample. Game values such as the sound switch and the diamond
 * count come from hooks, which a test sets before it creates the widget that reads them.
 */
#include "frame/animations/diy_flash.h"
#include "frame/animations/hint_warn_animation.h"
#include "frame/animations/money_fly_animation.h"
#include "frame/animations/move_animation.h"
#include "frame/animations/text_update_animation.h"
#include "frame/game_hooks.h"
#include "frame/time/timer.h"
#include "frame/widgets/coin_canvas.h"
#include "frame/widgets/drop_down_menu.h"
#include "frame/widgets/m_button.h"
#include "frame/widgets/screen_adjusters.h"
#include "support/frame_test.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

using WidgetTest = FrameTest;

TEST_F(WidgetTest, TimersCountFramesAndNeverRunADelayInsideTheCall) {
  Button* host = Build(R"({"Button": {}})")->Get<Button>();
  std::string ran;
  for (const int frames : {0, 1, 2})
    Timer::ScheduleFrames(
        frames, [&, frames] { ran += std::to_string(frames); }, host);
  Timer::Schedule(
      0, [&] { ran += "d"; }, host);
  Timer::Schedule(
      0, [&] { ran += "cancelled"; }, host)
      .Stop();
  // Zero frames means at once, inside the call, whereas a delay of zero seconds waits for the next
  // frame and there runs ahead of the one-frame timer.
  EXPECT_EQ(ran, "0");
  Frames();
  EXPECT_EQ(ran, "0d1");
  Frames();
  EXPECT_EQ(ran, "0d12");
}

TEST_F(WidgetTest, APressedButtonFollowsTheFingerAndAlwaysComesBack) {
  const Handle<Node> button = Build(R"({"size": 200, "Button": {}, "ButtonDownEffect": {},
      "AdjustButtonContent": {"contents": ["Label"]}, "children": [{"name": "Label"}]})");
  const auto settledScale = [&] {
    Wait(0.2);
    return button->Scale().x;
  };
  Press({0, 0});
  EXPECT_FLOAT_EQ(settledScale(), 0.9f);
  // The button is 200 wide and centred on the origin, so its edge is at 100 and this point is well
  // outside.
  DragTo({400, 0});
  EXPECT_FLOAT_EQ(settledScale(), 1);
  DragTo({0, 0});
  EXPECT_FLOAT_EQ(settledScale(), 0.9f);
  // Disabled while held down: the release must still restore the scale, or the button would stay
  // shrunk.
  button->Get<Button>()->SetInteractable(false);
  Release();
  EXPECT_FLOAT_EQ(settledScale(), 1);

  for (int tap = 0; tap < 5; ++tap) Tap(button);
  // Taps that turn the content back half-way down or up.
  for (int tap = 0; tap < 5; ++tap) {
    // Each wait is too short for the content to settle, so an animation that took its current
    // place as the resting one would drift a little with every tap.
    Press({0, 0});
    Wait(0.05);
    Release();
    Wait(0.05);
  }
  Wait(0.2);
  EXPECT_FLOAT_EQ(button->Find("Label")->Position().y, 0);
  Press({0, 0});
  // The button is still disabled: its scale no longer reacts, but its content goes on moving by 6.
  EXPECT_FLOAT_EQ(settledScale(), 1);
  EXPECT_FLOAT_EQ(button->Find("Label")->Position().y, -6);
}

TEST_F(WidgetTest, AClickAnimationIgnoresAnotherUntilItEnds) {
  MButton& button = *Build(R"({"MButton": {}})")->Get<MButton>();
  int done = 0;
  button.PlayDisableAnimation([&] { done += 1; }, true);
  button.PlayClickAnimation([&] { done += 10; });
  Wait(1);
  // The callbacks add different amounts to tell them apart: 10 would mean that the click ran
  // instead, 11 that both did.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(button.IsEnabled());
}

TEST_F(WidgetTest, TheDropDownMenuFlipsTheOptionsWithOneClickThatTurningSoundsOffSilences) {
  bool soundOn = true, musicOn = true;
  GameHooks::Get().isSoundOn = [&] { return soundOn; };
  GameHooks::Get().setSoundOn = [&](bool on) { soundOn = on; };
  GameHooks::Get().isMusicOn = [&] { return musicOn; };
  GameHooks::Get().setMusicOn = [&](bool on) { musicOn = on; };
  const auto menu = Instantiate<DropDownMenu>("Pieces/DropDownMenu");
  menu->Initialize();
  menu->Appear(true);
  Wait(0.3);
  engine::SoundRecorder sounds;
  const auto clicksOf = [&](const char* button) {
    Tap(menu->Find(button));
    Wait(0.1);
    // Take also empties the recorder, so each count covers a single tap.
    return std::ranges::count(sounds.Take(), "Sound/Button");
  };
  EXPECT_EQ(clicksOf("MusicButton"), 1);
  EXPECT_FALSE(musicOn);
  EXPECT_EQ(menu->Find<Image>("MusicButton/Icon")->GetPicture()->Name(), "Art/icons/music_off");
  // The option flips before the click is played, so switching off silences its own click and
  // switching on is heard.
  EXPECT_EQ(clicksOf("SoundButton"), 0) << "turned the sounds off";
  EXPECT_EQ(clicksOf("SoundButton"), 1) << "turned them on";
  EXPECT_TRUE(soundOn);
  menu->Dispose();
  Tap(menu->Find("MusicButton"));
  // Music was already off; a handler that outlived Dispose would have turned it on again.
  EXPECT_FALSE(musicOn);
}

TEST_F(WidgetTest, AdjustersScaleOnlyInTheirOwnDirection) {
  const struct {
    const char* component;
    float screenWidth, scale;
  } cases[] = {
      {R"("ScreenAdjustor": {})", 1000, 700.f / 762},
      {R"("ScreenAdjustor": {})", 1080, 1},
      {R"("AdjustChildren": {})", 1440, 1},
      {R"("AdjustChildren": {"onlyAmplify": true})", 540, 1},
      {R"("AdjustChildren": {"isAmplify": true})", 1620, 1.5f},
  };
  for (const auto& [component, screenWidth, scale] : cases) {
    // Set before Build, so that the component finds this width from its start. At 1620 the
    // amplified scale is 1620 / 1080 = 1.5, while the AdjustChildren rows expecting 1 would
    // otherwise give 1440 / 1080 or 540 / 1080.
    Reg::ScreenSize.x = screenWidth;
    const Handle<Node> node = Build(fmt::format(R"({{{}, "children": [{{"name": "Child"}}]}})", component));
    // The canvas transform includes the scales of the parents, so the check holds whether the
    // component scales its own node or the child.
    EXPECT_FLOAT_EQ(node->Find("Child")->ToCanvas().xAxis.x, scale) << component;
  }
}

TEST_F(WidgetTest, TheCoinCounterCountsUpJumpsDownAndMarksTheLandingPlace) {
  GameHooks::Get().diamondCount = [] { return 100; };
  const auto counterAt = [](int y) {
    const Handle<Node> node = Build(fmt::format(R"({{"use": "Pieces/CoinCounter", "pos": [0, {}]}})", y));
    SendOnCreate(*node);
    return node;
  };
  EXPECT_NEAR(CoinCanvas::GetCoinPosition().y, 9.1f, 0.01f);
  const Handle<Node> screen = counterAt(300), dialog = counterAt(500);
  // The newest counter marks the place, in units of 100 canvas points: 500 gives 5. Once it is
  // destroyed, the earlier one at 300 takes over again; with no counter at all, a default near 9.1
  // is returned.
  EXPECT_FLOAT_EQ(CoinCanvas::GetCoinPosition().y, 5);
  dialog->Destroy();
  Frames();
  EXPECT_FLOAT_EQ(CoinCanvas::GetCoinPosition().y, 3);

  const auto shown = [&] { return std::stoi(screen->Find<Text>("Count")->GetText()); };
  Reg::EventDispatcher.DispatchEvent(AppEventType::DiamondCountChanged, 160);
  Wait(0.25);
  // Halfway through a count of about half a second, 100 to 160 should show about 130. The way down
  // is checked without any wait, since it must not animate.
  EXPECT_NEAR(shown(), 130, 10);
  Wait(0.3);
  EXPECT_EQ(shown(), 160);
  Reg::EventDispatcher.DispatchEvent(AppEventType::DiamondCountChanged, 100);
  EXPECT_EQ(shown(), 100);
}

TEST_F(WidgetTest, APanelOvershootsOnItsWayInAndAShowCancelsADismissal) {
  const Handle<Node> panel = Build(R"({"MoveAnimation": {"direction": "left"}})");
  MoveAnimation& slide = *panel->Get<MoveAnimation>();
  EXPECT_EQ(panel->Position().x, -190);
  // The show that follows at once must drop this callback; running it fails the test.
  slide.Dismiss([] { FAIL(); });
  slide.Show();
  // The waits accumulate, so the samples lie at 0.2, 0.3 and 0.8 seconds: 30 past the resting
  // place, 10 short of it, then at rest.
  for (const auto& [seconds, x] : {std::pair(0.2, 30), {0.1, -10}, {0.5, 0}}) {
    Wait(seconds);
    EXPECT_NEAR(panel->Position().x, x, 0.5);
  }
}

TEST_F(WidgetTest, TheHintWobblesOnlyAfterTenIdleSeconds) {
  const Handle<Node> hint =
      Build(R"({"HintWarnAnimation": {}, "children": [{"name": "Light", "Image": {}}]})");
  Wait(5);
  hint->Get<HintWarnAnimation>()->ResetCurrentTime();
  Wait(5.3);
  // 10.3 seconds have passed since the start but only 5.3 since the reset, so the hint must be
  // still. The next wait brings the idle time to 10.2.
  EXPECT_EQ(hint->Rotation(), 0);
  Wait(4.9);
  EXPECT_GT(hint->Rotation(), 10);
  Wait(1);
  EXPECT_EQ(hint->Position(), Vec2(0));
}

TEST_F(WidgetTest, TheTypewriterRunsOnRealTimeAndReportsOnce) {
  const Handle<Node> label = Build(R"({"Text": {"text": "old"}, "TextUpdateAnimation": {}})");
  int finished = 0;
  // Stops scaled time, so only an effect that counts real time can advance.
  Clock::SetTimeScale(0);
  label->Get<TextUpdateAnimation>()->StartEffect("héllo", [&] { ++finished; });
  Wait(0.25);
  // Two characters but three bytes in UTF-8: the text must be cut between characters, never inside
  // one.
  EXPECT_EQ(label->Get<Text>()->GetText(), "hé");
  Wait(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, CoinsArriveOneByOneAndTheFlightEndsHalfASecondLater) {
  std::vector<double> times;
  const auto note = [&] { times.push_back(Clock::Time()); };
  MoneyFlyAnimation::Show(Stage::Root(), 3, {0, -10}, {0, 10}, note, note);
  Wait(3);
  // One callback serves both the arrivals and the end: three coins 0.05 apart, then the end 0.5
  // after the last. Pointwise also compares the lengths, so an extra or missing call fails.
  EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(0.02), {2.0, 2.05, 2.1, 2.6}));
  EXPECT_TRUE(Stage::Root().AllBelow<MoneyFlyAnimation>().empty());
}

TEST_F(WidgetTest, TheLightCrossesTheRowAndGoesOut) {
  const auto flash = Instantiate<DIYFlash>("Pieces/RowFlash");
  flash->Play({-300, 0}, {300, 0}, 180, 0);
  Wait(0.3);
  EXPECT_GT(flash->Find("Light")->Alpha(), 0.5f);
  Wait(1);
  // The light runs on 250 beyond the end point it was given and is dark by the time it stops
  // there.
  EXPECT_EQ(flash->Find("Light")->Position().x, 550);
  EXPECT_EQ(flash->Find("Light")->Alpha(), 0);
}

}  // namespace
}  // namespace brisvane
