/*
 * Plays a chapter's opening as a chain of callbacks. Initialize gathers handles and data; after a
 * short delay Begin wires the buttons and shows the talk, for the chapter that starts at level 1,
 * or else a mission card. ShowNPCSay types a line and then reveals the reply button, whose tap
 * decides between another line, a card and closing. The two say indexes advance as lines are
 * shown, while isNewMission picks the card's chapter and decides whether its button ends the talk.
 */
#include "engine/core/utf8.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/time/timer.h"
#include "home/chapters/chapter_picture.h"
#include "home/chapters/transition_util.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kTypingDelay = 0.1f;
constexpr float kTypingTime = 2;
constexpr float kBubbleFadeIn = 0.3f;
constexpr float kFadeTime = 0.2f;
constexpr float kStampScale = 3;
constexpr float kStampTime = 0.2f;
constexpr float kCoverTime = 0.45f;
constexpr size_t kShortReply = 6;

// The Captain and Otis open a chapter: the finished mission's card, their talk, the new mission's card.
class ChapterTalkDialog final : public StoryIpadAdaptedOpeDialogBaseOf<ChapterTalkDialogContext> {
  DialogType GetDialogType() const override { return DialogType::ChapterTalkDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    nextButton = Find<Button>("NextButton");
    submitButton = Find<Button>("SubmitButton");
    npcSayBg = Find("NPCSay");
    NPCSayText = Find<Text>("NPCSayText");
    mission = Find("Mission");
    // The bubble's padding around its text, taken from the layout before any resizing. FitBubble
    // adds it back to the height of the shown text.
    hightDifference = npcSayBg->Size().y - NPCSayText->GetNode().Size().y;

    isNewMission = Context().IsNew;
    chapterInfo = Context().CurrentChapterInfo;
    lastChapterInfo = Context().LastChapterInfo;
    if (GameData::IsEscaped()) Find<Image>("Backdrop")->SetPicture("Art/backdrops/sea_blur");
    Timer::Schedule(
        kStartDelay, [this] { Begin(); }, this);
  }

  void WillClose() override { StopRoutines(); }
  void DoOpenAction() override {}

  // The blind starts first and DidClose waits for kCoverTime, so the dialog is not reported closed
  // while the screen is still being covered.
  void DoCloseAction() override {
    tweener = Sequence()
                  .Call([] { SceneNavigator::ShowTransation(nullptr, TransitionType::Blind); })
                  .Interval(kCoverTime)
                  .OnComplete([this] { DidClose(); })
                  .Unscaled()
                  .Play(this);
  }

  // The buttons are wired here and not in Initialize, so taps during the start delay reach no
  // handler.
  void Begin() {
    OnClick("SubmitButton", &ChapterTalkDialog::OnSubmitClicked);
    Quiet(OnClick("NextButton", &ChapterTalkDialog::OnNextButtonClick));
    chapterInfo->startLevel == 1 ? ShowNPCSay() : ShowMission();
  }

  void ShowMission() {
    MissionInit();
    MissionOpenAction();
  }

  void MissionInit() {
    // Without a last chapter the card falls back to picture 1 and empty texts.
    const ChapterInfo* shown = isNewMission ? chapterInfo : lastChapterInfo;
    ShowChapterPicture(*Find("Item"), shown ? shown->id : 1);
    Find<Text>("Mission/Title")->SetText(shown ? StringUtil::ToUpper(shown->name) : "");
    Find<Text>("Introduce")->SetText(shown ? shown->task : "");
  }

  void MissionOpenAction() {
    const Handle<Node> stamp = Find("Stamp");
    stamp->SetActive(false);
    // The stamp waits hidden at three times its size. For a finished mission it appears once the
    // card has opened and shrinks to 1, as if pressed on.
    stamp->SetScale(kStampScale);
    submitButton->SetInteractable(true);
    mission->SetActive(true);
    mission->SetAlpha(0);
    mission->SetScale(0);
    const Tween opening = Sequence()
                              .Append(FadeTo(mission, 1, 0.15f))
                              .Join(FadeTo(Find("Shade"), 1, 0.15f))
                              .Join(ScaleTo(mission, 1, 0.5f).With(Ease::OutBack));
    if (!isNewMission) {
      opening.Call([stamp] { stamp->SetActive(true); })
          .Append(ScaleTo(stamp, 1, kStampTime).With(Ease::InQuad));
    }
    MoveCard(opening);
  }

  void MissionCloseAction() {
    // A second tap on the shrinking card would skip a line.
    submitButton->SetInteractable(false);
    MoveCard(Sequence()
                 .Append(FadeTo(mission, 0, 0.1f))
                 .Join(FadeTo(Find("Shade"), 0, 0.15f))
                 .Join(ScaleTo(mission, 0, 0.15f)));
  }

  // Opening and closing share one tween slot. Killing the earlier move keeps it from scaling and
  // fading the card against the new one, as when the button is tapped before the card is fully
  // open.
  void MoveCard(const Tween& move) {
    cardMove.Kill();
    cardMove = move.Unscaled().Play(this);
  }

  void ShowNPCSay() {
    const std::vector<std::string>& lines = chapterInfo->NPCSay;
    npcSayBg->SetActive(true);
    NPCSayText->SetText("");
    FitBubble();
    Find<Animator>("Cast")->Play("CaptainTalks");
    // Each call uses up one line. Past the last line it types an empty text and still completes,
    // so the reply button appears and the talk can go on.
    Sequence()
        .Interval(kTypingDelay)
        .Append(TypeText(NPCSayText, NPCSayIndex < lines.size() ? lines[NPCSayIndex++] : "", kTypingTime))
        .Insert(0, FadeTo(npcSayBg, 1, kBubbleFadeIn))
        .OnUpdate([this] { FitBubble(); })
        .OnComplete([this] { ShowNextButton(); })
        .Play(this);
  }

  void FitBubble() {
    // The font size is the lower limit, so the bubble does not collapse while its text is still
    // empty.
    const float textHeight = std::max(NPCSayText->ShownSize().y, NPCSayText->FontSize());
    npcSayBg->SetHeight(textHeight + hightDifference);
  }

  void HideNPCSay() {
    // The text is cleared after the fade, so the words do not vanish ahead of their bubble.
    FadeTo(npcSayBg, 0, kFadeTime).OnComplete([this] { NPCSayText->SetText(""); }).Play(this);
  }

  bool HasRepliesLeft() const { return PlayerSayIndex < chapterInfo->playerSay.size(); }

  void ShowNextButton() {
    // The button is shown even with an empty reply, because its tap is what moves the talk on.
    const std::string reply = HasRepliesLeft() ? chapterInfo->playerSay[PlayerSayIndex++] : "";
    nextButton->SetInteractable(false);
    nextButton->SetActive(true);
    nextButton->Find<Text>("Label")->SetText(reply);
    // The padding letters become the button's margins.
    const Handle<Text> adjustPlayerSay = Find<Text>("AdjustPlayerSay");
    // Decoding counts characters instead of UTF-8 bytes. A reply of six characters gets five
    // padding letters, one of seven gets three.
    adjustPlayerSay->SetText(reply + (DecodeUtf8(reply).size() <= kShortReply ? "AAAAA" : "AAA"));
    nextButton->GetNode().SetWidth(adjustPlayerSay->ShownSize().x);
    Find<Animator>("Cast")->Play("OtisReplies");
    FadeTo(nextButton, 1, kFadeTime).OnComplete([this] { nextButton->SetInteractable(true); }).Play(this);
  }

  void HideNextButton() {
    nextButton->SetInteractable(false);
    FadeTo(nextButton, 0, kFadeTime).Play(this);
  }

  void OnSubmitClicked() {
    if (isNewMission) return Close();
    MissionCloseAction();
    ShowNPCSay();
  }

  void OnNextButtonClick() {
    SoundHelper::PlaySound(SoundConstants::BUTTON_TALK);
    nextButton->SetInteractable(false);
    // With a task and two replies, the first tap finds one reply left and shows the next line; the
    // second finds none and brings the new mission's card. Without a task that second tap closes
    // the dialog.
    if (chapterInfo->task.empty() && !HasRepliesLeft()) {
      Close();
    } else if (chapterInfo->playerSay.empty()) {
      isNewMission = !isNewMission;
      ShowMission();
    } else if (HasRepliesLeft()) {
      ShowNPCSay();
      HideNextButton();
    } else {
      NPCSayIndex = PlayerSayIndex = 0;
      HideNextButton();
      HideNPCSay();
      // Must be set before ShowMission, which reads it to choose the chapter and to leave out the
      // stamp.
      isNewMission = true;
      ShowMission();
    }
  }

  Handle<Button> nextButton;
  Handle<Button> submitButton;
  Handle<Node> npcSayBg;
  Handle<Text> NPCSayText;
  Handle<Node> mission;
  Tween cardMove;
  // The card is the new chapter's, and its button ends the talk.
  bool isNewMission = true;
  const ChapterInfo* chapterInfo = nullptr;
  const ChapterInfo* lastChapterInfo = nullptr;
  size_t NPCSayIndex = 0;
  size_t PlayerSayIndex = 0;
  float hightDifference = 0;
};

REGISTER_COMPONENT(ChapterTalkDialog);

}  // namespace
}  // namespace brisvane
