/*
 * Takes an API call from the cache lookup to its final callback. SendRequest answers from
 * SimpleCache when the settings allow it, and otherwise sends through an HttpClient, whose success
 * leads to HandleAnswer and whose failure leads to OnError. An encoded answer is decoded only to
 * check its envelope: the cache and OnSuccess both get the text as it came.
 */
#include "frame/net/base_api.h"

#include "engine/core/digest.h"
#include "frame/net/simple_cache.h"

namespace brisvane {

// Log lines here carry no body: answers hold the e-mail address and the key to the cloud save.

std::string BaseAPI::GetCacheFileName(const HttpClientBuilder& builder) {
  // The key covers the address without "vid", so requests that differ only there share an entry.
  // Method, headers and body play no part in it.
  return Md5Hex(builder.Build(true));
}

bool BaseAPI::ClearCache(const HttpClientBuilder& builder) {
  return SimpleCache::Instance().ClearCache(GetCacheFileName(builder));
}

void BaseAPI::SendRequest(HttpClientBuilder builder) const {
  const std::string cacheKey = GetCacheFileName(builder);
  if (IsSaveCache && !ForceRequest && RestoreFromCache(cacheKey)) return;
  // Header throws on a repeated field, so a caller's builder must not bring its own "Basic-Info".
  if (const std::string info = Reg::PlatformAPI->GetHttpHeader(); !info.empty())
    builder.Header("Basic-Info", info);

  const auto client = HttpClient::Create(hostObject, builder);
  client->IsEncode = isEncode;
  client->OnPost = OnPost;
  // The copy of the settings lets the caller's object go away. The client is captured by reference
  // because it stores this very lambda: a shared_ptr here would make it own itself.
  client->OnSuccess = [api = *this, &sent = *client, cacheKey] { api.HandleAnswer(sent, cacheKey); };
  client->OnError = [api = *this, &sent = *client] {
    Log::Info("Error>>>>>>>{}", sent.ErrorMsg);
    api.Fail(sent.ErrorMsg, 0);
  };
  client->Request();
}

// True means the call is finished: no request follows and OnSuccess does not run, even if
// OnCacheRestore is not set.
bool BaseAPI::RestoreFromCache(const std::string& cacheKey) const {
  const std::string cached = SimpleCache::Instance().ReadCache(cacheKey).value_or("");
  if (cached.empty()) return false;
  if (!IsWhole(cached)) {
    Log::Warning("A cached answer was damaged, and is asked for again");
    SimpleCache::Instance().ClearCache(cacheKey);
    return false;
  }
  Log::Info("CacheRestore>>>>>>>{} bytes", cached.size());
  if (OnCacheRestore) OnCacheRestore(cached);
  return true;
}

// What an answer was before it was cached: an envelope, or for an encoded call the Base64 of one, which
// only the host can open and which a cache hit must not ask it to.
bool BaseAPI::IsWhole(const std::string& data) const {
  if (isEncode) return !DecodeBase64(data).value_or("").empty();
  return Json::Parse(data).value_or(Json()).IsObject();
}

void BaseAPI::HandleAnswer(const HttpClient& client, const std::string& cacheKey) const {
  Log::Info(">>>>>>{} bytes", client.Data.size());
  if (client.Data.empty()) return Fail("Data is empty!", 0);
  const std::string text = isEncode ? Reg::PlatformAPI->eud(client.Data) : client.Data;
  // This 1 is made here and does not come from the server; the other local failures use 0.
  if (text.empty()) return Fail("encode fail", 1);

  const Json envelope = Json::Parse(text).value_or(Json());
  if (!envelope.IsObject()) {
    // An older answer may still be stored under this key, for instance when ForceRequest skipped
    // the lookup.
    SimpleCache::Instance().ClearCache(cacheKey);
    Reg::PlatformAPI->ReportRealTimeEvent("api", "parse error", "");
    return Fail("parse error", 0);
  }
  if (const int code = envelope["code"].AsInt(); code > 0) {
    Fail(envelope["msg"].AsString(), code);
    // OnError has just run and may have destroyed the host object, so the handle is tested again.
    if (isEncode && OnOtherParm && hostObject) OnOtherParm(client, code);
    return;
  }
  if (IsSaveCache) {
    SimpleCache::Instance().SaveCache(cacheKey, client.Data,
                                      Expired > 0 ? Expired : SimpleCache::DEFAULT_CACHE_TIME);
  }
  if (OnSuccess) OnSuccess(client.Data);
}

void BaseAPI::Fail(const std::string& msg, int code) const {
  if (OnError) OnError(msg, code);
}

}  // namespace brisvane
