/*
 * Builds a row of letter cells for an earlier guess and explains a colour when its letter is
 * tapped. Initialize must come first, since SetAnswer uses the template, count and cell size it
 * stores. SetAnswer then replaces the cells, fills them and lays them out by their indices.
 */
#include "story/row/word_line.h"

#include "commerce/rules/analytics.h"
#include "frame/reg.h"

namespace brisvane {

REGISTER_COMPONENT(WordLine);

namespace {
constexpr float kGap = 10;
constexpr float kLip = 8;
constexpr int kClueGuideStep = 2;
}  // namespace

void WordLine::Initialize(std::string cellTemplate, int cells) {
  letterTemplate = std::move(cellTemplate);
  cellCount = cells;
  // For 5 cells in a parent 580 wide: (580 - 18 * 4 - 8) / 5 = 100, and Layout then places them
  // 110 apart.
  const float width = (GetNode().Parent()->Size().x - (kLip + kGap) * (cells - 1) - kLip) / cells;
  cellSize = {width, width + kLip};
}

void WordLine::SetAnswer(const UserAnswerState* answerState) {
  for (const auto& cell : std::exchange(letterCells, {})) cell->Dispose();
  for (int i = 0; i < cellCount; ++i) {
    const auto cell = Instantiate<LetterImageCell>(letterTemplate, this);
    cell->SetSize(cellSize);
    cell->SetLetterIndex(i);
    cell->SetLetter(nullptr);
    cell->RegisterListener(this, [this, cell] { OnCellClicked(*cell); });
    letterCells.push_back(cell);
  }
  if (answerState) FillAnswer(*answerState);
  Layout();
}

void WordLine::FillAnswer(const UserAnswerState& answerState) {
  for (int i = 0; i < std::min<int>(answerState.NumOfWords(), letterCells.size()); ++i)
    letterCells[i]->SetLetter(LetterInfo::Create(answerState.Word[i], i, answerState.GetColorState(i)));
}

void WordLine::Layout() {
  for (const auto& cell : letterCells) {
    // Five cells give -2 to 2 and four give -1.5 to 1.5, so the row is centred on x 0.
    const float fromMiddle = cell->LetterIndex() - (cellCount - 1) / 2.f;
    cell->GetNode().SetPosition({(cellSize.x + kGap) * fromMiddle, cellSize.y / 2});
  }
}

void WordLine::OnCellClicked(LetterImageCell& cell) {
  if (!cell.GetLetterInfo()) return;
  cell.ShowTip();
  Reg::EventDispatcher.DispatchEvent(AppEventType::MoveNextGuide, kClueGuideStep);
  UserBehaviorUtil::TrackUserBehavior("game", "tap_clue", true);
}

}  // namespace brisvane
