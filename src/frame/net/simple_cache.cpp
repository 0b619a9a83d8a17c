/*
 * Stores each answer in its own file and keeps a list of keys and expiry times in memory, which
 * SaveCache writes out whole as the index. A read needs an unexpired entry in that list before it
 * opens the data file. ClearCache changes the list and removes the data file, but the index on
 * disk follows only at the next save.
 */
#include "frame/net/simple_cache.h"

#include "engine/core/digest.h"
#include "engine/storage/bytes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/time/time_util.h"

namespace brisvane {
namespace {

constexpr std::string_view DIR = "HttpCache";
constexpr std::string_view CACHE_FILE_DIC = "dic";

// The index is the tree {"caches": {key: expiry}} in a tagged binary form.
enum class Tag : uint8_t { Object = 2, Number = 4 };
constexpr std::string_view kRootMember = "caches";

RunState<SimpleCache> instance;

std::string PathOf(std::string_view file) { return DataFolder::PathOf(fmt::format("{}/{}", DIR, file)); }
// BaseAPI's keys are hex digits, whose Base64 never contains a "/", so each gives a plain file
// name.
std::string DataPath(const std::string& key) { return PathOf(EncodeBase64(key)); }

int ToExpiry(double seconds) {
  // Casting a double beyond the range of int is undefined, hence the limits: 3e9 becomes
  // 2147483647, while -5 and NaN become 0.
  return seconds > 0 ? static_cast<int>(std::min<double>(seconds, INT32_MAX)) : 0;
}

void Require(bool isWellFormed) {
  if (!isWellFormed) throw std::runtime_error("not an index");
}

}  // namespace

SimpleCache& SimpleCache::Instance() { return *instance; }

SimpleCache::SimpleCache() {
  const std::string path = PathOf(CACHE_FILE_DIC);
  try {
    if (const auto bytes = Files::Read(path)) DecodeIndex(*bytes);
  } catch (const std::exception& error) {
    Log::Warning("Cannot read the cache index {}: {}", path, error.what());
    Files::SetAside(path);
    // DecodeIndex appends while it reads, so a throw halfway leaves entries behind.
    cacheFileDic.clear();
  }
}

std::optional<std::string> SimpleCache::ReadCache(const std::string& key) const {
  const auto entry = std::ranges::find(cacheFileDic, key, &Entry::key);
  // An expiry of 100 still hits at second 100 and misses at 101. The expired entry stays in the
  // list until it is replaced, cleared or pushed out.
  if (entry == cacheFileDic.end() || entry->expiry < TimeUtil::GetCurrentUnixTimeStamp()) {
    Log::Info("Cache is expired or not exit!");
    return std::nullopt;
  }
  try {
    return Files::Read(DataPath(key));
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot read a cached answer: {}", error.what());
    return std::nullopt;
  }
}

void SimpleCache::SaveCache(const std::string& key, const std::string& data, int expired) {
  // Tested before the new entry is added, so the list can reach 1001. The test also ensures that
  // min, which needs a non-empty range, has one.
  if (cacheFileDic.size() > MAX_CACHE_FILE) {
    const Entry firstToExpire = std::ranges::min(cacheFileDic, {}, &Entry::expiry);
    ClearCache(firstToExpire.key);
  }
  try {
    // The text first: if it cannot be written, an older one must not get the new expiry.
    if (!data.empty()) Files::Save(DataPath(key), data + "\n");
    // Keeps one entry for a key, which the lookups rely on as they stop at the first match.
    std::erase_if(cacheFileDic, [&key](const Entry& entry) { return entry.key == key; });
    cacheFileDic.push_back(
        {key, ToExpiry(TimeUtil::GetCurrentUnixTimeStamp() + static_cast<double>(expired))});
    Files::Save(PathOf(CACHE_FILE_DIC), EncodeIndex());
    isSaved = true;
  } catch (const std::runtime_error&) {
    // The caller sees no exception, only IsSaved. If just the index failed, the new entry is still
    // used in this run.
    isSaved = false;
  }
}

bool SimpleCache::ClearCache(const std::string& key) {
  const auto entry = std::ranges::find(cacheFileDic, key, &Entry::key);
  if (entry == cacheFileDic.end()) return false;
  Files::Remove(DataPath(key));
  cacheFileDic.erase(entry);
  return true;
}

// Must read in the exact order EncodeIndex writes: a tag, the count 1, the root name, a tag, the
// number of entries, then key, tag and number for each.
void SimpleCache::DecodeIndex(std::string_view bytes) {
  ByteReader in(bytes);
  Require(in.Read<Tag>() == Tag::Object && in.Read<int32_t>() == 1);
  Require(in.ReadText() == kRootMember && in.Read<Tag>() == Tag::Object);
  for (auto left = in.Read<int32_t>(); left > 0; --left) {
    std::string key = in.ReadText();
    Require(in.Read<Tag>() == Tag::Number);
    cacheFileDic.push_back({std::move(key), ToExpiry(in.Read<double>())});
  }
}

std::string SimpleCache::EncodeIndex() const {
  ByteWriter out;
  out.Write(Tag::Object);
  out.Write(int32_t{1});
  out.WriteText(kRootMember);
  out.Write(Tag::Object);
  out.Write(static_cast<int32_t>(cacheFileDic.size()));
  for (const Entry& entry : cacheFileDic) {
    out.WriteText(entry.key);
    out.Write(Tag::Number);
    // A double holds every 32-bit int exactly, so expiries survive the round trip.
    out.Write<double>(entry.expiry);
  }
  return out.Bytes();
}

}  // namespace brisvane
