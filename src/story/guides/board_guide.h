#pragma once

#include "frame/prelude.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/guides/guide_object.h"

namespace brisvane {

// What the tutorials on the word boards have in common. They sit on the board's root.
class BoardGuide : public GuideObject {
 protected:
  static constexpr float kSpotlightScale = 2.5f;

  // Only the tiles of this letter take taps, and each is highlighted.
  void PointAtLetter(char letter, const std::string& tip);
  void Highlight(NodeRef target, std::string tip);
  // The step moves on when the talk ends.
  void Say(std::vector<CaptainSayingItem> items);
  void BlockFor(float seconds, Action then = nullptr);
  // The answer row is empty on every entry, so a half-spelt lesson goes back to its first letter.
  void RewindToResetStep() { guideRecord->StepId = GroupVo.GetStep(StepId()).ResetId; }
};

}  // namespace brisvane
