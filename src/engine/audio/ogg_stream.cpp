/*
 * Feeds a file held in memory to vorbisfile through callbacks shaped like fread, fseek and ftell,
 * and hands out the decoded floats as stereo pairs. Open has to succeed before a stream can be
 * read; when it gives up, the half-built stream is destroyed and null returned.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {
namespace {

struct MemoryFile {
  std::shared_ptr<const std::string> bytes;
  size_t position = 0;

  static size_t Read(void* into, size_t size, size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    const size_t copied = file.bytes->copy(static_cast<char*>(into), size * count, file.position);
    file.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += std::ssize(*file.bytes);
    // The end itself is a valid position, which vorbisfile seeks to when it measures the file.
    // Beyond it, copy in Read would throw.
    if (offset < 0 || offset > std::ssize(*file.bytes)) return -1;
    file.position = static_cast<size_t>(offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->position); }
};

}  // namespace

// vorbisfile keeps a pointer to the MemoryFile, so both live in one heap object that does not
// move.
struct OggStream::Decoder {
  MemoryFile file;
  // Zeroed, so that the destructor can call ov_clear even if opening failed.
  OggVorbis_File vorbis{};
};

OggStream::OggStream() : decoder(std::make_unique<Decoder>()) {}

OggStream::~OggStream() { ov_clear(&decoder->vorbis); }

std::unique_ptr<OggStream> OggStream::Open(std::shared_ptr<const std::string> bytes) {
  std::unique_ptr<OggStream> stream(new OggStream());
  auto& [file, vorbis] = *stream->decoder;
  file.bytes = std::move(bytes);
  const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) != 0) return nullptr;
  const vorbis_info& format = *ov_info(&vorbis, -1);
  // Nothing here resamples, and Read has just two sides to fill.
  if (format.rate != kSampleRate || format.channels > 2) return nullptr;
  return stream;
}

double OggStream::Seconds() const { return ov_time_total(&decoder->vorbis, -1); }

size_t OggStream::Read(std::span<StereoSample> samples) {
  float** channels = nullptr;
  const long read = ov_read_float(&decoder->vorbis, &channels, static_cast<int>(samples.size()), nullptr);
  // Error codes are negative and come out as 0, like the end of the stream.
  const auto count = static_cast<size_t>(std::max(read, 0L));
  // Mono gives index 0, so both sides read the same channel; stereo gives 1.
  const int rightChannel = ov_info(&decoder->vorbis, -1)->channels - 1;
  for (size_t i = 0; i < count; ++i) samples[i] = {channels[0][i], channels[rightChannel][i]};
  return count;
}

void OggStream::Rewind() { ov_raw_seek(&decoder->vorbis, 0); }

}  // namespace engine
