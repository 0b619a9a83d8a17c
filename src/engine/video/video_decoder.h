#pragma once

#include <memory>
#include <string>

#include "engine/graphics/bitmap.h"

namespace engine {

// The pictures of a video file, by time.
class VideoDecoder {
 public:
  // A local MP4 or WebM file. Null, with a warning, when it is missing, damaged, huge or anything
  // else, or when FFmpeg is not installed.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path);
  // Whether FFmpeg is installed, without which no file opens, sound or damaged.
  static bool CanOpenAny();
  ~VideoDecoder();

  // In seconds.
  double Length() const;

  // Moves on to the picture that shows at this time, and tells whether that is a new one. Going
  // back starts over, and a long way is covered over several calls, so that no call takes long.
  bool AdvanceTo(double seconds);
  // The first picture, until it is advanced. Its size never changes.
  const Bitmap& Frame() const { return frame; }

 private:
  struct Reader;
  explicit VideoDecoder(std::unique_ptr<Reader> reader);

  std::unique_ptr<Reader> reader;
  Bitmap frame;
  double time = 0;
};

}  // namespace engine
