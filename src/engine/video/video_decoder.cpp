/*
 * Turns a playing time into a picture. AdvanceTo takes frames from the track until the upcoming
 * one is still in the future, converts only the last one taken to RGBA, and leaves it in the
 * bitmap that Frame returns. Reader holds the state for this: the track, the frame read ahead, the
 * scaler and its output buffer.
 */
#include "engine/video/video_decoder.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/video/media_track.h"

namespace engine {
namespace {

constexpr int kMostFramesPerCall = 8;

}  // namespace

struct VideoDecoder::Reader {
  MediaTrack track;
  // One frame ahead: only the next frame's time tells how long a picture shows.
  const AVFrame* upcoming = nullptr;
  FfmpegPtr<SwsContext> scaler;
  // The scaler may write past a row's end, so it gets a buffer with FFmpeg's own padding.
  FfmpegPtr<AVFrame> rgba;

  bool IsDue(double seconds) const { return upcoming && track.TimeOf(*upcoming) <= seconds; }

  FfmpegPtr<AVFrame> TakeUpcoming() {
    // The clone holds its own reference to the pixels. It must be made before NextFrame, which
    // reuses the frame that `upcoming` points to.
    FfmpegPtr<AVFrame> taken(Ffmpeg::Get().av_frame_clone(upcoming));
    upcoming = track.NextFrame();
    return taken;
  }

  bool Start(Bitmap& firstPicture) {
    upcoming = track.NextFrame();
    // A length of 0 is refused because VideoPlayer ends a round as soon as the time reaches the
    // length.
    if (!upcoming || track.Length() <= 0) return false;
    rgba.reset(Ffmpeg::Get().av_frame_alloc());
    rgba->format = AV_PIX_FMT_RGBA;
    rgba->width = upcoming->width;
    rgba->height = upcoming->height;
    if (Ffmpeg::Get().av_frame_get_buffer(rgba.get(), 0) < 0) return false;
    // The first frame fixes the size of the picture; Convert scales later frames of another size
    // to it.
    firstPicture = Bitmap::Filled(rgba->width, rgba->height);
    return Convert(TakeUpcoming().get(), firstPicture);
  }

  bool Convert(const AVFrame* source, Bitmap& picture) {
    // Null when AdvanceTo found no frame due; the picture then stays as it is.
    if (!source) return false;
    const Ffmpeg& ffmpeg = Ffmpeg::Get();
    // The call takes over the old context and either returns it or frees it and makes another, so
    // it is released here rather than lent.
    scaler.reset(ffmpeg.sws_getCachedContext(
        scaler.release(), source->width, source->height, static_cast<AVPixelFormat>(source->format),
        picture.width, picture.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return false;
    ffmpeg.sws_scale(scaler.get(), source->data, source->linesize, 0, source->height, rgba->data,
                     rgba->linesize);
    for (int y = 0; y < picture.height; ++y) {
      // Copied row by row, since linesize can be more than the width times 4 bytes.
      std::memcpy(&picture.At(0, y), rgba->data[0] + y * rgba->linesize[0], picture.width * sizeof(Rgba));
    }
    return true;
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Reader> reader) : reader(std::move(reader)) {}

VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  if (auto track = MediaTrack::Open(path, AVMEDIA_TYPE_VIDEO)) {
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder(std::make_unique<Reader>(std::move(*track))));
    if (decoder->reader->Start(decoder->frame)) return decoder;
  }
  Log::Warning("Cannot play the video {}{}", path, Ffmpeg::IsInstalled() ? "" : ": FFmpeg is not installed");
  return nullptr;
}

bool VideoDecoder::CanOpenAny() { return Ffmpeg::IsInstalled(); }

double VideoDecoder::Length() const { return reader->track.Length(); }

bool VideoDecoder::AdvanceTo(double seconds) {
  // The exchange stores the new time and yields the old one: going from 5 to 2 rewinds, while
  // asking for 5 again does not.
  if (seconds < std::exchange(time, seconds)) {
    reader->track.Rewind();
    reader->upcoming = reader->track.NextFrame();
  }
  FfmpegPtr<AVFrame> due;
  // With 20 frames due, three calls take 8, 8 and 4 of them. Each taken frame replaces the one
  // before, so skipped frames cost no conversion.
  for (int i = 0; i < kMostFramesPerCall && reader->IsDue(seconds); ++i) due = reader->TakeUpcoming();
  return reader->Convert(due.get(), frame);
}

}  // namespace engine
