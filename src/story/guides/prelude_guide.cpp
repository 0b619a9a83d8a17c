/*
 * Plays a talk of four lines when the guide reaches its first step. PlayButtonClick starts a line
 * by typing its text and hiding the reply, and ShowButton brings the reply once the typing ends or
 * the screen is tapped. A tap on the reply starts the next line, and the last line shows the play
 * button instead. The count in index links the two methods: the line being spoken is kLines[index
 * - 1].
 */
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "story/guides/guide_object.h"

namespace brisvane {
namespace {

struct PreludeLine {
  const char* face;
  const char* text;
  float typingTime;
  const char* reply;
  float buttonWidth;
};

constexpr PreludeLine kLines[] = {
    {"worried", "Life in the prison is so hard and boring, right?", 2, "IT IS!", 540},
    {"happy", "I must break out from here, would you give me a hand?", 2, "OF COURSE I WILL", 800},
    {"happy", "There will be a word puzzle everyday.", 1.5f, "SOUNDS FUN", 650},
    {"happy", "Finding the answer word will lead me out.", 1.5f, "LET'S GO", 600},
};
constexpr int kTalking = 1;
constexpr float kButtonHeight = 180;
constexpr float kButtonFadeTime = 0.3f;

// The opening talk, on the home scene's root. It ends on the play button.
class PreludeGuide final : public GuideObject {
  std::string GroupKey() const override { return "game_prelude"; }

  void DoAction() override {
    GuideObject::DoAction();
    if (StepId() == kTalking) Init();
  }

  void Init() {
    buttons = Find("Dock/Play");
    continueButton = Quiet(Find<Button>("ContinueButton"));
    Find("Prelude")->SetActive(true);
    // A tap anywhere on the screen, not a button.
    Quiet(Find<Button>("Prelude/FullScreenButton"))->clicked.Add(this, &PreludeGuide::ShowButton);
    // This uses continueButton, so it comes after the lookup above.
    ChangeButtonState(false);
    continueButton->clicked.Add(this, &PreludeGuide::PlayButtonClick);
    // Hidden at once, as the first line would otherwise fade the buttons out in plain view.
    buttons->SetAlpha(0);
    PlayButtonClick();
    // The step moves on as soon as the first line has begun, and the later lines are driven by
    // taps and typing alone.
    MoveNext();
  }

  void PlayButtonClick() {
    const PreludeLine& line = kLines[index++];
    // The button takes 0.3 seconds to fade, and a second tap in that time would skip a line.
    buttons->SetIgnoresTaps(true);
    FadeButtons(0);
    _sequence.Kill();
    _sequence = TypeText(Find<Text>("Prelude/Message"), line.text, line.typingTime)
                    .OnComplete([this] { ShowButton(); })
                    .Play(this);
    // No line follows the fourth, so the handler goes before another tap could read past the
    // table.
    if (index == std::size(kLines)) continueButton->clicked.Remove(this);
    Find<Image>("Otis/Face")->SetPicture(fmt::format("Art/cast/otis/head_{}", line.face));
    SoundHelper::PlaySound(SoundConstants::BUTTON_TALK);
  }

  // A tap anywhere brings the button before the line is typed out.
  void ShowButton() {
    // This can run twice for a line, on a tap and again when the typing ends. Both runs give the
    // same button, since index changes only when a line begins.
    const bool isLast = index == std::size(kLines);
    if (isLast) {
      Find("Prelude/FullScreenButton")->SetActive(false);
      ChangeButtonState(true);
    }
    const Handle<Node> button = Find(isLast ? "PlayButton" : "ContinueButton");
    button->SetSize({kLines[index - 1].buttonWidth, kButtonHeight});
    button->Find<Text>("Label")->SetText(kLines[index - 1].reply);
    buttons->SetIgnoresTaps(false);
    FadeButtons(1);
  }

  void ChangeButtonState(bool play) {
    Find("PlayButton")->SetActive(play);
    continueButton->SetActive(!play);
    for (const char* name : {"ChallengeButton", "CrossChallengeButton", "LevelListButton"})
      Find(name)->SetActive(false);
  }

  void FadeButtons(float alpha) {
    // A tap can turn a fade around halfway, so the old one is stopped before it can fight over the
    // alpha.
    fade.Kill();
    fade = FadeTo(buttons, alpha, kButtonFadeTime).Play(this);
  }

  Handle<Node> buttons;
  Handle<Button> continueButton;
  // How many lines have begun.
  size_t index = 0;
  Tween _sequence;
  Tween fade;
};

REGISTER_COMPONENT(PreludeGuide);

}  // namespace
}  // namespace brisvane
