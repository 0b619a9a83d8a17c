#pragma once

#include "frame/dialogs/dialog_base.h"
#include "home/level_clear/gift_button.h"
#include "home/level_clear/level_clear_dialog_context.h"

namespace brisvane {

// The page on which every won story level ends: the diary, a gift or an ad, the piggy bank, and the way on.
class LevelClearDialog : public StoryIpadAdaptedOpeDialogBaseOf<LevelClearDialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::LevelClearDialog; }
  void Initialize(const DialogContextRef& context) override;
  void OnEscapeClose() override;

  void OnGiftGot();
  void OnClaimGoodsClicked();

 private:
  void WillClose() override;
  void DoOpenAction() override;
  void DoCloseAction() override { DidClose(); }

  void ShowDiary();
  void RevealButtons(NodeRef next);
  void ShowPigBank();
  void PayBank();
  void OnNextButtonClicked();
  bool TryShowNextChapter() const;
  void OnShopClicked();
  void Track(const char* click) const;
  static void Report(const char* action, const std::string& label);

  // The gift and the ads, in level_clear_ads.cpp.
  void OfferGift();
  void ListenForVideo(bool listen);
  bool IsVideoReady() const;
  bool IsSpinGift() const;
  void OnWatchAdClicked();
  void OnLevelClearLoaded();
  void OnChapterClearLoaded();
  void OnVideoLoaded();
  void OnVideoRewarded();
  void OnVideoClosed();
  void TryShowInterstitial();
  void ShowInterstitial();

  Handle<GiftButton> watchVideoBtn;
  // Owed to the piggy bank.
  int bankCoins = 0;
  bool showBank = false;
  int currentLevelOrder = 0;
  bool isAdRewarded = false;
  bool isShowAdBtn = false;
  // By the level's number alone; the story's own chapters end elsewhere.
  bool isChapterEnd = false;
  bool isLoaded = false;
  GiftType mCurGiftType = GiftType::Coin_25;
};

}  // namespace brisvane
