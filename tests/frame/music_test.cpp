#include "frame/audio/audio_manager.h"
#include "frame/audio/sound_helper.h"
#include "frame/game_hooks.h"
#include "support/frame_test.h"
#include "support/sound_recorder.h"

namespace brisvane {
namespace {

class MusicTest : public FrameTest {
 protected:
  const AudioSource& Current() { return AudioManager::Instance->BackgroundMusic().MainAudio(); }
  const AudioSource& Outgoing() { return AudioManager::Instance->BackgroundMusic().AuxiliaryAudio(); }

  void StartCrossFade() {
    SoundHelper::ChangeBackgroundMusic("WordBGM", 1, false);
    SoundHelper::CrossChangeBackgroundMusic("BGM_Game", 1, 0.8f, 1);
    Wait(0.3);
  }
};

TEST_F(MusicTest, TheSwitchesGateEffectsAndMuteMusic) {
  SoundRecorder sounds;
  SoundHelper::Link(3);
  EXPECT_THAT(sounds.Take(), testing::ElementsAre("Sound/Link3"));

  GameHooks::Get().isSoundOn = GameHooks::Get().isMusicOn = [] { return false; };
  SoundHelper::Button();
  EXPECT_THAT(sounds.Take(), testing::IsEmpty());
  StartCrossFade();
  EXPECT_TRUE(Current().IsMuted() && Current().IsPlaying());
  AudioManager::Instance->PauseBackgroundMusic();
  AudioManager::Instance->ResumeBackgroundMusic();
  EXPECT_FALSE(Current().IsPlaying());
}

TEST_F(MusicTest, ACrossFadeHandsOverAndStopsTheOldTrack) {
  StartCrossFade();
  EXPECT_THAT(Current().Volume(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
  EXPECT_TRUE(Outgoing().IsPlaying());
  Wait(0.8);
  EXPECT_EQ(Current().Clip().Name(), "BGM_Game");
  EXPECT_EQ(Current().Volume(), 1);
  EXPECT_FALSE(Outgoing().IsPlaying());
}

TEST_F(MusicTest, WhateverCutsACrossFadeShortStopsTheOldTrack) {
  const Action interruptions[] = {[] { AudioManager::Instance->BackgroundMusicFadeDown(0.5f); },
                                  [] { AudioManager::Instance->StopBackgroundMusic(); },
                                  [] { SoundHelper::ChangeBackgroundMusic("WordBGM", 1, true); }};
  for (const Action& interrupt : interruptions) {
    StartCrossFade();
    interrupt();
    EXPECT_FALSE(Outgoing().IsPlaying());
  }
}

}  // namespace
}  // namespace brisvane
