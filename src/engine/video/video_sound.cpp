/*
 * Decodes a video's sound on demand as a stream of stereo float samples. Read hands out what is
 * left of the last converted frame and converts another once that is used up.
 */
#include "engine/video/video_sound.h"

#include "engine/video/media_track.h"

namespace engine {
namespace {

class SoundTrackStream final : public SampleStream {
 public:
  explicit SoundTrackStream(MediaTrack track) : track(std::move(track)) {}

  size_t Read(std::span<StereoSample> samples) override {
    // A frame may yield no samples while the resampler holds them back, so this goes on until
    // there are some, or no frame can be had.
    while (unread.empty()) {
      if (!ConvertNextFrame()) return 0;
    }
    // With 1024 samples unread and room for 600, this call gives 600 and the next starts with the
    // other 424.
    const size_t count = std::min(samples.size(), unread.size());
    std::ranges::copy(unread.first(count), samples.begin());
    unread = unread.subspan(count);
    return count;
  }

  void Rewind() override {
    track.Rewind();
    unread = {};
  }

 private:
  bool ConvertNextFrame() {
    AVFrame* frame = track.NextFrame();
    if (!frame) return false;
    // Only the number of channels is known here, so the usual layout for that number is assumed:
    // stereo for 2.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      ffmpeg.av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    }
    converted.reset(ffmpeg.av_frame_alloc());
    // FLT is the interleaved format: both channels lie alternately in data[0], which can thus be
    // read as StereoSample.
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = kSampleRate;
    ffmpeg.av_channel_layout_default(&converted->ch_layout, 2);
    // The resampler sets itself up from the first frame, and refuses a later one of another format.
    if (ffmpeg.swr_convert_frame(resampler.get(), converted.get(), frame) < 0) return false;
    // Points into `converted`, so that frame may be replaced only once `unread` is used up or
    // cleared.
    unread = {reinterpret_cast<StereoSample*>(converted->data[0]),
              static_cast<size_t>(converted->nb_samples)};
    return true;
  }

  // Declared before `resampler`, whose initializer uses it.
  const Ffmpeg& ffmpeg = Ffmpeg::Get();
  MediaTrack track;
  FfmpegPtr<SwrContext> resampler{ffmpeg.swr_alloc()};
  FfmpegPtr<AVFrame> converted;
  std::span<const StereoSample> unread;
};

std::unique_ptr<SampleStream> OpenSoundTrack(const std::string& path) {
  auto track = MediaTrack::Open(path, AVMEDIA_TYPE_AUDIO);
  return track ? std::make_unique<SoundTrackStream>(std::move(*track)) : nullptr;
}

}  // namespace

AudioClip LoadVideoSound(const std::string& path) {
  // Opened only to see whether there is sound and how long it is. The clip gets a function that
  // opens the file anew, so each stream has a track of its own.
  const auto track = MediaTrack::Open(path, AVMEDIA_TYPE_AUDIO);
  if (!track) return {};
  return {path, static_cast<float>(track->Length()), [path] { return OpenSoundTrack(path); }};
}

}  // namespace engine
