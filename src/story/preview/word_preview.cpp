/*
 * Shows the swiped word in a bubble and plays the reaction to it. Letters are set first; SetResult
 * then picks a background and an animation. Apart from Bonus, which hides at once, every result
 * goes through PlayAndFade, which holds the one running sequence and ends by hiding and emptying
 * the bubble.
 */
#include "story/preview/word_preview.h"

#include "story/preview/word_preview_item.h"

namespace brisvane {

REGISTER_COMPONENT(WordPreview);

namespace {

using CrossChallenge::WordPreviewItem;

constexpr float kLingerTime = 0.3f;
constexpr float kFadeTime = 0.2f;
constexpr float kPopScale = 1.1f;
constexpr float kPopTime = 0.2f;
constexpr float kShakeOffsets[] = {8, -8, 8, -8, 8, 0};
constexpr float kShakeStepTime = 0.04f;

// The pop swells for 0.2 s and shrinks for 0.2 s. Repeat passes 0.2, so its action runs at the
// peak; Yes passes 0.4, at the very end.
Tween Pop(Node& bubble, float actionTime, Action action) {
  return Sequence()
      .Append(ScaleTo(bubble, kPopScale, kPopTime))
      .Append(ScaleTo(bubble, 1.f, kPopTime))
      .InsertCall(actionTime, std::move(action));
}

// The last offset is 0, which brings the bubble back to its place after 0.24 s.
Tween Shake(Node& bubble) {
  const Tween shake = Sequence();
  for (const float x : kShakeOffsets) shake.Append(LocalMoveXTo(bubble, x, kShakeStepTime));
  return shake;
}

}  // namespace

// The order of the paths matters: UpdateBackground uses the result type as index, so the first is
// for Normal and the second for Repeat.
void WordPreview::Configure(const Json& settings) {
  for (const std::string& path : settings["backgrounds"].AsStrings())
    backgroundSprites.push_back(Picture::Load(path));
}

void WordPreview::Created() {
  instance = this;
  UpdateBackground(PreviewResultType::Normal);
  FadeOut();
}

void WordPreview::SetLetters(std::string text, std::string_view unknowChar, bool isHideChar) {
  letters = std::move(text);
  Find<WordPreviewItem>("Item")->SetLetters(letters, unknowChar, isHideChar);
  SetLayoutGroupLetters();
}

void WordPreview::SetLayoutGroupLetters() {
  const Handle<Node> group = TryFind("Letters");
  if (!group) return;
  size_t position = 0;
  for (Text* label : group->AllBelow<Text>()) {
    const bool shown = position < letters.size();
    label->SetActive(shown);
    // A hidden label keeps its old letter unless the word is empty. With "CAT" and five labels,
    // the first three show one byte each and the others are only switched off.
    if (shown || letters.empty()) label->SetText(shown ? letters.substr(position, 1) : "");
    ++position;
  }
}

void WordPreview::FadeIn() {
  KillTween();
  GetNode().SetAlpha(1);
  UpdateBackground(PreviewResultType::Normal);
  SetActive(true);
}

void WordPreview::FadeOut() { PlayAndFade(Sequence().Interval(kLingerTime)); }

void WordPreview::FadeOutComplete() {
  SetActive(false);
  SetText("");
}

void WordPreview::SetResult(PreviewResultType type, Action action) {
  UpdateBackground(type);
  switch (type) {
    case PreviewResultType::Normal: return FadeOut();
    case PreviewResultType::Repeat: return PlayAndFade(Pop(GetNode(), kPopTime, std::move(action)));
    case PreviewResultType::Wrong: return PlayAndFade(Shake(GetNode()));
    case PreviewResultType::Yes: return PlayAndFade(Pop(GetNode(), 2 * kPopTime, std::move(action)));
    case PreviewResultType::Bonus: return SetActive(false);
  }
}

void WordPreview::PlayAndFade(const Tween& opening) {
  KillTween();
  // An interrupted fade leaves the bubble half clear, so the new animation starts from full
  // opacity.
  GetNode().SetAlpha(1);
  sequence = opening.Append(FadeTo(this, 0, kFadeTime)).OnComplete([this] { FadeOutComplete(); }).Play(this);
}

// A pop that is cut short must not leave the bubble swollen.
void WordPreview::KillTween() {
  sequence.Kill();
  GetNode().SetScale(1.f);
}

void WordPreview::UpdateBackground(PreviewResultType type) {
  const auto index = static_cast<size_t>(type);
  // A type without a configured background keeps the current one.
  if (index < backgroundSprites.size())
    Find<WordPreviewItem>("Item")->UpdateBackground(backgroundSprites[index]);
}

}  // namespace brisvane
