/*
 * Plays out the robot's move as tweens and timers that the match's AI events start. A guessed
 * letter is shown on a card and then revealed on the board, while an attempt to solve waits a
 * random time before chance decides it. The move ends either in the match's Finish or in
 * AIPassAction, which fades the panel out and then hands the turn on. The delayed steps that touch
 * the match are wrapped by Step, so they do nothing once it has stopped running.
 */
#include "wheel/panels/robot_panel.h"

#include "frame/audio/sound_helper.h"
#include "frame/time/timer.h"
#include "wheel/dialogs/match_dialogs.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr float kFade = 0.5f;
constexpr float kTextFade = 0.1f;
constexpr float kCardTime = 1;
constexpr float kCardSoundTime = 1.3f;
constexpr float kPulse = 0.15f;
constexpr float kRevealTime = 2;
constexpr float kPassDelay = 1;
constexpr int kLongestSolve = 5;
constexpr float kDotTime = 0.25f;

WheelGameController& Match() { return *WheelGameController::instance; }

}  // namespace

// Shows one more of its children at every beat, and then none.
class ThinkingGroup final : public Component {
  void Enabled() override {
    // Starts with all dots visible, so the first beat hides them.
    ShowDots(GetNode().Children().size());
    sequence = Sequence().Interval(kDotTime).Call([this] { ShowDots(index + 1); }).Loops(kForever).Play(this);
  }
  // The sequence loops forever and has to be ended by hand.
  void Disabled() override { sequence.Kill(); }

  void ShowDots(size_t count) {
    const std::vector<Node*> dotList = GetNode().Children();
    // The extra state is the one without dots: three dots run 3, 0, 1, 2, 3. It also keeps the
    // divisor above zero when there are no children.
    index = count % (dotList.size() + 1);
    for (size_t i = 0; i < dotList.size(); ++i) dotList[i]->SetAlpha(i < index ? 1 : 0);
  }

  Tween sequence;
  size_t index = 0;
};

void RobotPanel::Created() {
  thinkingTxt = Find("Thinking");
  guessRect = Find("Guess");
  solvedRect = Find("Solve");
  // The panel is hidden by its transparency alone; Thinking and AISolveAction fade it in.
  GetNode().SetAlpha(0);
  WheelEvents::AIThinking.Add(this, &RobotPanel::Thinking);
  WheelEvents::AISpinResult.Add(this,
                                [this](std::optional<SpinItem>, char letter) { ShowSpinResult(letter); });
  WheelEvents::AISolveAction.Add(this, &RobotPanel::AISolveAction);
  WheelEvents::AIPassAction.Add(this, &RobotPanel::AIPassAction);
}

Action RobotPanel::Step(Action step) const {
  return Guard([step] {
    // Tested when the step runs, not when it is made, as the match may end during the delay.
    if (WheelGameController::Running()) step();
  });
}

void RobotPanel::Show() {
  PlayPanel::Show();
  guessRect->SetActive(false);
  solvedRect->SetActive(false);
  // Both the spin result and the solve attempt fade this text out, so each new turn brings it
  // back.
  FadeTo(thinkingTxt, 1, kTextFade).Play(this);
}

void RobotPanel::Thinking() {
  ShowUser(GetNode(), Match().GetCurrentAI().userInfo);
  Sequence()
      .Append(FadeTo(this, 1, kFade))
      .InsertCall(kFade / 2, [] { SoundHelper::PlaySound("wheel_robot_show_card"); })
      .Play(this);
}

void RobotPanel::ShowSpinResult(char letter) {
  // Read once, so that the count, the sound and the reveal all work on the same tiles.
  const Tiles tiles = Match().gamePanel->HiddenTiles(letter);
  // Has to come before the sequence, because it hides the card and enlarges it to 1.2; the
  // sequence then shows it and shrinks it to 1.
  const Action reveal = UpdateSpinBoard(letter, tiles);
  const Handle<Node> card = guessRect->Find("Card");
  const Handle<Node> commonBox = guessRect->Find("Box");
  // The card appears at 1 s and settles at 1.5 s, with the sound at 1.3 s in between. The two
  // pulses of 0.15 s end at 1.8 s, just ahead of the reveal at 2 s.
  Sequence()
      .Append(FadeTo(thinkingTxt, 0, kTextFade))
      .InsertCall(kCardTime, [card] { card->SetActive(true); })
      .Insert(kCardTime, ScaleTo(card, 1, kFade))
      .InsertCall(kCardSoundTime,
                  [commonBox, found = !tiles.empty()] {
                    PlayLetterSound(found);
                    commonBox->SetActive(false);
                  })
      .Append(ScaleTo(card, 1.1f, kPulse).Loops(2, Loop::Yoyo))
      .Join(FadeTo(card->Find("Face"), 1, kPulse))
      .InsertCall(kRevealTime, reveal)
      .Play(this);
}

// Lays out the letter's card and its count, and gives the step that reveals its tiles.
Action RobotPanel::UpdateSpinBoard(char letter, const Tiles& tiles) {
  const bool found = !tiles.empty();
  int stars = 0;
  for (const auto& tile : tiles) stars += tile->Score;

  guessRect->SetActive(true);
  guessRect->Find<Text>("Count")->SetNumber(stars);
  guessRect->Find<Text>("Message")->SetText(found ? fmt::format("x{}", tiles.size())
                                                  : fmt::format("There is no {}", letter));
  const Handle<Node> middle = guessRect->Find("Middle");
  // A fade left from an earlier spin would work against the reset of the transparency.
  KillTweens(middle);
  middle->SetAlpha(0);
  FadeTo(middle, 1, kFade).Delay(kFade).Play(this);
  const Handle<Node> card = guessRect->Find("Card");
  DressLetterCard(*card, letter, found);
  guessRect->Find("Box")->SetActive(true);
  card->SetActive(false);
  card->SetScale(1.2f);
  return Step([this, letter, tiles] { RevealLetter(letter, tiles); });
}

void RobotPanel::RevealLetter(char letter, const Tiles& tiles) {
  // The letter is spent whether or not it has tiles.
  Match().LetterStatusDic[letter] = false;
  if (tiles.empty()) return PassAfterPause();
  Match().RevealFor(&Match().GetCurrentAI(), tiles, [this] {
    // While tiles remain the robot's turn just ends, without the pause that follows a miss.
    // Otherwise it has completed the phrase by guessing, which finishes the match with 0 stars.
    if (Match().gamePanel->GetEmptyCount() > 0) return AIPassAction();
    Match().Finish(Match().GetCurrentAI(), 0, GetNode().WorldPosition());
  });
}

void RobotPanel::AISolveAction(const AiConfigInfo& aiConfigInfo) {
  // The config is copied, because the event lends only a reference and this runs after a delay.
  const auto think = [this, aiConfigInfo] {
    // UpdateSolveBoard runs while the chain is being built, so the attempt is laid out as the fade
    // begins; only the step it returns waits for the end. The upper bound of Range is excluded,
    // which gives a wait of 1 to 5 seconds.
    Sequence()
        .Append(FadeTo(this, 1, kFade))
        .Join(FadeTo(thinkingTxt, 0, kTextFade))
        .Interval(Random::Shared().Range(1, kLongestSolve + 1))
        .OnComplete(UpdateSolveBoard(aiConfigInfo))
        .Play(this);
  };
  Timer::Schedule(kFade, think, this);
}

// Lays out the attempt, and gives the step that decides it.
Action RobotPanel::UpdateSolveBoard(const AiConfigInfo& aiConfigInfo) {
  solvedRect->SetActive(true);
  solvedRect->Find("Solving")->SetActive(true);
  solvedRect->Find("Right")->SetActive(false);
  solvedRect->Find("Wrong")->SetActive(false);
  solvedRect->Find<Image>("Star")->SetColor(kWhite);
  SetSolveStars(0);
  return Step([this, rate = aiConfigInfo.CorrectSolveRate] { DecideSolve(rate); });
}

void RobotPanel::DecideSolve(float correctSolveRate) {
  const bool isRight = AiConfigInfo::RandomResult(correctSolveRate);
  solvedRect->Find("Solving")->SetActive(false);
  solvedRect->Find(isRight ? "Right" : "Wrong")->SetActive(true);
  isRight ? RevealSolution() : PassAfterPause();
}

void RobotPanel::RevealSolution() {
  SoundHelper::PlaySound("wheel_robot_solved");
  // The match is checked again when the delay is over, as it can end in the meantime.
  const auto winSoon = [this] { Timer::Schedule(kFade, Step([this] { Win(); }), this); };
  const Tiles tiles = Match().gamePanel->HiddenTiles();
  // Without hidden tiles no tile would call back, so the win is scheduled directly.
  if (tiles.empty()) winSoon();
  for (int i = 0; const auto& tile : tiles) {
    // Each tile adds its score as it is shown: scores of 3, 5 and 2 make the counter read 3, 8 and
    // 10. The last tile in the list starts the win, so the total is complete only if the tiles
    // call back in the order of their index.
    const Action count = Step([this, winSoon, score = tile->Score, isLast = tile == tiles.back()] {
      SetSolveStars(solveStars + score);
      if (isLast) winSoon();
    });
    tile->ShowAnswer(true, i++, count, true);
  }
}

void RobotPanel::Win() {
  const auto starImg = solvedRect->Find<Image>("Star");
  // The stars are handed over before the counter is cleared below.
  Match().Finish(Match().GetCurrentAI(), solveStars, starImg->GetNode().WorldPosition());
  starImg->SetColor(SpentStarColor());
  SetSolveStars(0);
}

void RobotPanel::SetSolveStars(int stars) {
  // The field and the visible number are changed together, since the running sum is built from the
  // field.
  solveStars = stars;
  solvedRect->Find<Text>("Count")->SetNumber(stars);
}

void RobotPanel::PassAfterPause() {
  Timer::Schedule(kPassDelay, Step([this] { AIPassAction(); }), this);
}

void RobotPanel::AIPassAction() {
  // The match goes on only when the fade is complete.
  HideSpinResult(Step([] { Match().AIStartWork(false); }));
}

// Shown or not, the board takes the same time to go.
void RobotPanel::HideSpinResult(Action onComplete) {
  FadeTo(this, 0, kFade).OnComplete(std::move(onComplete)).Play(this);
}

REGISTER_COMPONENT(ThinkingGroup);
REGISTER_COMPONENT(RobotPanel);

}  // namespace brisvane::Wheel
