// A picture from the web cache: the local name handed out for it, and its bytes as they lie on disk.
#include "engine/graphics/picture.h"
#include "liveops/rules/web_image_cache_manager.h"
#include "support/fuzz_game.h"

using brisvane::WebImageCacheManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string bytes = fuzz::Text(data, size);
  // An address, then after the first line feed the bytes cached for it.
  const size_t split = bytes.find('\n');
  const std::string url = bytes.substr(0, split);
  if (split != std::string::npos) WebImageCacheManager::SaveToLocal(url, bytes.substr(split + 1));
  auto& cache = WebImageCacheManager::Instance();
  cache.GetMemoryCacheTexture2D(url);
  for (const std::string& local : {url, WebImageCacheManager::GetLocalCacheUrl(url).value_or("")}) {
    if (engine::PictureRef picture = WebImageCacheManager::ReadLocal(local))
      cache.CacheTexture2D(local, picture);
    cache.GetOriginUrl(local);
  }
  fuzz::Restart();
  return 0;
}
