/*
 * Derives a scale from the screen width and applies it to a node or to its children, while
 * TopAdjuster shifts named parts by fixed amounts. The settings must be in place before Created,
 * because the scale is not worked out again.
 */
#include "frame/widgets/screen_adjusters.h"

#include "frame/helpers/engine_util.h"
#include "frame/reg.h"

namespace brisvane {

REGISTER_COMPONENT(ScreenAdjustor);
REGISTER_COMPONENT(AdjustChildren);
REGISTER_COMPONENT(TopAdjuster);

void WidthAdjuster::Configure(const Json& settings) {
  preferredWidth = settings["preferredWidth"].AsFloat(preferredWidth);
  horizontalPadding = settings["horizontalPadding"].AsFloat(horizontalPadding);
}

float WidthAdjuster::FittingScale() const {
  // With a preferred width of 762 and padding of 150, a screen 1062 wide gives 1, and one 681 wide
  // gives 0.5.
  return (Reg::ScreenSize.x - 2 * horizontalPadding) / preferredWidth;
}

void ScreenAdjustor::Created() {
  scaleValue = std::min(FittingScale(), 1.f);
  if (scaleValue < 1) GetNode().SetScale(scaleValue);
}

void AdjustChildren::Configure(const Json& settings) {
  WidthAdjuster::Configure(settings);
  isAmplify = settings["isAmplify"].AsBool();
  onlyAmplify = settings["onlyAmplify"].AsBool();
}

void AdjustChildren::Created() {
  scaleValue = FittingScale();
  // isAmplify skips the limit and so overrides onlyAmplify. A fit of 1.2 stays 1.2 with either
  // flag and becomes 1 with neither.
  if (!isAmplify) scaleValue = onlyAmplify ? std::max(scaleValue, 1.f) : std::min(scaleValue, 1.f);
  // Multiplied, so children keep their sizes relative to each other.
  for (Node* child : GetNode().Children()) child->SetScale(child->Scale() * scaleValue);
}

void TopAdjuster::Created() {
  constexpr float kNotchHeight = 50;
  constexpr std::pair<const char*, float> kDrops[] = {
      {"InnerContent", 33}, {"HowToPlayButton", 35}, {"FeedbackButton", 35}};
  // Without "InnerContent" not even the height changes; the other parts are optional.
  if (!EngineUtil::IsIphoneXDevice() || !TryFind("InnerContent")) return;
  GetNode().SetHeight(GetNode().Size().y + kNotchHeight);
  for (const auto& [name, drop] : kDrops) {
    if (const Handle<Node> part = TryFind(name)) part->SetY(part->Position().y - drop);
  }
}

}  // namespace brisvane
