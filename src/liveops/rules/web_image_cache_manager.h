#pragma once

#include <deque>

#include "frame/prelude.h"

namespace brisvane {

// Pictures from the web: the latest in memory, and all of them on disk. Lookups give null on a miss.
class WebImageCacheManager {
 public:
  static constexpr const char* CacheDirectory = "Download";
  static constexpr size_t MaxCacheCount = 50;
  static constexpr std::string_view kLocalPrefix = "file:///";

  static WebImageCacheManager& Instance();

  // Also finds a picture that was read back from disk.
  PictureRef GetMemoryCacheTexture2D(const std::string& url) const;
  PictureRef GetMemoryCacheSprite(const std::string& url) const { return FindIn(spriteCaches, url); }
  void CacheTexture2D(std::string url, PictureRef texture) {
    Append(textureCaches, {std::move(url), texture});
  }
  void CacheSprite(std::string url, PictureRef sprite) { Append(spriteCaches, {std::move(url), sprite}); }

  static std::string GetCachePath(std::string_view url);
  // Nothing while the picture is not on disk.
  static std::optional<std::string> GetLocalCacheUrl(std::string_view url);
  static void SaveToLocal(std::string_view url, std::string_view bytes);
  // Null for any address but the local one of a cached file. A damaged file is set aside.
  static PictureRef ReadLocal(std::string_view localUrl);
  // The web address whose local one was given out, so that a damaged file can be fetched again.
  std::optional<std::string> GetOriginUrl(const std::string& localUrl) const;

 private:
  struct WebImageCache {
    std::string Key;
    PictureRef Sprite;
  };
  using Queue = std::deque<WebImageCache>;

  static PictureRef FindIn(const Queue& queue, const std::string& url);
  static void Append(Queue& queue, WebImageCache record);

  Queue textureCaches;
  Queue spriteCaches;
  std::map<std::string, std::string, std::less<>> origins;
};

}  // namespace brisvane
