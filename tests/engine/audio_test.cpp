/*
 * Tests sound playback mostly without a device, by asking the mixer for samples and comparing them
 * with numbers worked out by hand. ListedStream supplies those known samples, and ClipOf wraps
 * them in a clip that claims one second. Play state is tested against the clock and levels against
 * the mixed samples, so the two need not agree in length. The last tests open SDL's dummy device
 * and decode the shipped sounds.
 */
#include "engine/audio/audio.h"

#include <cstdlib>
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/content.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

class ListedStream : public SampleStream {
 public:
  ListedStream(std::vector<float> values, Action onRead)
      : values(std::move(values)), onRead(std::move(onRead)) {}

  // Hands out one sample a call, so a reader must keep asking until it gets 0 and cannot count on
  // a full block.
  size_t Read(std::span<StereoSample> samples) override {
    RunOnce(onRead);
    if (next == values.size()) return 0;
    samples[0] = {values[next], values[next]};
    ++next;
    return 1;
  }
  void Rewind() override { next = 0; }

 private:
  std::vector<float> values;
  Action onRead;
  size_t next = 0;
};

// Lasts a second by the clock, however few its samples.
AudioClip ClipOf(std::vector<float> values, Action onRead = {}) {
  // Captures by value, so each opened stream has its own copy and starts at the first sample.
  return {"Sound/listed", 1, [=] { return std::make_unique<ListedStream>(values, onRead); }};
}

std::vector<float> Hear(size_t count) {
  std::vector<StereoSample> samples(count);
  Audio::GetMixer()->Mix(samples);
  std::vector<float> left;
  for (const StereoSample& sample : samples) left.push_back(sample.left);
  return left;
}

// The level once a change of volume has slid into place.
float HearLevel() { return Hear(4).back(); }

class AudioTest : public EngineTest {
 protected:
  AudioSource Looping(std::vector<float> values) {
    AudioSource looping;
    looping.SetLoops(true);
    looping.SetClip(ClipOf(std::move(values)));
    looping.Play();
    return looping;
  }
};

TEST_F(AudioTest, PlayStateFollowsTheRealClockWithoutADevice) {
  SoundRecorder recorder;
  // Stops the scaled game time, which must not hold up sounds.
  Clock::SetTimeScale(0);
  AudioSource source;
  source.SetClip(ClipOf({}));
  source.Play();
  Wait(0.5);
  source.Pause();
  Wait(2);
  EXPECT_FALSE(source.IsPlaying());
  // The 2 paused seconds do not count. After resuming, 0.5 + 0.4 = 0.9 is still within the clip's
  // one second and 0.9 + 0.2 = 1.1 is past it.
  EXPECT_NEAR(source.Time(), 0.5, 0.02);

  source.Resume();
  Wait(0.4);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoops(true);
  source.Play();
  Wait(2.25);
  source.SetLoops(false);
  // 2.25 seconds of a one-second loop leave the place at 0.25, and with looping off the clip ends
  // within the next second.
  EXPECT_NEAR(source.Time(), 0.25, 0.02);
  Wait(1);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(AudioClip::Load("Sound/LevelClear"));
  EXPECT_TRUE(source.IsPlaying());
  // One entry for each start; resuming adds none.
  EXPECT_THAT(recorder.Take(), ElementsAre("Sound/listed", "Sound/listed", "Sound/LevelClear"));
}

TEST_F(AudioTest, MissingSoundIsAnErrorAndPlaysAsNothing) {
  SoundRecorder recorder;
  AudioSource source;
  source.PlayOneShot(AudioClip::Load("Sound/Nowhere"));
  ExpectError("Sound/Nowhere.ogg");
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(recorder.Take(), ElementsAre());
  // The right first four letters are not enough for a stream to open.
  EXPECT_FALSE(OggStream::Open(std::make_shared<std::string>("OggS and then nonsense")));
}

TEST_F(AudioTest, LoopsHaveNoGapAndOneShotsSoundOverThem) {
  Audio::OpenWithoutDevice();
  AudioSource source = Looping({0.125f, 0.25f, 0.375f});
  source.PlayOneShot(ClipOf({0.25f, 0.25f}));
  // The one-shot adds 0.25 to the first two samples only. The loop goes from 0.375 straight back
  // to 0.125, with no silent sample between.
  EXPECT_THAT(Hear(7), ElementsAre(0.375f, 0.5f, 0.375f, 0.125f, 0.25f, 0.375f, 0.125f));
}

TEST_F(AudioTest, TwoTracksMixAtTheirOwnVolumes) {
  Audio::OpenWithoutDevice();
  AudioSource first = Looping({0.5f});
  AudioSource second = Looping({0.25f});
  // Swaps two sources that are already playing, and each sound must follow its source. "second"
  // now holds the 0.5 track, so at half volume the sum is 0.25 + 0.25.
  std::swap(first, second);
  second.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(HearLevel(), 0.5f);

  first.SetIgnoresListenerVolume(true);
  Audio::SetListenerVolume(0);
  EXPECT_FLOAT_EQ(HearLevel(), 0.25f);
  first.SetMuted(true);
  EXPECT_FLOAT_EQ(HearLevel(), 0);
  EXPECT_TRUE(first.IsPlaying());
}

TEST_F(AudioTest, PausingHoldsThePlaceAndStoppingDoesNotClick) {
  Audio::OpenWithoutDevice();
  std::optional source = Looping({0.5f, 0.5f, 0.25f});
  source->Pause();
  // The pause fades over the two samples asked for: 0.5 * 0.5, then 0.5 * 0.
  EXPECT_THAT(Hear(2), ElementsAre(0.25f, 0));
  EXPECT_THAT(Hear(5), Each(0));
  source->Resume();
  // The faded samples count as played and the silent ones do not, so the third value comes next.
  EXPECT_THAT(Hear(1), ElementsAre(0.25f));

  source.reset();
  // The source is gone, yet the mixer still fades out what it was playing.
  EXPECT_THAT(Hear(2), ElementsAre(0.25f, 0));
  EXPECT_THAT(Hear(5), Each(0));
}

TEST_F(AudioTest, APileOfSoundsStaysInRange) {
  Audio::OpenWithoutDevice();
  AudioSource source;
  for (int i = 0; i < 100; ++i) source.PlayOneShot(ClipOf({0.9f, -0.9f}));
  // The sums would be 90 and -90; the mixer must bring them to about 1 and -1.
  EXPECT_THAT(Hear(2), ElementsAre(FloatNear(1, 1e-3f), FloatNear(-1, 1e-3f)));
}

TEST_F(AudioTest, ADeviceDrawsOnTheMixerAndNoDeviceIsNoError) {
  // SDL takes its driver from this variable. An unknown name makes opening fail, and "dummy" opens
  // without hardware. It is cleared again so that later tests in the same process do not inherit
  // it.
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(Audio::Open());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(Audio::Open());
  unsetenv("SDL_AUDIODRIVER");

  std::promise<void> read;
  AudioSource source;
  source.PlayOneShot(ClipOf({0.5f}, [&] { read.set_value(); }));
  // The test never calls the mixer itself, so only the opened device can cause this read. The
  // minute is an upper limit, and the wait ends at the first read.
  EXPECT_EQ(read.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
  Audio::Close();
}

std::vector<float> ReadAll(SampleStream& stream) {
  std::vector<float> left;
  std::array<StereoSample, 1024> block;
  while (const size_t count = stream.Read(block)) {
    for (size_t i = 0; i < count; ++i) left.push_back(block[i].left);
  }
  return left;
}

TEST_F(AudioTest, EveryShippedSoundLoads) {
  const auto paths = Content::List("Sound", ".ogg");
  // Without this, an empty list would let the loop below pass without checking a sound.
  EXPECT_FALSE(paths.empty());
  for (const auto& path : paths) EXPECT_GT(AudioClip::Load(path).Length(), 0) << path;
}

TEST_F(AudioTest, AClipDecodesWholeAndTheSameAfterRewinding) {
  for (const char* path : {"Sound/Button", "Sound/LevelClear"}) {
    const AudioClip clip = AudioClip::Load(path);
    const auto stream = clip.OpenStream();
    const auto first = ReadAll(*stream);
    // The decoded count must match the stated length to within one sample.
    EXPECT_NEAR(first.size(), clip.Length() * kSampleRate, 1) << path;
    EXPECT_GT(std::ranges::max(first), 0.1f) << path;
    stream->Rewind();
    // Comparing inside EXPECT_TRUE keeps a failure from printing the sample lists.
    EXPECT_TRUE(ReadAll(*stream) == first) << path;
  }
}

}  // namespace
}  // namespace engine
