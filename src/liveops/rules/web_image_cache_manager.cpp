/*
 * Finds pictures by address, first in two bounded queues in memory and then among files named by a
 * digest of the address. A file on disk is known by a local address, which is handed out together
 * with a note of its web origin. ReadLocal turns such an address back into a picture.
 */
#include "liveops/rules/web_image_cache_manager.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/helpers/engine_util.h"
#include "frame/storage/file_util.h"

namespace brisvane {
namespace {

RunState<WebImageCacheManager> instance;

std::string CacheFolder() { return DataFolder::PathOf(WebImageCacheManager::CacheDirectory) + "/"; }

}  // namespace

WebImageCacheManager& WebImageCacheManager::Instance() { return *instance; }

// The search starts at the oldest record, so of two with the same key the earlier one is found.
PictureRef WebImageCacheManager::FindIn(const Queue& queue, const std::string& url) {
  const auto found = std::ranges::find(queue, url, &WebImageCache::Key);
  return found == queue.end() ? nullptr : found->Sprite;
}

// The 51st record pushes out the oldest. Age counts from insertion, and a lookup does not renew
// it.
void WebImageCacheManager::Append(Queue& queue, WebImageCache record) {
  queue.push_back(std::move(record));
  if (queue.size() > MaxCacheCount) queue.pop_front();
}

// A picture read back from disk is cached under its local address, hence the second search. That
// search also notes the origin in the shared instance.
PictureRef WebImageCacheManager::GetMemoryCacheTexture2D(const std::string& url) const {
  if (PictureRef texture = FindIn(textureCaches, url)) return texture;
  const auto localUrl = GetLocalCacheUrl(url);
  return localUrl ? FindIn(textureCaches, *localUrl) : nullptr;
}

// The digest gives a flat file name for an address of any length, slashes included.
std::string WebImageCacheManager::GetCachePath(std::string_view url) {
  return CacheFolder() + EngineUtil::Md5Sum(url);
}

std::optional<std::string> WebImageCacheManager::GetLocalCacheUrl(std::string_view url) {
  const std::string path = GetCachePath(url);
  if (!Files::Exists(path)) return std::nullopt;
  std::string localUrl = std::string(kLocalPrefix) + path;
  // A digest cannot be turned back into its address, so the origin has to be noted here, while
  // both are known.
  Instance().origins.insert_or_assign(localUrl, std::string(url));
  return localUrl;
}

std::optional<std::string> WebImageCacheManager::GetOriginUrl(const std::string& localUrl) const {
  const auto found = origins.find(localUrl);
  return found == origins.end() ? std::nullopt : std::optional(found->second);
}

void WebImageCacheManager::SaveToLocal(std::string_view url, std::string_view bytes) {
  try {
    if (!url.empty()) Files::Save(GetCachePath(url), bytes);
  } catch (const std::runtime_error&) {
    // It is fetched again in the next run.
  }
}

PictureRef WebImageCacheManager::ReadLocal(std::string_view localUrl) {
  const std::string folderUrl = std::string(kLocalPrefix) + CacheFolder();
  if (!localUrl.starts_with(folderUrl)) return nullptr;
  const std::string name(localUrl.substr(folderUrl.size()));
  // Only lower-case hex digits pass, as in the digest names, so a name with dots or slashes cannot
  // lead out of the cache folder.
  if (name.empty() || name.find_first_not_of("0123456789abcdef") != name.npos) return nullptr;

  std::string bytes;
  if (!FileUtil::LoadBin(CacheFolder() + name, bytes)) return nullptr;
  PictureRef picture = Picture::Decode(bytes, std::string(localUrl));
  if (!picture) Files::SetAside(CacheFolder() + name);
  return picture;
}

}  // namespace brisvane
