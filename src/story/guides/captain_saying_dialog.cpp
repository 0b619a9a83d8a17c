/*
 * Plays a list of messages as a talk. The speaker slides in, the bubble types the current message,
 * and a tap leads to the next message or, after the last, to the exit. A single tweener holds the
 * animation under way, which lets the exit stop it at any point. The context's callback runs once
 * the dialog has been closed.
 */
#include "commerce/rules/analytics.h"
#include "engine/graphics/text_layout.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_base.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/guides/pointers.h"

namespace brisvane {
namespace {

constexpr float kFadeInTime = 0.1f;
constexpr float kSlideInTime = 0.3f;
constexpr float kBubbleSwellTime = 0.5f;
constexpr float kBubbleFadeTime = 0.2f;
constexpr float kFadeOutTime = 0.15f;
constexpr float kSlideOutTime = 0.2f;
constexpr float kSecondsPerLetter = 0.03f;
// Beside the speaker, low on the screen, for scenes whose controls lie where the bubble would float.
constexpr Vec2 kBesidePosition = {410, 36};
constexpr Vec2 kBesideSize = {640, 300};
constexpr Vec2 kBesideTail = {30, 0};
constexpr float kTailTowardsSpeaker = -90;

// A speaker slides in and types out one bubble for each tap.
class CaptainSayingDialog final : public DialogBaseOf<CaptainSayingDialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::CaptainSayingDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    playerImage = Find<Image>("Speaker");
    bubble = Find("Bubble");
    arrowTip = Find<ArrowTip>("ArrowTip");
    // Read before the opening animation moves the speaker to x 0, because the exit slides back to
    // this place.
    originPositionX = playerImage->GetNode().Position().x;
    if (Stage::Root().TryFind("CaptainBesideSpeaker")) PlaceBubbleBesideSpeaker();
    ShowSpeaker();
    bubble->SetActive(false);
  }

 private:
  void Configure(const Json& settings) override { portraits = settings["portraits"].AsStrings(); }
  const CaptainSayingItem& Item() const { return Context().Items.at(currentIndex); }
  void PlaceBubbleBesideSpeaker() {
    bubble->SetPivot({0, 0});
    bubble->SetPosition(kBesidePosition);
    bubble->SetSize(kBesideSize);
    const Handle<Node> tail = bubble->Find("Tail");
    tail->SetAnchors({0, 0.5f}, {0, 0.5f});
    tail->SetPosition(kBesideTail);
    tail->SetRotation(kTailTowardsSpeaker);
  }
  // at() throws on a missing entry, so the settings need two portraits as soon as an item uses the
  // second speaker.
  void ShowSpeaker() { playerImage->SetPicture(portraits.at(Item().IsSecondSpeaker ? 1 : 0)); }

  void DoOpenAction() override {
    playerImage->SetAlpha(0);
    SoundHelper::PlaySound(SoundConstants::STICK_MAN_APPEAR);
    tweener = Sequence()
                  .Append(FadeColorTo(playerImage, 1, kFadeInTime))
                  .Join(MoveXTo(playerImage, 0, kSlideInTime))
                  .OnComplete([this] { ShowMessage(); })
                  .Play(this);
  }

  void ShowMessage() {
    const Handle<Text> messageText = Find<Text>("Message");
    // Timed by what ReadStyleTags returns rather than by the raw message length; 40 entries take
    // 1.2 seconds.
    const float typingTime = kSecondsPerLetter * static_cast<float>(ReadStyleTags(Item().Message).size());
    arrowTip->StopAnim();
    // Emptied before the bubble is shown, or the previous message would swell in with it.
    messageText->SetText("");
    bubble->SetActive(true);
    bubble->SetScale(0);
    bubble->SetAlpha(0);
    // The button is bound only after the typing step, so a tap can't cut a message short.
    tweener = Sequence()
                  .Append(ScaleTo(bubble, 1, kBubbleSwellTime).With(Ease::OutBack))
                  .Join(FadeTo(bubble, 1, kBubbleFadeTime))
                  .Append(TypeText(messageText, Item().Message, typingTime))
                  .Call([this] { OnClick("NextButton", &CaptainSayingDialog::OnDialogClick); })
                  .OnComplete([this] { arrowTip->PlayAnim(); })
                  .Play(this);
  }

  void OnDialogClick() {
    // Drops the button handler, which ShowMessage binds again for the next message; taps in
    // between don't advance the talk.
    StopListening();
    // With two items, the first tap raises the index to 1 and shows the second message; the next
    // raises it to 2 and quits. From then on Item() would throw.
    if (++currentIndex < Context().Items.size()) {
      ShowSpeaker();
      ShowMessage();
    } else {
      PlayQuitAnim(true, [this] { CloseImmediate(); });
    }
    FirebaseAnalyticsUtil::recordUserBehavior("Guide_ok");
  }

  // Closing by any way other than the last tap plays the same exit without the sound, and ends in
  // the base's close instead of CloseImmediate.
  void DoCloseAction() override {
    PlayQuitAnim(false, [this] { DialogBaseOf::DoCloseAction(); });
  }

  void PlayQuitAnim(bool withSound, Action close) {
    // The bubble may still be swelling or typing when a close comes, and both animations would
    // drive its scale and alpha.
    tweener.Kill();
    tweener = Sequence().Append(ScaleTo(bubble, 0, kBubbleFadeTime)).Join(FadeTo(bubble, 0, kBubbleFadeTime));
    if (withSound) tweener.Call([] { SoundHelper::PlaySound(SoundConstants::STICK_MAN_HIDE); });
    const auto finish = [this, close] {
      // Taken out before close(), so that it doesn't depend on the context afterwards, and left
      // empty so that it can't run twice.
      Action callback = std::exchange(Context().Callback, nullptr);
      close();
      RunOnce(callback);
    };
    tweener.Append(FadeColorTo(playerImage, 0, kFadeOutTime))
        .Join(MoveXTo(playerImage, originPositionX, kSlideOutTime))
        .OnComplete(finish)
        .Play(this);
  }

  void WillClose() override { arrowTip->StopAnim(); }

  std::vector<std::string> portraits;
  Handle<Image> playerImage;
  Handle<Node> bubble;
  Handle<ArrowTip> arrowTip;
  size_t currentIndex = 0;
  float originPositionX = 0;
};

REGISTER_COMPONENT(CaptainSayingDialog);

}  // namespace
}  // namespace brisvane
