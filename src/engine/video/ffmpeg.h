// For the .cpp files of this folder only.
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

// FFmpeg's functions. Linking its libraries would slow every start of the game for the sake of a
// rare video, so they are opened when the first one plays.
class Ffmpeg {
 public:
  // A single function that cannot be found makes this false, and pointers may then be null, so it
  // has to be checked before any call through Get.
  static bool IsInstalled() { return Get().complete; }
  static const Ffmpeg& Get();

 private:
  // The lookups in the member initializers have all run before the constructor's body, which can
  // therefore rely on `complete`.
  Ffmpeg();
  void* Find(const char* name);

  // Must stay above the function pointers. Members are initialized in the order of declaration,
  // and Find clears this flag during their initialization; declared after them, it would be set
  // back to true.
  bool complete = true;

 public:
// Declares a pointer with the function's own type and looks it up by its name: for sws_scale, a
// member sws_scale filled by Find("sws_scale"). The `::` names FFmpeg's global declaration rather
// than the member.
#define FFMPEG_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
  FFMPEG_FUNCTION(av_channel_layout_default);
  FFMPEG_FUNCTION(av_dict_free);
  FFMPEG_FUNCTION(av_dict_set);
  FFMPEG_FUNCTION(av_frame_alloc);
  FFMPEG_FUNCTION(av_frame_clone);
  FFMPEG_FUNCTION(av_frame_free);
  FFMPEG_FUNCTION(av_frame_get_buffer);
  FFMPEG_FUNCTION(av_log_set_level);
  FFMPEG_FUNCTION(av_packet_alloc);
  FFMPEG_FUNCTION(av_packet_free);
  FFMPEG_FUNCTION(av_packet_unref);
  FFMPEG_FUNCTION(av_read_frame);
  FFMPEG_FUNCTION(av_seek_frame);
  FFMPEG_FUNCTION(avcodec_alloc_context3);
  FFMPEG_FUNCTION(avcodec_find_decoder);
  FFMPEG_FUNCTION(avcodec_flush_buffers);
  FFMPEG_FUNCTION(avcodec_free_context);
  FFMPEG_FUNCTION(avcodec_open2);
  FFMPEG_FUNCTION(avcodec_parameters_to_context);
  FFMPEG_FUNCTION(avcodec_receive_frame);
  FFMPEG_FUNCTION(avcodec_send_packet);
  FFMPEG_FUNCTION(avformat_close_input);
  FFMPEG_FUNCTION(avformat_open_input);
  FFMPEG_FUNCTION(swr_alloc);
  FFMPEG_FUNCTION(swr_convert_frame);
  FFMPEG_FUNCTION(swr_free);
  FFMPEG_FUNCTION(sws_freeContext);
  FFMPEG_FUNCTION(sws_getCachedContext);
  FFMPEG_FUNCTION(sws_scale);
#undef FFMPEG_FUNCTION
};

// Picks the matching FFmpeg release function by the pointer's type. Most of them take the address
// of the pointer and null it, which here touches only the parameter; sws_freeContext takes the
// pointer itself. A unique_ptr does not call its deleter for null.
struct FfmpegDeleter {
  void operator()(AVCodecContext* codec) const { Ffmpeg::Get().avcodec_free_context(&codec); }
  void operator()(AVFormatContext* file) const { Ffmpeg::Get().avformat_close_input(&file); }
  void operator()(AVFrame* frame) const { Ffmpeg::Get().av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { Ffmpeg::Get().av_packet_free(&packet); }
  void operator()(SwrContext* resampler) const { Ffmpeg::Get().swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { Ffmpeg::Get().sws_freeContext(scaler); }
};

template <class T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

}  // namespace engine
