#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The cache of the promotions' pictures and videos, which lie directly in the data folder.
class DownloadManager {
 public:
  static constexpr std::string_view PREFIX = "nwvdad_";
  static constexpr const char* TMP = ".tmp";
  static constexpr size_t MAX_CACHE_NUM = 20;

  // Hears true for a file just fetched and false for one that was there, and nothing of a failure.
  using Callback = std::function<void(bool isFresh)>;

  // Requests for one address share one transfer, which outlives those who asked.
  static void DownloadFile(const std::string& url, Callback onCompleted = nullptr);
  // Whatever the address holds, a plain name in the data folder.
  static std::string GetLocalFile(std::string_view url);
  static bool IsFileExit(std::string_view url);
  // For a cached file that would not open: the next request fetches it again.
  static void SetAside(std::string_view url);

 private:
  static void DeleteOldFiles();
  static void NotifyCompleted(const std::string& url, bool succeeded);
};

// A cached file that would not open is set aside and fetched once more, not over and over.
class SecondFetch {
 public:
  // Sets the file aside, and tells whether to fetch it again.
  bool OfDamaged(std::string_view url) {
    DownloadManager::SetAside(url);
    return !std::exchange(isUsed, true);
  }

 private:
  bool isUsed = false;
};

}  // namespace brisvane
