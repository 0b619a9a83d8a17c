// What the stand-ins put on the screen, above everything of the game's and across its scenes.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A question with two answers. Its template lies under Host/sheets/ and may have an "AcceptButton", a
// "CancelButton" or "SkipButton", and the setting "seconds", after which it accepts by itself.
class HostSheet : public Component {
 public:
  using Answer = std::function<void(bool accepted)>;

  // The answer comes exactly once.
  static HostSheet& Show(std::string_view name, Answer answer);
  // For the back key; false when no sheet is up.
  static bool CancelTopmost();

  HostSheet& With(std::string_view textName, std::string text);

 private:
  void Configure(const Json& settings) override { seconds = settings["seconds"].AsFloat(); }
  void Created() override;
  void Finish(bool accepted);

  float seconds = 0;
  Answer answer;
};

// Says for a moment what a phone would do. It takes no taps.
void ShowHostNotice(std::string text);

}  // namespace brisvane
