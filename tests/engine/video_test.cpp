/*
 * Tests the video decoder and the player on real films, which ffmpeg makes in a temporary folder
 * for each test. The decoder tests ask for pictures at given times and offer files that must be
 * refused. The player test follows one node through loading, playing, being switched off, looping
 * and stopping, and listens to the mixer as well as looking at the picture. Since the film is red
 * before 0.5 s and blue after it, the colour tells the playing position.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Half a second of red and half a second of blue, over a mono tone that needs resampling.
constexpr std::string_view kRedThenBlue =
    "-f lavfi -i 'color=red:50x30:r=10:d=0.5[a];color=blue:50x30:r=10:d=0.5[b];[a][b]concat' "
    "-f lavfi -i sine=r=48000:d=1";

// Reads the last pixel, so a picture whose lower rows or right edge were not filled gives
// "neither". Compression shifts colours a little, hence the threshold of 200 instead of an exact
// match.
std::string ColorOf(const Bitmap& bitmap) {
  const Rgba pixel = bitmap.At(bitmap.width - 1, bitmap.height - 1);
  if (pixel.a < 255 || std::max(pixel.r, pixel.b) < 200) return "neither";
  return pixel.r > pixel.b ? "red" : "blue";
}

// Mixes a tenth of a second and takes the highest right sample, which a mono tone reaches only if
// it is spread to both sides.
float HearPeak(Mixer& mixer) {
  std::vector<StereoSample> samples(kSampleRate / 10);
  mixer.Mix(samples);
  return std::ranges::max(samples, {}, &StereoSample::right).right;
}

class VideoTest : public EngineTest {
 protected:
  VideoTest() { fs::create_directories(folder); }
  ~VideoTest() override { fs::remove_all(folder); }

  // The recipe passes through a shell, so filters holding brackets or semicolons need their own
  // quotes. ffmpeg picks the container from the extension in the name.
  std::string Film(std::string_view name, std::string_view recipe = kRedThenBlue) {
    const std::string path = folder / name;
    EXPECT_EQ(std::system(fmt::format("ffmpeg -nostdin -v error {} '{}'", recipe, path).c_str()), 0);
    return path;
  }

  std::string Write(std::string_view name, std::string_view text) {
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  // The process id keeps test programs that run at once out of each other's folders. The member is
  // set before the constructor body creates the folder.
  const fs::path folder = fs::temp_directory_path() / fmt::format("brisvane-video-{}", getpid());
};

TEST_F(VideoTest, GivesThePictureOfEachTime) {
  for (const char* name : {"film.mp4", "film.webm"}) {
    SCOPED_TRACE(name);
    // A cached download has no extension to go by.
    fs::rename(Film(name), folder / "cached");
    const auto decoder = VideoDecoder::Open(folder / "cached");
    ASSERT_TRUE(decoder);
    EXPECT_NEAR(decoder->Length(), 1, 0.05);
    EXPECT_EQ(decoder->Frame().width, 50);
    EXPECT_EQ(ColorOf(decoder->Frame()), "red");
    // At 10 pictures a second the first one lasts until 0.1, so 0.05 brings nothing new.
    EXPECT_FALSE(decoder->AdvanceTo(0.05));
    // A time past the end gives the last picture, and going back to 0.1 works as well.
    for (const auto& [time, color] : {std::pair{0.45, "red"}, {0.55, "blue"}, {9, "blue"}, {0.1, "red"}}) {
      EXPECT_TRUE(decoder->AdvanceTo(time)) << time;
      EXPECT_EQ(ColorOf(decoder->Frame()), color) << time;
    }
  }
}

TEST_F(VideoTest, RefusesWhatIsNotASaneLocalVideo) {
  const std::string good = Film("good.mp4");
  const auto resized = [&](const char* name, uintmax_t size) {
    fs::copy_file(good, folder / name);
    fs::resize_file(folder / name, size);
    return (folder / name).string();
  };
  // Both playlists name good.mp4, which does exist beside them, so they are refused for being
  // playlists and not for a missing target. The cut and the lengthened file both begin as a good
  // film.
  for (const std::string& path : {
           (folder / "missing.mp4").string(),
           folder.string(),
           "concat:" + good,
           Write("empty.mp4", ""),
           Write("page.mp4", "<html>Not found</html>"),
           Write("list.mp4", "ffconcat version 1.0\nfile good.mp4\nduration 1\n"),
           Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\ngood.mp4\n#EXT-X-ENDLIST\n"),
           resized("cut.mp4", fs::file_size(good) / 2),
           resized("long.mp4", 1 << 30),
           Film("wide.mp4", "-f lavfi -i color=red:4096x2048 -frames 1 -preset ultrafast"),
           Film("sound.mp4", "-f lavfi -i sine=d=0.1"),
       }) {
    EXPECT_FALSE(VideoDecoder::Open(path)) << path;
  }
}

TEST_F(VideoTest, PlayerShowsPausesAndLoopsWithSound) {
  Mixer& mixer = Audio::OpenWithoutDevice();
  SoundRecorder recorder;
  const auto node = Build("{}");
  auto& player = node->Add<VideoPlayer>(Json::Object({{"loop", true}}));
  const auto shown = [&] { return ColorOf(node->Get<Image>()->GetPicture()->ReadPixels()); };
  ASSERT_TRUE(player.Load(Film("film.mp4")));
  Wait(0.7);
  EXPECT_EQ(shown(), "red");
  EXPECT_EQ(HearPeak(mixer), 0);

  player.Play();
  Wait(0.7);
  EXPECT_EQ(shown(), "blue");
  EXPECT_GT(HearPeak(mixer), 0.05f);

  node->SetActive(false);
  Wait(0.5);
  // The first tenth of a second after the switch may still carry sound and is thrown away; the
  // next must be silent.
  HearPeak(mixer);
  EXPECT_EQ(HearPeak(mixer), 0);
  node->SetActive(true);
  player.Play();
  Wait(0.5);
  // Play goes on from about 0.7, so half a second later the loop has wrapped to about 0.2, which
  // is red.
  EXPECT_EQ(shown(), "red");
  EXPECT_EQ(recorder.Take().size(), 2);

  player.SetLoops(false);
  Wait(1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(shown(), "blue");

  EXPECT_FALSE(player.Load(folder / "missing.mp4"));
  player.Play();
  Frames();
  EXPECT_FALSE(node->Get<Image>()->GetPicture());
}

}  // namespace
}  // namespace engine
