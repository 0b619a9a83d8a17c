/*
 * Shows the guess in a row of cells, tracks which cell the next letter goes to, and plays the
 * animations for hints and results. SetInfo rebuilds everything for a level: hints first, then the
 * cells that show them, then layout and cursor. allLetterInfos holds the hints by position and is
 * what cells fall back to when letters are taken back. A tap travels as a LetterBackSpace event
 * that this row also listens for. currentLetterIndex equal to the number of cells means that no
 * cell awaits a letter.
 */
#include "story/row/word_previewer.h"

#include "commerce/rules/analytics.h"
#include "frame/animations/diy_flash.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/reg.h"
#include "story/row/hint_anim.h"
#include "story/rules/board_layout.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/help_rules.h"

namespace brisvane {

REGISTER_COMPONENT(WordPreviewer);

namespace {

constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.2f;
constexpr float kWrongHoldTime = 0.5f;
constexpr float kHopHeight = 16;
constexpr float kHopUpTime = 0.2f;
constexpr float kHopDownTime = 0.1f;
constexpr float kCorrectDelay = 0.1f;
constexpr float kFlashStart = 0.5f;
constexpr float kFlashTime = 1;

// Makes a new info instead of recolouring the old one, because a cell and allLetterInfos can hold
// the same hint.
LetterRef CopyFromLetterInfo(const LetterRef& info, ColorState state) {
  return info ? LetterInfo::Create(info->Letter, info->Index, state) : nullptr;
}

// Swells the cell, paints it unless the colour is None, and lets it settle.
Tween Pop(const Handle<PreviewLetterCell>& cell, ColorState color) {
  return Sequence()
      .Append(ScaleTo(cell->body, kPopScale, kPopTime))
      .Call([cell, color] {
        // Checked when the swell ends, not when the sequence is built; hints and empty cells keep
        // their look.
        if (color != ColorState::None && cell->IsTyped())
          cell->SetLetter(CopyFromLetterInfo(cell->GetLetterInfo(), color), false);
      })
      .Append(ScaleTo(cell->body, 1.f, kPopTime));
}

}  // namespace

void WordPreviewer::Initialize(bool challengeMode) {
  isChallengeMode = challengeMode;
  // Layout overwrites this size, so the original is kept as the room for each level's row.
  containerOriginalSize = Find("Cells")->Size();
  Reg::EventDispatcher.AddEventListener(AppEventType::LetterBackSpace, HANDLER(OnLetterBackSpace));
}

// The cells stay in view until the scene goes.
void WordPreviewer::Dispose() {
  if (cursorObj) cursorObj->StopAnim();
  isCorrectAnimIng = false;
  SetEnableBackSpace(false);
  Reg::EventDispatcher.RemoveEventListeners(this);
}

void WordPreviewer::ClearInfo() {
  // Running tweens and hint flights call back into the cells, so they stop before the cells are
  // disposed.
  tweener.Kill();
  Find("Effects")->DestroyChildren();
  for (const auto& cell : letterCells) cell->Dispose();
  letterCells.clear();
  allLetterInfos.clear();
  currentLetterIndex = 0;
}

void WordPreviewer::SetInfo(LevelProgressRef info) {
  ClearInfo();
  progressInfo = std::move(info);
  // ClearInfo may have cut off the correct-answer animation, whose end is what lowers this flag.
  isCorrectAnimIng = false;
  SetHintStr();
  const int length = progressInfo->LengthOfAnswer();
  for (int i = 0; i < length; ++i) {
    const auto cell = Instantiate<PreviewLetterCell>("Boards/Parts/Cell", Find("Cells"));
    cell->SetLetterIndex(i);
    cell->SetLetter(allLetterInfos[i], true);
    cell->RegisterListener(this, [this, cell] { OnCellClicked(*cell); });
    Quiet(cell->Find<Button>(""));
    cell->SetExp(progressInfo->exp, i == length - 1);
    letterCells.push_back(cell);
  }
  Layout();
  UpdateCursor();
}

void WordPreviewer::SetHintStr() {
  const std::vector<bool> revealed = RevealedPositions(*progressInfo);
  for (int i = 0; i < std::ssize(revealed); ++i)
    allLetterInfos.push_back(revealed[i] ? LetterInfo::Create(progressInfo->Answer[i], i, ColorState::HINT)
                                         : nullptr);
}

void WordPreviewer::Layout() {
  const RowLayout row(CellCount(), containerOriginalSize);
  Find("Cells")->SetSize({row.Width(), row.cellSize.y});
  for (int i = 0; i < CellCount(); ++i) {
    letterCells[i]->SetSize(row.cellSize);
    letterCells[i]->GetNode().SetPosition({row.CellX(i), 0});
  }
}

void WordPreviewer::Append(bool autoUsing) {
  if (autoUsing && HasCell(currentLetterIndex)) letterCells[currentLetterIndex]->UseIt(true);
  do {
    // Moves at least one cell, then past typed ones but not past hints. With cells 0 and 2 typed
    // and 1 current, it goes to 3.
    ++currentLetterIndex;
  } while (HasCell(currentLetterIndex) && letterCells[currentLetterIndex]->IsTyped());
}

void WordPreviewer::PreviewCell(int letterIndex, LetterRef info) {
  ShowLetterAnim(letterIndex, std::move(info));
  UpdateCursor();
  CheckLettersNum();
}

void WordPreviewer::Insert(int slot, LetterRef info) {
  // Moves on first so that PreviewCell puts the cursor on the next free cell; a letter placed
  // elsewhere leaves the position alone.
  if (slot == currentLetterIndex) Append(false);
  PreviewCell(slot, std::move(info));
}

void WordPreviewer::ShowLetterAnim(int idx, LetterRef info) {
  if (!HasCell(idx)) return;
  PreviewLetterCell& cell = *letterCells[idx];
  const LetterRef shown = cell.GetLetterInfo();
  // A different letter replaces what is shown. The letter of the hint already there turns the hint
  // into a typed blue letter, and a repeated typed letter changes nothing. The info must not be
  // null where a letter is shown.
  if (!shown || shown->Letter != info->Letter) {
    cell.SetLetter(std::move(info), false);
  } else if (shown->state == ColorState::HINT) {
    cell.SetLetter(CopyFromLetterInfo(shown, ColorState::BLUE), false);
  }
}

void WordPreviewer::SwapCells(int from, int to) {
  // A copy of the reference, since the next line overwrites the field it came from.
  const LetterRef moved = letterCells.at(from)->GetLetterInfo();
  letterCells[from]->SetLetter(letterCells.at(to)->GetLetterInfo(), false);
  letterCells[to]->SetLetter(moved, false);
  currentLetterIndex = 0;
  while (HasCell(currentLetterIndex) && letterCells[currentLetterIndex]->GetLetterInfo())
    ++currentLetterIndex;
  UpdateCursor();
}

void WordPreviewer::Reset() { ShowHintsFrom(0); }

void WordPreviewer::ShowHintsFrom(int first) {
  for (int i = first; i < CellCount(); ++i) letterCells[i]->SetLetter(allLetterInfos[i], true);
  // From position 4, taking back from 2 gives 2; from position 1, taking back from 3 leaves 1.
  currentLetterIndex = std::min(currentLetterIndex, first);
  CheckLettersNum();
}

void WordPreviewer::UpdateCursor() {
  if (cursorObj) cursorObj->StopAnim();
  cursorObj = HasCell(currentLetterIndex) ? letterCells[currentLetterIndex]->cursor : nullptr;
  if (cursorObj) cursorObj->StartAnim();
}

void WordPreviewer::CheckLettersNum() {
  if (!isChallengeMode) return;
  // The position stands for the number of letters: with a minimum of 3, position 3 sends true and
  // 2 sends false.
  Reg::EventDispatcher.DispatchEvent(AppEventType::OnLettersEnough,
                                     currentLetterIndex >= ChallengeGameData::GetMinSubmitNum());
}

void WordPreviewer::SetEnableBackSpace(bool enable) {
  for (const auto& cell : letterCells) cell->SetClickable(enable);
}

void WordPreviewer::OnCellClicked(const PreviewLetterCell& cell) {
  if (isCorrectAnimIng) return;
  Reg::EventDispatcher.DispatchEvent(AppEventType::LetterBackSpace, cell.LetterIndex());
  SoundHelper::PressLetterBack();
  UserBehaviorUtil::TrackUserBehavior(isChallengeMode ? "challenge" : "game", "back_space", true);
  if (!isChallengeMode) FirebaseAnalyticsUtil::recordUserBehavior("Play_delete_word");
}

void WordPreviewer::OnLetterBackSpace(const AppEventOf<int>& eve) { TakeBackFrom(eve.Data); }

void WordPreviewer::TakeBackFrom(int index) {
  ShowHintsFrom(index);
  UpdateCursor();
}

void WordPreviewer::AppendHintLetter(char letter, const std::function<void(int)>& callback) {
  for (int i = 0; i < CellCount(); ++i) {
    // Takes the first unhinted match: for LEVEL with E known at 1, another E goes to 3. The cell
    // itself waits for ShowLevelHint.
    if (progressInfo->Answer[i] != letter || allLetterInfos[i]) continue;
    allLetterInfos[i] = LetterInfo::Create(letter, i, ColorState::HINT);
    progressInfo->AppendHintLetters({&letter, 1});
    return callback(i);
  }
}

void WordPreviewer::RevealHint(int index, Vec2 fromPosition, Action callback) {
  const Node& cell = letterCells.at(index)->GetNode();
  const Json letter = Json::Object({{"letter", progressInfo->Answer.substr(index, 1)}});
  const auto flight = Instantiate<HintAnim>("Boards/Parts/HintFlight", Find("Effects"), letter);
  flight->GetNode().SetScale(cell.Size() / flight->GetNode().Size());
  flight->StartWith(fromPosition, cell.WorldPosition(), [=, this] { ShowLevelHint(index, callback); });
}

void WordPreviewer::ShowLevelHint(int index, const Action& callback) {
  // A hint that lands during the correct-answer animation leaves the cell as it is, but its
  // callback still runs.
  if (!isCorrectAnimIng) letterCells.at(index)->SetLetter(allLetterInfos[index], false);
  if (callback) callback();
}

void WordPreviewer::PlayIllegalWordAnim(Action completeCallback) {
  PlayMissAnim(ColorState::GRAY, 0, std::move(completeCallback));
}

void WordPreviewer::PlayWrongAnswerAnim(Action completeCallback) {
  SoundHelper::PlaySound(SoundConstants::EXTRA_WORD);
  PlayMissAnim(ColorState::YELLOW, kWrongHoldTime, std::move(completeCallback));
}

void WordPreviewer::PlayMissAnim(ColorState color, float holdTime, Action completeCallback) {
  tweener = Sequence().Unscaled();
  for (const auto& cell : letterCells) {
    // Inserted at 0, the cells move together: 0.4 s of pop, the hold, then a 0.3 s hop, so 1.2 s
    // for a wrong answer and 0.7 s for an illegal word.
    tweener.Insert(0, Pop(cell, isChallengeMode ? ColorState::None : color)
                          .Interval(holdTime)
                          .Append(MoveYTo(cell->body, kHopHeight, kHopUpTime))
                          .Append(MoveYTo(cell->body, 0, kHopDownTime)));
  }
  tweener
      .OnComplete([this, completeCallback] {
        Reset();
        UpdateCursor();
        if (completeCallback) completeCallback();
      })
      .Play(this);
}

void WordPreviewer::PlayCorrectAnswerAnim(Action completeCallback, Action beforeComplete1s) {
  isCorrectAnimIng = true;
  tweener = Sequence().Unscaled();
  // The pop runs from 0.1 to 0.5 s, when the flash starts; one more second brings the end to 1.5
  // s.
  for (const auto& cell : letterCells) tweener.Insert(kCorrectDelay, Pop(cell, ColorState::BLUE));
  tweener.InsertCall(kFlashStart, [this] { PlayFlash(); })
      .InsertCall(kFlashStart, std::move(beforeComplete1s))
      .Interval(kFlashTime)
      .OnComplete([this, completeCallback] {
        isCorrectAnimIng = false;
        if (completeCallback) completeCallback();
      })
      .Play(this);
}

void WordPreviewer::PlayFlash() {
  // Needs at least one cell. Positions are cell centres, so cells 100 wide at -110, 0 and 110 give
  // a flash from -160 to 160.
  const Node& first = letterCells.front()->GetNode();
  const Vec2 halfCell{first.Size().x / 2, 0};
  Find<DIYFlash>("Flash")->Play(first.Position() - halfCell,
                                letterCells.back()->GetNode().Position() + halfCell, first.Size().y, 0);
  Find<Particles>("Sparkles")->Play();
}

}  // namespace brisvane
