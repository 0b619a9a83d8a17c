/*
 * Keeps downloaded files in the data folder under names derived from their addresses. DownloadFile
 * answers at once for a file that is there; otherwise callers for the same address share one
 * transfer. The data goes to a temporary name and is renamed when complete, and then the waiting
 * callbacks run.
 */
#include "liveops/rules/download_manager.h"

#include <filesystem>

#include "engine/core/digest.h"
#include "engine/net/http.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

// With the prefix, the extension and the temporary endings, this stays within a file name's 255 bytes.
constexpr size_t kLongestStem = 200;
constexpr size_t kLongestExtension = 8;

struct Transfers : Mortal {
  // An address has an entry for as long as its transfer runs.
  std::map<std::string, std::vector<DownloadManager::Callback>> waiting;
};
RunState<Transfers> transfers;

std::string ExtensionOf(std::string_view url) {
  // Takes the letters and digits after the last dot, if no slash follows it: "x/pic.jpeg?w=90"
  // gives ".jpeg", while "a.b/c" gives nothing.
  const size_t dot = url.find_last_of("./");
  if (dot == url.npos || url[dot] != '.') return {};
  const std::string_view rest = url.substr(dot + 1, kLongestExtension);
  const std::string letters(rest.begin(),
                            std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalnum(c); }));
  return letters.empty() ? letters : "." + letters;
}

}  // namespace

std::string DownloadManager::GetLocalFile(std::string_view url) {
  std::string stem = EncodeBase64(url);
  std::ranges::replace(stem, '/', '_');
  // Base64 turns 150 bytes into 200 characters, which still fit; from 151 bytes on the digest is
  // used.
  if (stem.size() > kLongestStem) stem = Md5Hex(url);
  return DataFolder::PathOf(fmt::format("{}{}{}", PREFIX, stem, ExtensionOf(url)));
}

bool DownloadManager::IsFileExit(std::string_view url) {
  return !url.empty() && Files::Exists(GetLocalFile(url));
}

void DownloadManager::SetAside(std::string_view url) {
  if (IsFileExit(url)) Files::SetAside(GetLocalFile(url));
}

void DownloadManager::DownloadFile(const std::string& url, Callback onCompleted) {
  if (url.empty()) return;
  if (IsFileExit(url)) {
    // False means the file was already there, true that it has just arrived.
    if (onCompleted) onCompleted(false);
    return;
  }
  const auto [entry, isFirst] = transfers->waiting.try_emplace(url);
  if (onCompleted) entry->second.push_back(std::move(onCompleted));
  if (!isFirst) return;

  DeleteOldFiles();
  Http::Download(&*transfers, url, GetLocalFile(url) + TMP, [url](const HttpResponse& response) {
    std::error_code failure;
    // The final name appears only with a complete file, so IsFileExit does not take a partial one
    // for finished.
    if (response.IsOk()) fs::rename(GetLocalFile(url) + TMP, GetLocalFile(url), failure);
    NotifyCompleted(url, response.IsOk() && !failure);
  });
}

void DownloadManager::NotifyCompleted(const std::string& url, bool succeeded) {
  // Taken out before the callbacks run, so one of them may ask for the same address again. After a
  // failure they are dropped uncalled, and the next request starts a new transfer.
  const auto entry = transfers->waiting.extract(url);
  if (!succeeded) return;
  for (const Callback& callback : entry.mapped()) RunContained([&] { callback(true); });
}

void DownloadManager::DeleteOldFiles() {
  std::error_code ignored;
  std::vector<std::pair<fs::file_time_type, std::string>> files;
  for (const fs::directory_entry& file : fs::directory_iterator(DataFolder::Path(), ignored)) {
    if (file.path().filename().string().starts_with(PREFIX))
      files.emplace_back(file.last_write_time(ignored), file.path());
  }
  // Newest first, so the files past MAX_CACHE_NUM are the oldest.
  std::ranges::sort(files, std::greater());
  for (size_t index = MAX_CACHE_NUM; index < files.size(); ++index) Files::Remove(files[index].second);
}

}  // namespace brisvane
