#pragma once

#include "frame/prelude.h"

namespace brisvane {

// An app that the host offers for promotion, or the player's record of one.
struct AdContent {
  int id = 0;
  int priority = 0;
  int appId = 0;
  int adType = 0;
  // The package name, and the key of all records.
  std::string pkg;
  std::string iconUrl;
  std::string videoUrl;
  std::string video;
  std::string imgUrl;
  std::string img;
  std::string indexImgUrl;
  std::string title;
  std::string desc;
  std::string callToAction;
  std::string link;
  int weight = 0;

  bool isTrfAdClicked = false;
  bool isInstalledByTrf = false;
  bool isRewardClaimed = false;
  // Unix seconds on the device's clock.
  int64_t adClickTime = 0;
};

// {"offers": [...]}, with each field under its own name.
struct TransferFlowAd {
  // Without offers when the text is anything else.
  static TransferFlowAd Parse(std::string_view text);
  std::string ToJson() const;

  std::vector<AdContent> offers;
};

}  // namespace brisvane
