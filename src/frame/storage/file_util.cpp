/*
 * Loads and saves whole files. The string methods add and strip a byte-order mark around the
 * binary ones.
 */
#include "frame/storage/file_util.h"

#include "engine/storage/files.h"

namespace brisvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool FileUtil::LoadString(const std::string& path, std::string& data) {
  if (!LoadBin(path, data)) return false;
  // A file without the mark is accepted and returned as it is.
  if (data.starts_with(kByteOrderMark)) data.erase(0, kByteOrderMark.size());
  return true;
}

bool FileUtil::SaveString(const std::string& path, std::string_view data) {
  return SaveBin(path, std::string(kByteOrderMark).append(data));
}

bool FileUtil::LoadBin(const std::string& path, std::string& bytes) {
  std::optional<std::string> read;
  try {
    read = Files::Read(path);
  } catch (const std::runtime_error&) {
    Log::Error("Load file '{}' failed!", path);
  }
  // Replaces the caller's old content even on failure. An empty file also gives empty bytes, but
  // returns true.
  bytes = read.value_or("");
  return read.has_value();
}

bool FileUtil::SaveBin(const std::string& path, std::string_view bytes) {
  // Text and path are copied, because the write may outlast this call.
  return Files::SaveSoon(path, std::string(bytes), [path](const std::exception& error) {
    if (!Files::IsDiskFull(error)) Log::Error("Save file '{}' failed!", path);
  });
}

}  // namespace brisvane
