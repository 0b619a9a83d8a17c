// For the .cpp files of this folder only.
#pragma once

#include <optional>
#include <string>

#include "engine/video/ffmpeg.h"

namespace engine {

// The pictures or the sound of a video file, decoded in order. Each track reads the file for
// itself, so the sound can run on the audio thread without sharing anything.
class MediaTrack {
 public:
  // Nothing unless this is a plain local MP4 or Matroska (WebM) file of sane size with such a track.
  static std::optional<MediaTrack> Open(const std::string& path, AVMediaType type);

  // In seconds; 0 when the file does not say.
  double Length() const;

  // Null at the end, or where the file is damaged. Good until the next call.
  AVFrame* NextFrame();
  // Seconds from the track's start.
  double TimeOf(const AVFrame& frame) const;
  void Rewind();

 private:
  MediaTrack() = default;
  bool OpenFile(const std::string& path);
  bool ChooseStream(AVMediaType type);
  bool OpenCodec();
  bool FeedCodec();

  FfmpegPtr<AVFormatContext> file;
  AVStream* stream = nullptr;
  FfmpegPtr<AVCodecContext> codec;
  FfmpegPtr<AVPacket> packet{Ffmpeg::Get().av_packet_alloc()};
  FfmpegPtr<AVFrame> latest{Ffmpeg::Get().av_frame_alloc()};
};

}  // namespace engine
