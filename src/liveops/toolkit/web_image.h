// Images that show a picture from the web. Until it comes they show their template's picture.
#pragma once

#include "frame/prelude.h"
#include "liveops/rules/web_image_download_manager.h"

namespace brisvane {

// With "aspectFitWidth" it takes the picture's own size.
class WebRawImage : public Image, public IWebTexture2DLoading {
 public:
  // The callback stays for later addresses, and hears whether a picture is shown.
  void SetWebSprite(const std::string& address, std::function<void(bool)> callback);
  void SetWebSprite(const std::string& address);
  void SetImageSprite(PictureRef texture);

  bool IsSameUrl(std::string_view other) const { return !url.empty() && url == other; }
  void ResetUrl() { url.clear(); }
  void SetAspectFitWidth(bool value) { aspectFitWidth = value; }

  void OnLoadComplete(PictureRef texture) override;
  void OnLoadFail() override { Report(false); }

 protected:
  void Configure(const Json& settings) override;
  void Destroyed() override;

 private:
  void Report(bool shown);

  bool aspectFitWidth = false;
  std::string url;
  bool isInRequest = false;
  bool isShown = false;
  std::function<void(bool)> onDownloadComplete;
};

// Is blank while it loads. With "aspectFitWidth" its height follows the picture's shape.
class WebImage : public Image, public IWebSpriteLoading {
 public:
  void SetWebSprite(const std::string& address);
  void SetImageSprite(PictureRef sprite);

  void OnLoadComplete(PictureRef sprite) override { SetImageSprite(std::move(sprite)); }
  void OnLoadFail() override {}

 protected:
  void Configure(const Json& settings) override;
  void Destroyed() override;

 private:
  bool aspectFitWidth = false;
  std::string url;
};

}  // namespace brisvane
