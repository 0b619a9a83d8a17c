/*
 * Opens one stream of a media file and decodes it frame by frame. Open goes through file, stream
 * and codec in that order, since each step uses what the one before has set. NextFrame then pulls
 * frames out of the codec, and calls FeedCodec for another packet whenever the codec runs dry. One
 * packet and one frame are reused throughout.
 */
#include "engine/video/media_track.h"

#include <filesystem>

namespace engine {
namespace {

// Videos come from the network, so nothing in them is trusted.
constexpr uintmax_t kLargestFile = 128 << 20;
// The limit is on the product, so 4096 by 1024 counts the same as 2048 by 2048.
constexpr int64_t kMostPixels = 2048 * 2048;
constexpr int64_t kMostSamples = 1 << 20;
// Neither of these formats can send the reader on to another file or an address.
constexpr const char* kFormats = "mov,matroska";

bool IsSaneFile(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);  // Fails for pipes and devices.
  return !error && size <= kLargestFile;
}

}  // namespace

std::optional<MediaTrack> MediaTrack::Open(const std::string& path, AVMediaType type) {
  // IsInstalled has to be checked before a MediaTrack is made, because its member initializers
  // already call FFmpeg.
  if (!IsSaneFile(path) || !Ffmpeg::IsInstalled()) return std::nullopt;
  MediaTrack track;
  if (!track.OpenFile(path) || !track.ChooseStream(type) || !track.OpenCodec()) return std::nullopt;
  return track;
}

bool MediaTrack::OpenFile(const std::string& path) {
  const Ffmpeg& ffmpeg = Ffmpeg::Get();
  AVDictionary* options = nullptr;
  ffmpeg.av_dict_set(&options, "protocol_whitelist", "file", 0);
  ffmpeg.av_dict_set(&options, "format_whitelist", kFormats, 0);
  AVFormatContext* opened = nullptr;
  // The "file:" prefix keeps a colon in the path from being read as the end of a protocol name. On
  // failure `opened` is null, which the return below reports.
  ffmpeg.avformat_open_input(&opened, ("file:" + path).c_str(), nullptr, &options);
  ffmpeg.av_dict_free(&options);
  file.reset(opened);
  return file != nullptr;
}

// Takes the first stream of the type and marks the others for discarding, so that the reader can
// skip their packets. Cover art is passed over because it is stored as a video stream.
bool MediaTrack::ChooseStream(AVMediaType type) {
  for (AVStream* candidate : std::span(file->streams, file->nb_streams)) {
    const bool isCoverArt = candidate->disposition & AV_DISPOSITION_ATTACHED_PIC;
    if (!stream && candidate->codecpar->codec_type == type && !isCoverArt) {
      stream = candidate;
    } else {
      candidate->discard = AVDISCARD_ALL;
    }
  }
  return stream != nullptr;
}

bool MediaTrack::OpenCodec() {
  const Ffmpeg& ffmpeg = Ffmpeg::Get();
  const AVCodec* decoder = ffmpeg.avcodec_find_decoder(stream->codecpar->codec_id);
  if (!decoder) return false;
  codec.reset(ffmpeg.avcodec_alloc_context3(decoder));
  if (!codec || ffmpeg.avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0) return false;
  codec->max_pixels = kMostPixels;
  codec->max_samples = kMostSamples;
  codec->pkt_timebase = stream->time_base;
  return ffmpeg.avcodec_open2(codec.get(), decoder, nullptr) == 0;
}

double MediaTrack::Length() const {
  // The duration counts units of the time base: 90000 units of 1/30000 make 3 seconds. The file's
  // own duration, the fallback, counts in AV_TIME_BASE units per second.
  if (stream->duration > 0) return static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  return file->duration > 0 ? static_cast<double>(file->duration) / AV_TIME_BASE : 0;
}

AVFrame* MediaTrack::NextFrame() {
  while (true) {
    const int result = Ffmpeg::Get().avcodec_receive_frame(codec.get(), latest.get());
    if (result == 0) return latest.get();
    // EAGAIN means that the codec needs more input, and one packet may not be enough for a frame,
    // hence the loop. Any other error, the end included, gives null.
    if (result != AVERROR(EAGAIN) || !FeedCodec()) return nullptr;
  }
}

bool MediaTrack::FeedCodec() {
  const Ffmpeg& ffmpeg = Ffmpeg::Get();
  while (ffmpeg.av_read_frame(file.get(), packet.get()) == 0) {
    const bool isOurs = packet->stream_index == stream->index;
    const bool accepted = isOurs && ffmpeg.avcodec_send_packet(codec.get(), packet.get()) == 0;
    // Every packet read holds a reference that must be given back, whether or not it belongs to
    // this stream.
    ffmpeg.av_packet_unref(packet.get());
    if (isOurs) return accepted;
  }
  // No packet asks for the frames that the codec still holds back.
  return ffmpeg.avcodec_send_packet(codec.get(), nullptr) == 0;
}

double MediaTrack::TimeOf(const AVFrame& frame) const {
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  // Streams need not start at 0: a timestamp of 4500 with a start of 1500 and a time base of
  // 1/1000 gives 3 seconds.
  const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  return (static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(start)) *
         av_q2d(stream->time_base);
}

void MediaTrack::Rewind() {
  Ffmpeg::Get().av_seek_frame(file.get(), stream->index, 0, AVSEEK_FLAG_BACKWARD);
  // Seeking moves only the file reader. The codec must also drop its old frames, and once drained
  // at the end it takes no packets until it is flushed.
  Ffmpeg::Get().avcodec_flush_buffers(codec.get());
}

}  // namespace engine
