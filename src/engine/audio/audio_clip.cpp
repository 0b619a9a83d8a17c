/*
 * Loads compressed sounds into memory and keeps them by path for the run. Load opens a stream once
 * to check the file and learn its length; the clip then carries an opener that starts a fresh
 * stream over the same bytes.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <map>

#include "engine/audio/ogg_stream.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
RunState<std::map<std::string, AudioClip, std::less<>>> loadedClips;

std::shared_ptr<const std::string> ReadBytes(const std::string& file) {
  std::ifstream stream(Content::FilePath(file), std::ios::binary | std::ios::ate);
  // The stream was opened at its end, so its position is the file's size. A missing file yields an
  // empty string.
  std::string bytes(Content::HasFile(file) && stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
  stream.seekg(0).read(bytes.data(), std::ssize(bytes));
  return std::make_shared<const std::string>(std::move(bytes));
}

}  // namespace

AudioClip::AudioClip(std::string path, float length, Opener open)
    : path(std::move(path)), length(length), open(std::move(open)) {}

AudioClip AudioClip::Load(std::string_view path) {
  if (const auto found = loadedClips->find(path); found != loadedClips->end()) return found->second;
  const std::string file = std::string(path) + ".ogg";
  const auto bytes = ReadBytes(file);
  const auto stream = OggStream::Open(bytes);
  // Failures are not kept, so a later call tries the file again and logs again.
  if (!stream) {
    Log::Error("Sound file {} is {}", file, Content::HasFile(file) ? "unreadable" : "missing");
    return {};
  }
  AudioClip clip(std::string(path), static_cast<float>(stream->Seconds()),
                 [bytes] { return OggStream::Open(bytes); });
  loadedClips->emplace(path, clip);
  return clip;
}

}  // namespace engine
