/*
 * Fetches pictures, or reads them back from disk, and gives one result to all who wait for the
 * same address. The manager creates a downloader on the first request and lets later ones join it.
 * When it ends, the picture is cached, the downloader leaves the map, and only then are the
 * listeners told. A listener may therefore ask for the same address again from within its
 * callback.
 */
#include "liveops/rules/web_image_download_manager.h"

#include "frame/reg.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/web_image_cache_manager.h"

namespace brisvane {
namespace {

constexpr float kPollInterval = 0.25f;
constexpr float kLeastHeadway = 0.1f;
// 20 s at 0.25 s a poll makes 80 polls.
constexpr int kMostStalledPolls = static_cast<int>(WebImageDownloader::RequestTimeOut / kPollInterval);

// One at a time, since a listener may take others out of the list.
void TellEach(std::vector<IWebImageLoading*>& listeners, const std::function<void(IWebImageLoading&)>& tell) {
  // A listener is taken out before it is told, so it hears once at most. The list is looked at
  // afresh in each round, as the callback may have changed it.
  while (!listeners.empty()) {
    IWebImageLoading* listener = listeners.front();
    listeners.erase(listeners.begin());
    if (listener) RunContained([&] { tell(*listener); });
  }
}

// The shipped configurations name their pictures by a path on the game's own server.
std::string AddressOf(const std::string& url) {
  return url.find("://") == std::string::npos ? Reg::Domain + url : url;
}

}  // namespace

void WebImageDownloader::Download(Component& host, std::string url, bool saveCache) {
  const bool isLocal = url.starts_with(WebImageCacheManager::kLocalPrefix);
  host.Run(isLocal ? ReadFromDisk(&host, std::move(url)) : Fetch(std::move(url), saveCache));
}

// The routine ends with its host, which therefore outlives it.
Routine WebImageDownloader::ReadFromDisk(Component* host, std::string url) {
  // The manager adds its listener only after Download has returned. Waiting a frame lets it join
  // before the answer comes.
  co_await NextFrame();
  if (const PictureRef picture = WebImageCacheManager::ReadLocal(url)) {
    Succeed(url, picture);
  } else if (const auto origin = WebImageCacheManager::Instance().GetOriginUrl(url)) {
    // The copy on disk was damaged or has gone: those who wait get a fresh one.
    host->Run(Fetch(*origin, true));
  } else {
    Fail("no such cached picture");
  }
}

Routine WebImageDownloader::Fetch(std::string url, bool saveCache) {
  HttpRequest request;
  request.url = AddressOf(url);
  request.timeout = TIME_OUT;
  const Handle<HttpTransfer> transfer = Http::GetPicture(
      this, request, [this, url, saveCache](const HttpResponse& response, PictureRef picture) {
        if (!response.IsOk()) return Fail(response.error);
        // A good answer that is no picture is not stored, but still goes on to Succeed with null.
        // The file is saved under the address as requested, without the added domain, since
        // lookups use that form.
        if (picture && saveCache) WebImageCacheManager::SaveToLocal(url, response.body);
        Succeed(url, picture);
      });

  // From here on this downloader may be gone whenever the transfer is.
  float counted = 0;
  // Counts polls without headway, not total time: each advance of at least 0.1 starts the count
  // anew.
  for (int stalledPolls = 0; stalledPolls < kMostStalledPolls; ++stalledPolls) {
    co_await RealSeconds(kPollInterval);
    // The transfer may have ended during the wait, so it is checked before each use.
    if (!transfer) co_return;
    // `counted` stays put here, so slow progress adds up: at 0.04 a poll, the third poll reaches
    // 0.12 and counts as headway.
    if (transfer->Progress() - counted < kLeastHeadway) continue;
    counted = transfer->Progress();
    // The loop's increment brings this to 0, which grants the full 80 polls again.
    stalledPolls = -1;
  }
  transfer->Abort();
  OpeReg::PlatformAPI->PrintLog("Picture download timed out: " + url);
}

void WebImageDownloader::Succeed(const std::string& url, const PictureRef& picture) {
  if (picture) {
    WebImageCacheManager::Instance().CacheTexture2D(url, picture);
    // The sprite cache is filled only if a sprite listener is waiting now, so this has to come
    // before the lists are emptied.
    if (!SpriteLoadingCallbacks.empty()) WebImageCacheManager::Instance().CacheSprite(url, picture);
  }
  // Moves this downloader from the map to the manager's `finishing`, which keeps it alive while
  // the listeners are told.
  RunOnce(OnCompleteAction);
  const auto deliver = [&](IWebImageLoading& listener) { listener.OnLoadComplete(picture); };
  TellEach(Texture2DLoadingCallbacks, deliver);
  TellEach(SpriteLoadingCallbacks, deliver);
}

void WebImageDownloader::Fail(const std::string& error) {
  Log::Warning("Error while Receiving: {}", error);
  RunOnce(OnCompleteAction);
  TellEach(SpriteLoadingCallbacks, &IWebImageLoading::OnLoadFail);
  TellEach(Texture2DLoadingCallbacks, &IWebImageLoading::OnLoadFail);
}

// The first request decides `saveCache`; those that join a running download do not change it.
WebImageDownloader& WebImageDownloadManager::DownloaderOf(const std::string& url, bool saveCache) {
  std::shared_ptr<WebImageDownloader>& downloader = downloaders[url];
  if (!downloader) {
    downloader = std::make_shared<WebImageDownloader>();
    // Set before the start, so that every end finds it. The address is captured by value because
    // the map's key goes away with the extracted entry.
    downloader->OnCompleteAction = [this, url] { finishing = downloaders.extract(url).mapped(); };
    downloader->Download(*this, url, saveCache);
  }
  return *downloader;
}

void WebImageDownloadManager::DownLoadFile(const std::string& url, IWebTexture2DLoading* listener,
                                           bool saveCache) {
  DownloaderOf(url, saveCache).Texture2DLoadingCallbacks.push_back(listener);
}

void WebImageDownloadManager::DownLoadFile(const std::string& url, IWebSpriteLoading* listener,
                                           bool saveCache) {
  DownloaderOf(url, saveCache).SpriteLoadingCallbacks.push_back(listener);
}

void WebImageDownloadManager::ClearDownloadingIfExists(IWebImageLoading* listener) {
  const auto leave = [listener](WebImageDownloader& downloader) {
    std::erase(downloader.Texture2DLoadingCallbacks, listener);
    std::erase(downloader.SpriteLoadingCallbacks, listener);
  };
  for (const auto& [url, downloader] : downloaders) leave(*downloader);
  // A downloader that is just telling its listeners has already left the map, so its lists must be
  // cleared separately.
  if (finishing) leave(*finishing);
}

REGISTER_COMPONENT(WebImageDownloadManager);

}  // namespace brisvane
