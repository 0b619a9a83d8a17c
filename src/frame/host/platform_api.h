/*
 * Separates game code from the platform: callers use this interface, and the implementation behind
 * it either forwards to a host or answers by itself. Requests return at once with a value or
 * nothing; outcomes that take longer, such as a purchase, come back later as host messages to the
 * class named beside the method. Queries have no separate sign of failure, so false, 0 or an empty
 * text can also mean that no answer was available.
 */
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// All that the game asks of its host, reached through Reg::PlatformAPI. A text that the host does not
// have is empty.
class IPlatformAPI {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~IPlatformAPI() = default;

  // The app.
  virtual void Initialize() = 0;
  virtual void HidePlatformSplash() = 0;
  virtual std::string GetAppName() = 0;
  virtual std::string GetVersionName() = 0;
  // Empty when no link launched the app; ApplicationStart then announces nothing.
  virtual std::string GetLaunchURLString() = 0;
  // BridgeChecker stores the first answer that is not empty and does not ask again while it is
  // stored.
  virtual std::string GetUserKeyword() = 0;
  // AndroidAPI shows this through the game's own DialogManager, so it works without a host.
  virtual void ShowToast(const std::string& msg) = 0;
  virtual void PrintLog(const std::string& msg) = 0;
  virtual void PerformHapticFeedback() = 0;
  virtual void ContactUs() = 0;
  virtual void ShareApp() = 0;
  virtual void RateUs() = 0;
  virtual void ShowFaq(int type) = 0;

  // The server.
  virtual std::string GetHttpHeader() = 0;
  // The answer goes to ApplicationStart.
  virtual void SyncTime() = 0;
  // Decodes an answer, given the Base64 of its bytes.
  virtual std::string eud(const std::string& str) = 0;
  // Encodes a request body.
  virtual std::string eudd(const std::string& str) = 0;

  // Analytics.
  virtual void ReportEvent(const std::string& category, const std::string& action,
                           const std::string& label) = 0;
  // ActivityLog sends the seconds in the foreground this way, as the action text: 12.7 seconds
  // become "12".
  virtual void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                   const std::string& label) = 0;
  // The caller builds the JSON text; AndroidAPI hands it on as it is.
  virtual void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) = 0;
  virtual void RecordFbAppEvent(const std::string& name) = 0;
  virtual bool IsUserBehaviorLogEnable() = 0;

  // Purchases and gifts.
  virtual bool IsAdFreeUser() = 0;
  virtual bool IsNoAdsPriceSku(const std::string& sku) = 0;
  // An empty text means that no price is known, so check before showing it.
  virtual std::string GetSkuPrice(const std::string& sku) = 0;
  // The outcome goes to PaymentController.
  virtual void BuyCoin(const std::string& sku) = 0;
  virtual bool IsSubscriptionAvailable() = 0;
  virtual void BuySubscription(const std::string& sku) = 0;
  // Whether the code was sent; the verdict goes to GiftCodeManager.
  virtual bool TryVerifyGiftCode(const std::string& giftCode) = 0;
  virtual bool IsShowWelcomReward() = 0;

  // Configuration and test groups.
  virtual std::string GetConfigString(bool force) = 0;
  virtual bool IsFucEnableByRemoteKey(const std::string& key) = 0;
  // The default is returned when the host cannot answer, and nothing marks it as such.
  virtual int GetValueByRemoteKey(const std::string& key, int defaultValue) = 0;
  virtual std::string GetTestConfig() = 0;
  virtual std::string GetTestGroup() = 0;
  virtual int GetColorHintMarkTestGroup() = 0;
  virtual void QureyUserGroup(int level, int error, int hint) = 0;
  // The price-ladder test.
  virtual bool IsHill() = 0;
  virtual std::string GetActConfig() = 0;

  // Notifications, and the progress that their texts mention.
  virtual bool IsNotificationOn() = 0;
  // Takes the wanted state, not a toggle, so repeating a call asks for the same state.
  virtual void SetIsNotificationOn(bool isOn) = 0;
  virtual void RequestNotification() = 0;
  virtual void RequestNotificationOnLevelStart(int level) = 0;
  virtual bool ShouldOpenWordPage() = 0;
  virtual bool IsFromHintVideoNotify() = 0;
  virtual bool IsFromThreestarNotify() = 0;
  virtual bool IsFromLoginRewardNotify() = 0;
  virtual bool IsFromChallengeNotify() = 0;
  virtual bool IsFromPlayAgainNotify() = 0;
  virtual bool IsFromUnlockNextChapterNotify() = 0;
  // Without a host answer AndroidAPI gives 0, while DefaultAPI gives 1.
  virtual int GetRecommendLevel() = 0;
  virtual void RecordMaxLevelCount(int count) = 0;
  virtual void RecordPassedLevelInfos(const std::string& info) = 0;
  virtual void RecordNone3StarPassedLevel(int level) = 0;
  virtual void RecordMaxPassedLevel(int level) = 0;
  virtual void ResetCurLevelRetryTimes() = 0;
  // Takes no level: AndroidAPI reads the current one from GameHooks.
  virtual void RecordCurLevelFailureTimes() = 0;
  virtual void ReportFirstOperationFromNtf() = 0;
  // The five leading ints can be swapped without a compile error, and so can the two texts after
  // them, so check the order at each call.
  virtual void RecordCurrentStatus(int wrong, int illegal, int hint, int balance, int level,
                                   const std::string& answer, const std::string& letters,
                                   int nextUnLockToolLevel, const std::string& nextUnLockToolName,
                                   int bombs) = 0;

  // Cross-promotion.
  virtual bool IsAppInstalled(const std::string& pkg_appStoreId) = 0;
  virtual bool OpenInMarket(const std::string& url) = 0;
  // Four texts in a row: the compiler cannot notice two that change places.
  virtual void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                                      const std::string& analyticsCate, const std::string& adId) = 0;
  virtual void SendTrfMtLog(const std::string& logType, int place, const std::string& key,
                            const std::string& pkg) = 0;
};

}  // namespace brisvane
