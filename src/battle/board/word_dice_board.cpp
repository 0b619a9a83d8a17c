/*
 * Turns touches on the dice into words and verdicts. Boxes post presses and entries on the event
 * bus: a press starts a path in `drawLetterIds`, entries extend it, and the pointer's release,
 * polled in Update, has it judged by `dice`. A path that is not empty is what marks a drag under
 * way. `isYourTurn` gates new drags, verdicts, hints and passes. SetBoardLetters opens a turn and
 * must come first, because it rolls the dice and numbers the boxes.
 */
#include "battle/board/word_dice_board.h"

#include "battle/match/word_dice_go_back_ope_dialog.h"
#include "frame/audio/sound_helper.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {

namespace {

using Result = WordPreview::PreviewResultType;

constexpr std::string_view letter_Normal = "Battle/Art/die_chosen";
constexpr std::string_view letter_Wrong = "Battle/Art/die_wrong";
constexpr std::string_view letter_Repeat = "Battle/Art/die_repeat";
constexpr std::string_view letter_True = "Battle/Art/die_true";
constexpr float kWaveStep = 0.05f;
constexpr float kHintStep = 0.3f;
constexpr float kCellSpacing = 10;

}  // namespace

REGISTER_COMPONENT(WordDiceBoard);

void WordDiceBoard::Created() {
  // The order found here is the cell number: box n shows dice.letters[n], and paths hold these
  // same numbers.
  for (BoardLetterBox* box : GetNode().AllBelow<BoardLetterBox>()) _boardLetterBoxes.emplace_back(box);
  preview = Find<WordPreview>("Preview");
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::WORDDICE_START_DRAW, this,
                                           &WordDiceBoard::StartDraw);
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::WORDDICE_DRAW, this, &WordDiceBoard::DrawLetterBox);
  Find<Button>("HintButton")->clicked.Add(this, &WordDiceBoard::OnHintClicked);
  Find<Button>("PassButton")->clicked.Add(this, &WordDiceBoard::OnPassClicked);
  Find<Button>("GoBackButton")->clicked.Add(this, &WordDiceBoard::OnGoBackClicked);
}

void WordDiceBoard::Update() {
  // Polling ends the drag wherever the pointer goes up, even off the dice. Without the check for
  // an empty path, any release would be judged as a word.
  if (Input::PointerWentUp() && isYourTurn && !drawLetterIds.empty()) StopDraw();
}

void WordDiceBoard::SetGroupData(int columns) {
  // The sizes keep the board about equally wide with its 10-unit gaps: 4 * 210 + 30 = 870, 5 * 165
  // + 40 = 865, 6 * 135 + 50 = 860. Any other column count leaves the grid as it was.
  static const std::map<int, float> kCellSizes = {{4, 210}, {5, 165}, {6, 135}};
  if (!kCellSizes.contains(columns)) return;
  const Handle<Grid> grid = Find<Grid>("Cells");
  grid->SetColumns(columns);
  grid->SetCellSize(Vec2(kCellSizes.at(columns)));
  grid->SetSpacing(Vec2(kCellSpacing));
}

void WordDiceBoard::SetBoardLetters() {
  isYourTurn = true;
  // A hint still playing would go on adding its letters over the new roll.
  seq.Kill();
  preview->Hide();
  SetGroupData(dice.col);
  dice.Roll();
  for (int cell = 0; cell < std::ssize(_boardLetterBoxes); ++cell) {
    // Row and column: with 4 columns, cell 6 becomes (1, 2). TryAddLetter turns it back, 1 * 4 + 2
    // = 6.
    _boardLetterBoxes[cell]->id = Vec2(cell / dice.col, cell % dice.col);
    _boardLetterBoxes[cell]->SetLetter(dice.letters[cell]);
  }
}

void WordDiceBoard::ShowStartAnim() {
  SoundHelper::PlaySound(SoundConstants::WordDice_Letter_Appear);
  // Dice on the same diagonal appear together: (1, 2) and (2, 1) both wait 3 * 0.05 = 0.15 s.
  for (const auto& box : _boardLetterBoxes) box->LetterShowAnim((box->id.x + box->id.y) * kWaveStep);
}

void WordDiceBoard::EndTurn() {
  isYourTurn = false;
  seq.Kill();
  preview->Hide();
  RestorLetters();
}

void WordDiceBoard::StartDraw(const OpeAppEventOf<Vec2>& event) {
  if (!isYourTurn || dice.letters.empty()) return;
  RestorLetters();
  preview->SetText("");
  TryAddLetter(event.data);
  preview->FadeIn();
}

void WordDiceBoard::DrawLetterBox(const OpeAppEventOf<Vec2>& event) {
  // Entries without a press are ignored, as are those after EndTurn has emptied the path.
  if (!drawLetterIds.empty()) TryAddLetter(event.data);
}

void WordDiceBoard::TryAddLetter(Vec2 id) {
  const int cell = static_cast<int>(id.x) * dice.col + static_cast<int>(id.y);
  // The dice decide whether the cell may join, and append it to the path themselves. On a refusal
  // the box, the preview and the trail stay as they are.
  if (!dice.TryAddLetter(drawLetterIds, cell)) return;
  _boardLetterBoxes[cell]->ChooseLetterBox(letter_Normal);
  preview->AddLetter(dice.Reading(cell));
  DrawLine();
}

void WordDiceBoard::StopDraw() {
  const std::string word = dice.WordOf(drawLetterIds);
  // Found words are tested first, so a repeat gets its own verdict and does not emit wordClaimed
  // again.
  if (dice.foundedWords.contains(word)) {
    SoundHelper::PlaySound("OldWord");
    ResponseAnswerCallBack(Result::Repeat, letter_Repeat);
  } else if (const WordDiceAnswerInfo* answer = dice.CheckAnswer(word)) {
    SoundHelper::PlaySound("TrueWord");
    ResponseAnswerCallBack(Result::Yes, letter_True);
    wordClaimed.Emit(*answer);
  } else {
    ResponseAnswerCallBack(Result::Wrong, letter_Wrong);
  }
}

void WordDiceBoard::ResponseAnswerCallBack(Result result, std::string_view sprite) {
  preview->SetResult(result);
  // The exchange empties the path at once, which ends the drag and leaves DrawLine no points. The
  // boxes end their flash by themselves.
  for (const int cell : std::exchange(drawLetterIds, {}))
    _boardLetterBoxes[cell]->ResponseAnswerCallBack(sprite);
  DrawLine();
}

void WordDiceBoard::RestorLetters() {
  for (const int cell : std::exchange(drawLetterIds, {})) _boardLetterBoxes[cell]->RestoreLetterBox();
  DrawLine();
}

// Rebuilds the whole trail from the path, so it is called after each change of `drawLetterIds`.
void WordDiceBoard::DrawLine() {
  std::vector<Vec2> points;
  for (const int cell : drawLetterIds) points.push_back(_boardLetterBoxes[cell]->GetNode().WorldPosition());
  Find<Line>("Trail")->SetWorldPoints(std::move(points));
}

void WordDiceBoard::OnHintClicked() {
  const WordDiceAnswerInfo* hint = isYourTurn ? dice.PickHint() : nullptr;
  if (!hint) return;
  // The hint takes the rest of the turn: no drag can start while it plays, and only
  // SetBoardLetters opens a turn again.
  isYourTurn = false;
  ShowAnswerByPos(dice.FindPath(hint->word));
}

void WordDiceBoard::ShowAnswerByPos(const DiceBoard::Path& path) {
  seq.Kill();
  preview->SetText("");
  seq = Sequence();
  for (size_t i = 0; i < path.size(); ++i) {
    // Each call keeps its own cell number. Three letters light up at 0, 0.3 and 0.6 s.
    seq.InsertCall(static_cast<float>(i) * kHintStep, [this, cell = path[i]] {
      _boardLetterBoxes[cell]->ChooseLetterBox(letter_Normal);
      if (!preview->GetActive()) preview->FadeIn();
      preview->AddLetter(dice.Reading(cell));
    });
  }
  // `path` is captured by copy, because the caller's path is a temporary that is gone long before
  // the sequence ends.
  seq.OnComplete([this, path] {
       preview->SetResult(Result::Yes);
       // Lent to `drawLetterIds` so that RestorLetters resets these boxes and empties it again.
       drawLetterIds = path;
       RestorLetters();
       // The answer is dropped and wordClaimed is not emitted, so its listeners do not hear of a
       // hinted word.
       dice.CheckAnswer(dice.WordOf(path));
     })
      .Play(this);
}

void WordDiceBoard::OnPassClicked() {
  // The exchange lets a turn be passed once: a second tap finds it false and reports nothing.
  if (std::exchange(isYourTurn, false)) ReportBattleAction("pass");
}

void WordDiceBoard::OnGoBackClicked() {
  WordDiceGoBackOpeDialog::ShowDialog();
  ReportBattleAction("back");
}

}  // namespace brisvane
