// The tutorials as they are shipped.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct GuideStepVO {
  static GuideStepVO FromJson(const Json& json);

  int Id = 0;
  // Where the tutorial resumes when the game was left on this step.
  int ResetId = 0;
  // Entering this step starts the next group.
  bool IsEnd = false;
};

struct GuideGroupVO {
  static GuideGroupVO FromJson(const Json& json);

  // All zero for an unknown id.
  GuideStepVO GetStep(int stepId) const;
  // The last step follows itself, and the first follows an unknown id.
  GuideStepVO GetNextStep(int stepId) const;
  bool HasNext() const { return !NextKey.empty(); }

  std::string Key;
  std::string NextKey;
  // "normal" for the story, "challenge" for the daily challenge, or anything else.
  std::string Type;
  int StepCount = 0;
  std::vector<GuideStepVO> Steps;
  // The group is finished from this step on.
  int EndStepId = 0;
};

struct GuideListVO {
  static GuideListVO Load();

  int GroupCount = 0;
  std::vector<GuideGroupVO> Groups;
};

// Words besides the answer that a story level's tiles spell.
struct ExtraWordGuideVO {
  static ExtraWordGuideVO FromJson(const Json& json);

  int Level = 0;
  std::vector<std::string> ExtraWords;
};

struct ExtraWordGuideVOList {
  static ExtraWordGuideVOList Load();

  std::vector<ExtraWordGuideVO> ExtraWordGuides;
};

}  // namespace brisvane
