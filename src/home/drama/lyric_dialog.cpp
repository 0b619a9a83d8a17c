/*
 * Shows one cheering line and then moves on to the level-clear page by itself. Opening fades the
 * dialog in and swells the bubble, then the text effect runs, and its end calls Close. The close
 * action is itself a timed sequence, so the page opens only in Finish, after DidClose. The lines
 * still to be drawn are shared by successive dialogs.
 */
#include <numeric>

#include "frame/animations/text_update_animation.h"
#include "frame/helpers/collection_helper.h"
#include "home/drama/cut_scene_contexts.h"

namespace brisvane {
namespace {

constexpr const char* Messages[] = {
    "Good Weather? Let's solve more levels today!",
    "Great job! you are on the way to beat this game.",
    "Come on! See you in next chapter!",
    "Freedom is so good!",
    "I want to swim. Will you come with me?",
    "What a good game! I love it so much.",
    "Come to eat and drink, to swim, to party!",
    "It is an occasion for you to celebrate!",
    "Pass the next 10 levels, and you will be better than 1000 players.",
    "You're so good at this puzzle, I'll make it more difficult.",
};

constexpr float kFadeInTime = 0.15f;
constexpr float kSwellTime = 0.5f;
constexpr float kReadingTime = 2;
constexpr float kDimmingTime = 0.8f;
constexpr float kDimmedAlpha = 0.9f;

// Indexes into Messages in the order they will be drawn; empty means that a new round is due.
RunState<std::vector<int>> WillShowMessages;

// Each comes once before any comes again.
const char* DrawMessage() {
  std::vector<int>& unshown = *WillShowMessages;
  // A round is the indexes 0 to 9. Each is shuffled anew, so one may begin with the line that
  // ended the last.
  if (unshown.empty()) {
    unshown.resize(std::size(Messages));
    std::iota(unshown.begin(), unshown.end(), 0);
    CollectionHelper::Shuffle(unshown);
  }
  const int index = unshown.front();
  unshown.erase(unshown.begin());
  return Messages[index];
}

// A cheering line from the boat, every tenth level after the escape.
class LyricDialog final : public DialogBaseOf<LyricDialogContext> {
  DialogType GetDialogType() const override { return DialogType::LyricDialog; }
  void OnEscapeClose() override {}
  void WillClose() override { tweener.Kill(); }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    message = DrawMessage();
    bubbleImage = Find("Lyric");
    bubbleImage->SetScale(0);
    GetNode().SetAlpha(0);
  }

  void DoOpenAction() override {
    // The fade and the swell start together, so the text follows after 0.5 s, the longer of the
    // two.
    tweener = Sequence()
                  .Append(FadeTo(this, 1, kFadeInTime))
                  .Join(ScaleTo(bubbleImage, 1, kSwellTime).With(Ease::OutBack))
                  .OnComplete([this] {
                    Find<TextUpdateAnimation>("Lyric/Message")->StartEffect(message, [this] { Close(); });
                  })
                  .Play(this);
  }

  void DoCloseAction() override {
    // With 2 s to read and 0.8 s to dim, Finish comes 2.8 s after this starts.
    tweener = Sequence()
                  .Interval(kReadingTime)
                  .Append(FadeTo(Find("Mask"), kDimmedAlpha, kDimmingTime))
                  .OnComplete([this] { Finish(); })
                  .Play(this);
  }

  void Finish() {
    // Built first, so that nothing of the dialog is read once DidClose has run.
    const LevelClearDialogContext page(Context().CurrentLevelOrder, Context().IsLastLevel, Context().From);
    DidClose();
    DialogManager::ShowDialog(DialogType::LevelClearDialog, page);
  }

  Handle<Node> bubbleImage;
  std::string message;
};

REGISTER_COMPONENT(LyricDialog);

}  // namespace
}  // namespace brisvane
