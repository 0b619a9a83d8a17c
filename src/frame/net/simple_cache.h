#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The API's answers on disk: a file for each key, and an index of when they expire.
class SimpleCache {
 public:
  static constexpr int DEFAULT_CACHE_TIME = 30 * 24 * 60 * 60;
  static constexpr size_t MAX_CACHE_FILE = 1000;

  // Reads the index at first use.
  static SimpleCache& Instance();

  // The saved text with a line feed added, unless it has expired.
  std::optional<std::string> ReadCache(const std::string& key) const;
  void SaveCache(const std::string& key, const std::string& data, int expired = DEFAULT_CACHE_TIME);
  // Whether there was such an entry.
  bool ClearCache(const std::string& key);

  // The last save succeeded.
  bool IsSaved() const { return isSaved; }

 private:
  friend class RunState<SimpleCache>;

  struct Entry {
    std::string key;
    int expiry;
  };

  SimpleCache();
  void DecodeIndex(std::string_view bytes);
  std::string EncodeIndex() const;

  std::vector<Entry> cacheFileDic;
  bool isSaved = false;
};

}  // namespace brisvane
