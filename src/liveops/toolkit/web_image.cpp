/*
 * Shows pictures by their web address in two image components. For a new address, each gives up
 * its wait for the earlier one, tries the memory cache, and on a miss asks the download manager,
 * preferring a local copy. WebRawImage also tracks its request and reports the outcome to a
 * callback. Both stop waiting when destroyed.
 */
#include "liveops/toolkit/web_image.h"

#include "liveops/rules/web_image_cache_manager.h"

namespace brisvane {
namespace {

void StopWaiting(IWebImageLoading* listener) {
  // Destroyed comes here too, and the manager may be gone by then.
  if (WebImageDownloadManager::Instance)
    WebImageDownloadManager::Instance->ClearDownloadingIfExists(listener);
}

template <class Listener>
void Request(const std::string& url, Listener* listener) {
  const std::optional<std::string> localUrl = WebImageCacheManager::GetLocalCacheUrl(url);
  WebImageDownloadManager::Instance->DownLoadFile(localUrl.value_or(url), listener, !localUrl);
}

}  // namespace

void WebRawImage::Configure(const Json& settings) {
  Image::Configure(settings);
  aspectFitWidth = settings["aspectFitWidth"].AsBool();
}

void WebRawImage::Destroyed() { StopWaiting(this); }

void WebRawImage::SetWebSprite(const std::string& address, std::function<void(bool)> callback) {
  onDownloadComplete = std::move(callback);
  SetWebSprite(address);
}

void WebRawImage::SetWebSprite(const std::string& address) {
  // The same address is left alone while it loads and reported at once if it is shown. After a
  // failure neither flag is set, so asking again starts a new request.
  if (IsSameUrl(address) && isInRequest) return;
  if (IsSameUrl(address) && isShown) return Report(true);

  url = address;
  isInRequest = true;
  StopWaiting(this);
  if (url.empty()) {
    SetImageSprite(nullptr);
    Report(false);
  } else if (PictureRef cached = WebImageCacheManager::Instance().GetMemoryCacheTexture2D(url)) {
    OnLoadComplete(std::move(cached));
  } else {
    Request(url, this);
  }
}

void WebRawImage::SetImageSprite(PictureRef texture) {
  SetPicture(texture);
  if (texture && aspectFitWidth) SetNativeSize();
}

void WebRawImage::OnLoadComplete(PictureRef texture) {
  // A null texture leaves the present picture in place and reports false.
  if (texture) SetImageSprite(texture);
  Report(texture != nullptr);
}

void WebRawImage::Report(bool shown) {
  isInRequest = false;
  isShown = shown;
  // A copy, since it may ask for another picture with another callback.
  if (const auto callback = onDownloadComplete) callback(shown);
}

void WebImage::Configure(const Json& settings) {
  Image::Configure(settings);
  aspectFitWidth = settings["aspectFitWidth"].AsBool();
}

void WebImage::Destroyed() { StopWaiting(this); }

void WebImage::SetWebSprite(const std::string& address) {
  if (address == url) return;
  url = address;
  StopWaiting(this);
  // A cache miss gives null, which blanks the image, and GetPicture below then tells that a
  // request is needed.
  SetImageSprite(WebImageCacheManager::Instance().GetMemoryCacheSprite(url));
  if (!url.empty() && !GetPicture()) Request(url, this);
}

void WebImage::SetImageSprite(PictureRef sprite) {
  SetPicture(sprite);
  // The width stays and the height follows: 200 wide with a 400 by 100 picture gives 200 * 100 /
  // 400 = 50.
  if (sprite && aspectFitWidth) GetNode().SetHeight(GetNode().Size().x * sprite->Size().y / sprite->Size().x);
}

REGISTER_COMPONENT(WebRawImage);
REGISTER_COMPONENT(WebImage);

}  // namespace brisvane
