/*
 * Plays a promoted app's video as a dialog that cannot be closed until a count-down ends.
 * Initialize copies the content out of the context, hooks up the clicks, starts the downloads and
 * mutes the music. Update does the rest frame by frame: it starts the video once the file has
 * arrived and advances the count-down. The music is given back on closing or on destruction,
 * whichever comes first.
 */
#include "engine/net/http.h"
#include "engine/video/video_player.h"
#include "frame/audio/audio_manager.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/rules/trf_ad_log.h"
#include "story/rules/game_options.h"

namespace brisvane {
namespace {

constexpr int kCountDownSeconds = 6;

// A promoted app's video, over the whole screen. It can be closed once its count-down has run.
class TrfInterstialAd final : public DialogBaseOf<TrfInterstialAdDialogContext> {
  DialogType GetDialogType() const override { return DialogType::TrfInterstialAd1; }
  bool Closable() const override { return !isHandleBackEvent; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    videoPlayer = Find<VideoPlayer>("Video");
    if (dialogContext) adContent = dialogContext->mAdContent;
    // Without content nothing is hooked up or muted, and OnOpen closes the dialog at once.
    if (!adContent) return;

    OnClick("CloseButton", &TrfInterstialAd::DoClose);
    OnClick("InstallButton", &TrfInterstialAd::OnAdClick);
    OnClick("Video", &TrfInterstialAd::OnAdClick);
    LoadIcon();
    FetchVideo();
    Find<Text>("Title")->SetText(adContent->title);
    TrfAdLog::LogTrfIntsAdShow(*adContent, Context().Style);
    AudioManager::Instance->MuteBackgroundMusic(true);
    isMusicHeld = true;
  }

  void OnOpen() override {
    DialogBaseOf::OnOpen();
    if (!adContent) CloseImmediate();
  }

  void LoadIcon() {
    if (adContent->iconUrl.empty()) return;
    HttpRequest request;
    request.url = adContent->iconUrl;
    Http::GetPicture(this, request, [this](const HttpResponse&, PictureRef picture) {
      if (picture) Find<Image>("AppIcon")->SetPicture(std::move(picture));
    });
  }

  void FetchVideo() {
    // The callback just raises a flag. For a cached file it runs inside this call, while
    // Initialize is still at work, so playing is left to Update.
    DownloadManager::DownloadFile(adContent->video, Guard([this](bool) { isLocalFileDownloaded = true; }));
  }

  void PlayVideo() {
    if (videoPlayer->Load(DownloadManager::GetLocalFile(adContent->video))) return videoPlayer->Play();
    // If the decoder can open no video at all, the failure says nothing about this file, so it is
    // not fetched again.
    if (!VideoDecoder::CanOpenAny()) return;
    if (secondFetch.OfDamaged(adContent->video)) FetchVideo();
  }

  void Update() override {
    // Cleared before PlayVideo, because that may fetch again and raise the flag anew for the next
    // frame.
    if (std::exchange(isLocalFileDownloaded, false)) PlayVideo();
    if (isHandleBackEvent && Clock::Time() >= nextTime) CountDown();
  }

  // Shows the seconds left, then lowers them. If the first call comes at 10.4, it shows 6 and the
  // next is due at 11; 0 is reached at 16, when the close button appears and the back key works
  // again.
  void CountDown() {
    isHandleBackEvent = leftSeconds > 0;
    Find("CountDown")->SetActive(isHandleBackEvent);
    Find("CloseButton")->SetActive(!isHandleBackEvent);
    Find<Text>("Seconds")->SetNumber(leftSeconds--);
    nextTime = std::floor(Clock::Time()) + 1;
  }

  void AppPaused(bool paused) override {
    if (videoPlayer && videoPlayer->IsLoaded()) paused ? videoPlayer->Pause() : videoPlayer->Play();
  }

  void OnAdClick() {
    Reg::PlatformAPI->OpenInMarket(adContent->link);
    TransferFlowAdManager::RecordTrfIntsAdClicked(*adContent);
    TrfAdLog::LogTrfIntsAdClick(*adContent, Context().Style);
  }

  void DoClose() { Close(); }

  void WillClose() override {
    videoPlayer->Pause();
    ReleaseMusic();
  }
  void Destroyed() override { ReleaseMusic(); }

  void ReleaseMusic() {
    if (!std::exchange(isMusicHeld, false) || !AudioManager::Instance) return;
    // Follows the player's option instead of simply unmuting, so music that is switched off stays
    // silent.
    AudioManager::Instance->MuteBackgroundMusic(!GameOptions::Instance().IsBgMusicOn());
  }

  Handle<VideoPlayer> videoPlayer;
  std::optional<AdContent> adContent;
  // Until the file has been put on the player.
  bool isLocalFileDownloaded = false;
  SecondFetch secondFetch;
  // True from muting until the first release, which makes the second ReleaseMusic call do nothing.
  bool isMusicHeld = false;
  // The back key is held back.
  bool isHandleBackEvent = true;
  int leftSeconds = kCountDownSeconds;
  double nextTime = 0;
};

REGISTER_COMPONENT(TrfInterstialAd);

}  // namespace
}  // namespace brisvane
