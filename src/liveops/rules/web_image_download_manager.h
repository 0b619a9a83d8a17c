#pragma once

#include "engine/net/http.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Waits for one download. It leaves through ClearDownloadingIfExists before it dies.
class IWebImageLoading {
 public:
  // Null when the answer was no picture.
  virtual void OnLoadComplete(PictureRef picture) = 0;
  virtual void OnLoadFail() = 0;

 protected:
  ~IWebImageLoading() = default;
};
class IWebTexture2DLoading : public IWebImageLoading {};
class IWebSpriteLoading : public IWebImageLoading {};

// The download of one address, and all who wait for it.
class WebImageDownloader : public Mortal {
 public:
  // Seconds: for the whole request, and for one that makes no headway.
  static constexpr int TIME_OUT = 10;
  static constexpr int RequestTimeOut = 20;

  Action OnCompleteAction;
  std::vector<IWebImageLoading*> Texture2DLoadingCallbacks;
  std::vector<IWebImageLoading*> SpriteLoadingCallbacks;

  void Download(Component& host, std::string url, bool saveCache);

 private:
  Routine Fetch(std::string url, bool saveCache);
  Routine ReadFromDisk(Component* host, std::string url);
  void Succeed(const std::string& url, const PictureRef& picture);
  void Fail(const std::string& error);
};

// Runs at most one download for each address, whatever becomes of those who asked for it.
class WebImageDownloadManager : public MonoSingleton<WebImageDownloadManager> {
 public:
  void DownLoadFile(const std::string& url, IWebTexture2DLoading* listener, bool saveCache);
  void DownLoadFile(const std::string& url, IWebSpriteLoading* listener, bool saveCache);
  // Fills the caches ahead of time.
  void Prefetch(const std::string& url) { DownloaderOf(url, true); }
  void ClearDownloadingIfExists(IWebImageLoading* listener);

 private:
  WebImageDownloader& DownloaderOf(const std::string& url, bool saveCache);

  std::map<std::string, std::shared_ptr<WebImageDownloader>> downloaders;
  // The one that ended last. It can no longer be joined, so a listener that retries starts afresh.
  std::shared_ptr<WebImageDownloader> finishing;
};

}  // namespace brisvane
