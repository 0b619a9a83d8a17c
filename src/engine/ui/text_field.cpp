/*
 * Keeps the text as UTF-32 code points, so that the limit and backspace count whole code points,
 * not bytes, and converts it to UTF-8 for the label and for callers. While a field has the focus,
 * its Update passes typed input letter by letter to Enter, and Show then brings the label and
 * placeholder up to date. The focus is one handle shared by all fields, so giving it to one takes
 * it from another.
 */
#include "engine/ui/text_field.h"

#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(TextField);

namespace {

constexpr int kDefaultLimit = 500;
constexpr float kCaretWidth = 4;
constexpr double kBlinkPeriod = 1;

RunState<Handle<TextField>> focused;

}  // namespace

void TextField::Configure(const Json& settings) {
  GetNode().SetTakesTaps(true);
  // A negative setting becomes 0 before the cast, which would otherwise turn it into a huge limit.
  limit = static_cast<size_t>(std::max(settings["limit"].AsInt(kDefaultLimit), 0));
  multiline = settings["multiline"].AsBool();
}

void TextField::Created() {
  placeholder = TryFind("Placeholder");
  label = Find<Text>("Text");
  if (!label) return;
  label->SetReadsTags(false);
  caret = label->GetNode().AddChild("Caret");
  caret->Add<Image>().SetColor(label->GetColor());
  caret->SetActive(false);
  // Sends the label's own text through the limit, and sets the placeholder to match.
  SetText(label->GetText());
}

std::string TextField::GetText() const { return EncodeUtf8(letters); }

void TextField::SetText(std::string_view text) {
  letters = DecodeUtf8(text).substr(0, limit);
  Show();
}

void TextField::Show() {
  if (label) label->SetText(GetText());
  if (placeholder) placeholder->SetActive(letters.empty());
  blinkStart = Clock::RealTime();
}

bool TextField::HasFocus() const { return *focused == this; }

void TextField::Focus() {
  *focused = this;
  // Update drops the focus when the pointer goes down, and this keeps it from doing so in the
  // frame that gave the focus.
  focusFrame = Clock::Frame();
  blinkStart = Clock::RealTime();
}

void TextField::DropFocus() {
  if (HasFocus()) *focused = nullptr;
}

void TextField::Update() {
  if (HasFocus()) ReadTyping();
  if (Input::PointerWentDown() && focusFrame != Clock::Frame()) DropFocus();
}

void TextField::ReadTyping() {
  if (Input::Typed().empty()) return;
  const std::u32string before = letters;
  const std::u32string typed = DecodeUtf8(Input::Typed());
  // A field of one line ignores what follows the first Enter: "ab", Enter, "cd" adds "ab" and
  // submits. With npos, substr takes everything.
  const size_t submitAt = multiline ? typed.npos : typed.find(Input::kEnter);
  for (const char32_t letter : typed.substr(0, submitAt)) Enter(letter);
  Show();
  // A letter and a backspace in the same frame cancel out and emit nothing.
  if (letters != before) changed.Emit(GetText());
  if (submitAt == typed.npos) return;
  // The focus goes first, so a handler of submitted can call Focus and keep it.
  DropFocus();
  submitted.Emit();
}

// Control characters other than backspace and Enter are dropped. Enter gets here only in a
// multiline field, as ReadTyping cuts it off otherwise.
void TextField::Enter(char32_t letter) {
  if (letter == Input::kBackspace) {
    if (!letters.empty()) letters.pop_back();
  } else if ((letter >= ' ' || letter == Input::kEnter) && letters.size() < limit) {
    letters += letter;
  }
}

void TextField::Arrange() {
  // Created makes the caret only after finding the label, so this check covers both.
  if (!caret) return;
  // Shown for the first half second of each second since blinkStart, which Show resets, so the
  // caret is visible right after typing.
  caret->SetActive(HasFocus() && std::fmod(Clock::RealTime() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
  if (!caret->IsActive()) return;
  caret->SetSize({kCaretWidth, label->ShownFontSize()});
  caret->SetLocalPosition(label->EndPoint() + Vec2(letters.empty() ? -kCaretWidth : kCaretWidth, 0));
}

}  // namespace engine
