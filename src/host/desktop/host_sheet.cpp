/*
 * Raises sheets and notices as nodes that outlive a scene change. A sheet ends through Finish,
 * whether by a button, the timer or the back key, while a notice removes itself. Their animations
 * run on unscaled time, so a paused game does not hold them up.
 */
#include "host/desktop/host_sheet.h"

namespace brisvane {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kNoticeTime = 2.4f;

RunState<Handle<Node>> notice;

Node& Raise(std::string_view name) {
  Node& node = *Instantiate(fmt::format("Host/sheets/{}", name));
  node.KeepAcrossScenes();
  node.SetAlpha(0);
  FadeTo(node, 1, kFadeTime).Unscaled().Play(&node);
  return node;
}

}  // namespace

REGISTER_COMPONENT(HostSheet);

HostSheet& HostSheet::Show(std::string_view name, Answer answer) {
  HostSheet& sheet = *Raise(name).Get<HostSheet>();
  sheet.answer = std::move(answer);
  return sheet;
}

bool HostSheet::CancelTopmost() {
  HostSheet* topmost = nullptr;
  for (const Node* node : Stage::Root().Children()) {
    if (HostSheet* sheet = node->Get<HostSheet>()) topmost = sheet;
  }
  // The last sheet among the root's children counts as topmost.
  if (topmost) topmost->Finish(false);
  return topmost != nullptr;
}

HostSheet& HostSheet::With(std::string_view textName, std::string text) {
  Find<Text>(textName)->SetText(std::move(text));
  return *this;
}

void HostSheet::Created() {
  for (Button* button : GetNode().AllBelow<Button>()) {
    // Any button not named "AcceptButton" refuses.
    button->clicked.Add(this,
                        [this, accepts = button->GetNode().Name() == "AcceptButton"] { Finish(accepts); });
  }
  if (seconds <= 0) return;
  FillTo(Find<Image>("Fill"), 1, seconds)
      .With(Ease::Linear)
      .Unscaled()
      .OnComplete([this] { Finish(true); })
      .Play(this);
}

void HostSheet::Finish(bool accepted) {
  GetNode().Destroy();
  // The answer is taken out before it is called, so a second Finish finds nothing to call.
  if (const Answer taken = std::exchange(answer, nullptr)) taken(accepted);
}

void ShowHostNotice(std::string text) {
  if (*notice) (*notice)->Destroy();
  Node& node = Raise("HostNotice");
  *notice = node;
  node.Find<Text>("Message")->SetText(std::move(text));
  // The wait includes the fade-in, so a notice is gone after 2.4 + 0.2 = 2.6 seconds.
  Sequence()
      .Interval(kNoticeTime)
      .Append(FadeTo(node, 0, kFadeTime))
      .Unscaled()
      .OnComplete([&node] { node.Destroy(); })
      .Play(&node);
}

}  // namespace brisvane
