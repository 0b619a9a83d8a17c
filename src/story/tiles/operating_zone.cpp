/*
 * Deals a level's letters as tiles and animates them as a group. UpdateLetters rebuilds tiles and
 * sockets from progressInfo, and each tile's LetterInfo carries its place in letterBoxes as Index.
 * lettersIndex maps tiles to slots, so a shuffle moves tiles on screen without reordering
 * letterBoxes. Marking or removing letters sets the state of the matching tiles and has them
 * redraw themselves.
 */
#include "story/tiles/operating_zone.h"

#include <numeric>

#include "commerce/rules/test_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/helpers/collection_helper.h"
#include "frame/helpers/string_util.h"
#include "frame/time/timer.h"
#include "story/rules/board_layout.h"
#include "story/rules/help_rules.h"
#include "story/tiles/letter_box_mark.h"

namespace brisvane {

REGISTER_COMPONENT(OperatingZone);

namespace {

constexpr float kGrowTime = 0.5f;
constexpr float kFadeInTime = 0.4f;

constexpr float kShuffleTime = 0.6f;
// Two whole turns, so a tile ends upright.
constexpr float kSpinDegrees = 720;
constexpr float kSpinTime = 0.2f;

constexpr int kBombsWithFlights = 3;
constexpr float kFirstBlowUpDelay = 0.01f;
constexpr float kBlowUpSpacing = 0.3f;
constexpr float kLastBlowUpTime = 1.2f;

constexpr float kWiggleScale = 1.1f;
constexpr float kWiggleScaleTime = 0.1f;
constexpr float kWiggleAngles[] = {20, 0, -20, 0, 20, 0, -20, 0};
constexpr float kWiggleTurnTime = 0.05f;
constexpr float kWigglePause = 3;

Tween DoAnchoredPath(Node& node, Vec2 start, Vec2 target, float duration) {
  return Drive(node, duration, [=](Node& moved) -> Progress {
    return [=, &moved](float progress) { moved.SetPosition(glm::mix(start, target, progress)); };
  });
}

}  // namespace

void OperatingZone::Created() {
  MonoSingleton::Created();
  centerPoint = Find("CenterPoint");
  sockets = Find("Sockets");
}

void OperatingZone::Dispose() {
  leaveUnused.Kill();
  for (const auto& box : letterBoxes) box->Dispose();
  StopRoutines();
}

void OperatingZone::SetInfo(LevelProgressRef info, bool animated) {
  progressInfo = std::move(info);
  // Emptying the order makes Clear deal a new one even if the next level has as many letters as
  // the last.
  lettersIndex.clear();
  UpdateLetters();
  if (animated) ShowBoxes();
}

void OperatingZone::UpdateLetters() {
  Clear();
  letterAnchoredPositions = TileLayout::Slots(progressInfo->NumLetters());
  SetLetterBoxes();
  if (TestStrategy::IsGamePlay(TestingMode::D)) ActivateRewardMarks();
}

void OperatingZone::Clear() {
  // UpdateLetters on its own keeps the order while the letter count is unchanged. Once letters
  // have been removed, say 2 of 7, the counts differ and a fresh order of 5 is made.
  if (lettersIndex.size() != progressInfo->Letters.size()) {
    lettersIndex.resize(progressInfo->Letters.size());
    std::iota(lettersIndex.begin(), lettersIndex.end(), 0);
    if (!progressInfo->KeepLetterOrder) CollectionHelper::Shuffle(lettersIndex);
  }
  // The tweens hold on to the tiles, so they stop before the tiles are destroyed.
  tweener.Kill();
  leaveUnused.Kill();
  centerPoint->DestroyChildren();
  sockets->DestroyChildren();
  letterBoxes.clear();
}

void OperatingZone::SetLetterBoxes() {
  for (int i = 0; i < progressInfo->NumLetters(); ++i) {
    // Socket i sits in slot i, but tile i sits in slot lettersIndex[i]: with {2, 0, 1} the first
    // tile goes to the third slot. The order is a permutation, so each socket gets one tile.
    Instantiate("Boards/Parts/Socket", sockets)->SetPosition(letterAnchoredPositions[i]);
    const auto box = Instantiate<LetterBox>("Boards/Parts/Tile", centerPoint);
    // Comes before SetLetter, which already draws by the mode.
    box->Initialize(isChallengeMode);
    box->SetSize(TileLayout::letterSize);
    box->SetLetter(LetterInfo::Create(progressInfo->Letters[i], i, ColorState::None));
    box->TransInit(SlotOf(i), *centerPoint);
    letterBoxes.push_back(box);
  }
}

void OperatingZone::ActivateRewardMarks() {
  for (const char letter : progressInfo->RewardLetters) {
    // Finds the first tile with the letter; a letter no longer present is skipped. Positions in
    // Letters match letterBoxes only right after dealing, since removing letters later shortens
    // the text but leaves the tiles.
    const size_t tile = progressInfo->Letters.find(letter);
    if (tile != std::string::npos)
      letterBoxes[tile]->Find<LetterBoxMark>("Mark")->Activation(LetterBoxMark::EMark::Diamond);
  }
}

void OperatingZone::ShowBoxes() {
  tweener = Sequence();
  for (const auto& box : letterBoxes) {
    box->GetNode().SetAlpha(0);
    box->GetNode().SetScale(0.f);
    // Everything is inserted at 0, so all tiles appear together, fully opaque at 0.4 s and full
    // size at 0.5 s.
    tweener.Insert(0, ScaleTo(box, 1.f, kGrowTime)).Insert(0, FadeTo(box, 1, kFadeInTime));
  }
  tweener.Play(this);
}

void OperatingZone::OnWordPreviewed(const LetterRef& info) {
  for (const auto& box : letterBoxes) {
    // Compared by Index, not by letter, so of two equal letters only the chosen tile hides.
    if (box->GetLetterInfo()->Index == info->Index) return box->Hide();
  }
}

void OperatingZone::OnCellBackClicked(const std::vector<LetterRef>& inputanswers) {
  for (const auto& box : letterBoxes) {
    const auto isOfBox = [&](const LetterRef& typed) {
      // Empty answer cells hold null. An empty list matches no tile, which brings them all back.
      return typed && typed->Index == box->GetLetterInfo()->Index;
    };
    if (std::ranges::none_of(inputanswers, isOfBox)) box->Display();
  }
}

void OperatingZone::LetterBoxCloseClicked() {
  for (const auto& box : letterBoxes) box->CloseButtonClicked();
}

void OperatingZone::LetterBoxOpenClicked() {
  for (const auto& box : letterBoxes) box->OpenButtonClicked();
}

// The tiles gather at the centre and fan out. Each spin starts upright, whatever it interrupts.
void OperatingZone::Shuffle() {
  // When the strategy says no, the animation still plays and the tiles return to their old slots.
  if (UserStrategy::ShouldShuffle(progressInfo->LevelOrder)) CollectionHelper::Shuffle(lettersIndex);
  tweener.Kill();
  tweener = Sequence().Unscaled();
  for (size_t i = 0; i < letterBoxes.size(); ++i) {
    Node& tile = letterBoxes[i]->GetNode();
    // The killed tween may have been the opening one, which would leave tiles faint and small.
    tile.SetAlpha(1);
    tile.SetScale(1.f);
    tile.SetRotation(0);
    tweener.Insert(0, DoAnchoredPath(tile, {0, 0}, SlotOf(i), kShuffleTime))
        .Insert(0, RotateBy(tile, kSpinDegrees, kSpinTime));
  }
  tweener.Play(this);
}

// Taken by value, because SetLetter overwrites the references held by the tiles. With indices 1
// and 4, tile 1 gets `to` and tile 4 gets `from`; the indices are exchanged last, as both lookups
// need the old ones, and then match the tiles again.
void OperatingZone::Swap(LetterRef from, LetterRef to) {
  letterBoxes.at(from->Index)->SetLetter(to);
  letterBoxes.at(to->Index)->SetLetter(from);
  std::swap(from->Index, to->Index);
}

// Returns all tiles with these letters, duplicates and blown-up ones included.
LetterBoxes OperatingZone::BoxesOf(std::string_view letters) const {
  return CollectionHelper::FindAll(letterBoxes, [&](const auto& box) {
    return StringUtil::Contains(letters, box->GetLetterInfo()->Letter);
  });
}

std::string OperatingZone::GetAllUselessletter() const {
  return progressInfo ? UselessLetters(*progressInfo) : "";
}

void OperatingZone::SetUserlessLetters(std::string_view uselessLetters, bool isClickBomb) {
  for (const auto& box : BoxesOf(uselessLetters)) {
    // Set before UpdateUI, which blows up a tile only when it finds it grey. The list of tiles is
    // complete before the loop, so erasing letters doesn't disturb it.
    box->GetLetterInfo()->state = ColorState::GRAY;
    box->UpdateUI(isClickBomb);
    std::erase(progressInfo->Letters, box->GetLetterInfo()->Letter);
  }
}

LetterBoxes OperatingZone::GetBombDestinationLetterBoxs() const {
  return progressInfo->useBombCount < kBombsWithFlights ? BoxesOf(LettersToBomb(*progressInfo))
                                                        : LetterBoxes();
}

// Three tiles go off at 0.01, 0.31 and 0.61 s, and the callback runs at 1.81 s; with no tiles it
// runs at 0.3 s. States and Letters stay as they are, but in test group D, outside challenge mode,
// the blasts still pay active marks.
void OperatingZone::BombLetters(Action callback) {
  float delay = kFirstBlowUpDelay;
  float end = kBlowUpSpacing;
  for (const auto& box : BoxesOf(GetAllUselessletter())) {
    Timer::Schedule(delay, box->Guard([box] { box->BombAnim(); }), this);
    end = delay + kLastBlowUpTime;
    delay += kBlowUpSpacing;
  }
  Timer::Schedule(end, std::move(callback), this);
}

void OperatingZone::SetCorrectLetters(std::string_view correctLetters, bool isGreen) {
  for (const auto& box : BoxesOf(correctLetters)) {
    // isGreen gives BLUE, and anything else YELLOW.
    box->GetLetterInfo()->state = isGreen ? ColorState::BLUE : ColorState::YELLOW;
    box->UpdateUI(false);
  }
}

int OperatingZone::GetCorrectLettersCount(std::string_view inputLetters) const {
  // Counts tiles, not distinct letters: with A, E and E marked, the input "A" leaves 2.
  return static_cast<int>(std::ranges::count_if(letterBoxes, [&](const auto& box) {
    const LetterInfo& info = *box->GetLetterInfo();
    const bool isMarked = info.state == ColorState::BLUE || info.state == ColorState::YELLOW;
    return isMarked && !StringUtil::Contains(inputLetters, info.Letter);
  }));
}

void OperatingZone::CorrectAnswerLeaveUnusedAnim(const LetterBoxes& letterBoxs) {
  leaveUnused.Kill();
  leaveUnused = Sequence();
  for (const auto& box : letterBoxs) {
    // Raised as its own turn begins, so that its neighbours don't cover the enlarged tile. A turn
    // lasts 0.6 s, so two tiles repeat every 4.2 s, pause included.
    leaveUnused.Call([box] { box->GetNode().BringToFront(); })
        .Append(ScaleTo(box, kWiggleScale, kWiggleScaleTime));
    for (const float angle : kWiggleAngles)
      leaveUnused.Append(RotateTo(box, angle, kWiggleTurnTime).With(Ease::Linear));
    leaveUnused.Append(ScaleTo(box, 1.f, kWiggleScaleTime));
  }
  leaveUnused.Interval(kWigglePause).Loops(kForever).Play(this);
}

void OperatingZone::StopCorrectAnswerLeaveUnusedAnim() {
  leaveUnused.Kill();
  // Killing the tween can leave a tile tilted or enlarged. Grey tiles are skipped, as they are
  // blown up.
  for (const auto& box : letterBoxes) {
    if (box->GetLetterInfo()->state == ColorState::GRAY) continue;
    box->GetNode().SetScale(1.f);
    box->GetNode().SetRotation(0);
  }
}

}  // namespace brisvane
