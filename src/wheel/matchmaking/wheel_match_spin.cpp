#include "wheel/matchmaking/wheel_match_spin.h"

#include "frame/audio/sound_helper.h"

namespace brisvane::Wheel {

namespace {

constexpr float kUnitsPerSpeed = 10;
constexpr float kSlowShare = 0.2f;
constexpr float kSlowTime = 1.5f;
constexpr float kCancelTime = 0.25f;
constexpr float kFlashHold = 0.1f;
constexpr float kFlashFade = 3;

}  // namespace

void WheelMatchSpin::Configure(const Json& settings) {
  spinConfigs = settings["faces"].AsStrings();
  spacing = settings["spacing"].AsFloat();
  spinSpeed = settings["spinSpeed"].AsFloat();
}

void WheelMatchSpin::Created() {
  content = Find("Reel");
  pitch = GetNode().Size().y + spacing;
  for (size_t k = 0; Image * cell : content->AllBelow<Image>()) {
    cell->GetNode().SetY(pitch * (k - 1.f));
    cell->SetPicture(spinConfigs.at((spinConfigs.size() - 2 + k++) % spinConfigs.size()));
    cells.emplace_back(cell);
  }
}

void WheelMatchSpin::Update() {
  if (!isRunning) return;
  content->SetY(content->Position().y - spinSpeed * kUnitsPerSpeed * Clock::Delta());
  const int minRowIndex = static_cast<int>(content->Position().y / pitch) - 1;
  while (currentMinIndex > minRowIndex) {
    --currentMinIndex;
    cells.front()->GetNode().SetY(cells.back()->GetNode().Position().y + pitch);
    std::ranges::rotate(cells, cells.begin() + 1);
    SetCellData();
    SoundHelper::PlaySound("wheel_matching");
  }
}

void WheelMatchSpin::SetCellData() {
  for (int j = 0; const auto& cell : cells)
    cell->SetPicture(spinConfigs[std::abs(currentMinIndex + 1 - j++) % spinConfigs.size()]);
}

Tween WheelMatchSpin::MatchFinish(Handle<Button> cancelButton, PictureRef texture) {
  return Sequence()
      .Append(
          NumberTo(spinSpeed, spinSpeed * kSlowShare, kSlowTime, [this](float speed) { spinSpeed = speed; }))
      .Call([this, cancelButton, texture] { MatchComplete(cancelButton, texture); });
}

void WheelMatchSpin::MatchComplete(Handle<Button> cancelButton, PictureRef texture) {
  isRunning = false;
  cancelButton->GetNode().SetIgnoresTaps(true);
  ScaleTo(cancelButton, 0, kCancelTime)
      .OnComplete([cancelButton] { cancelButton->SetActive(false); })
      .Play(this);
  const Handle<Node> maskImg = Find("Flash");
  maskImg->SetAlpha(1);
  Sequence()
      .Interval(kFlashHold)
      .Call([this, texture] { SetResult(texture); })
      .Append(FadeTo(maskImg, 0, kFlashFade))
      .Play(this);
}

void WheelMatchSpin::SetResult(PictureRef texture) {
  for (const auto& cell : cells) cell->SetActive(cell == cells.front());
  cells.front()->SetPicture(std::move(texture));
  cells.front()->GetNode().SetY(0);
  content->SetY(0);
  SoundHelper::PlaySound("wheel_match_finsih");
}

REGISTER_COMPONENT(WheelMatchSpin);

}  // namespace brisvane::Wheel
