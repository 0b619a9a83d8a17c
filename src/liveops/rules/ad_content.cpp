/*
 * Converts lists of promoted apps to and from JSON. One list of field names serves both
 * directions: Parse walks it with a reader for each value, ToJson with a writer, so the two cannot
 * drift apart.
 */
#include "liveops/rules/ad_content.h"

namespace brisvane {
namespace {

// A new member of AdContent is neither loaded nor saved until it is listed here. A changed name no
// longer finds the value in older records. The offer is const when writing and mutable when
// reading.
void EachField(auto& offer, const auto& field) {
  field("id", offer.id);
  field("priority", offer.priority);
  field("appId", offer.appId);
  field("adType", offer.adType);
  field("pkg", offer.pkg);
  field("iconUrl", offer.iconUrl);
  field("videoUrl", offer.videoUrl);
  field("video", offer.video);
  field("imgUrl", offer.imgUrl);
  field("img", offer.img);
  field("indexImgUrl", offer.indexImgUrl);
  field("title", offer.title);
  field("desc", offer.desc);
  field("callToAction", offer.callToAction);
  field("link", offer.link);
  field("weight", offer.weight);
  field("isTrfAdClicked", offer.isTrfAdClicked);
  field("isInstalledByTrf", offer.isInstalledByTrf);
  field("isRewardClaimed", offer.isRewardClaimed);
  field("adClickTime", offer.adClickTime);
}

// The member's type picks the overload, so adClickTime is read in 64 bits. A member of another
// type needs its own overload to compile.
void Read(const Json& json, int& value) { value = json.AsInt(); }
void Read(const Json& json, int64_t& value) { value = json.AsInt64(); }
void Read(const Json& json, bool& value) { value = json.AsBool(); }
void Read(const Json& json, std::string& value) { value = json.AsString(); }

}  // namespace

TransferFlowAd TransferFlowAd::Parse(std::string_view text) {
  // Unparsable text becomes a null node, which yields a list without offers.
  const Json json = Json::Parse(text).value_or(Json());
  TransferFlowAd list;
  for (const Json& entry : json["offers"].Items()) {
    EachField(list.offers.emplace_back(), [&](const char* name, auto& value) { Read(entry[name], value); });
  }
  return list;
}

std::string TransferFlowAd::ToJson() const {
  Json entries = Json::Array();
  for (const AdContent& offer : offers) {
    Json entry;
    EachField(offer, [&](const char* name, const auto& value) { entry.Set(name, value); });
    entries.Add(std::move(entry));
  }
  return Json::Object({{"offers", std::move(entries)}}).Dump();
}

}  // namespace brisvane
