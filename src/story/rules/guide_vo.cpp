/*
 * Reads the shipped tutorials and the extra words of story levels from JSON, and finds steps
 * within a group. The two Load methods are the entry points, and the nested records are filled
 * through ReadRecords.
 */
#include "story/rules/guide_vo.h"

#include "frame/helpers/records.h"

namespace brisvane {

GuideStepVO GuideStepVO::FromJson(const Json& json) {
  return {json["Id"].AsInt(), json["ResetId"].AsInt(), json["IsEnd"].AsBool()};
}

GuideGroupVO GuideGroupVO::FromJson(const Json& json) {
  return {.Key = json["Key"].AsString(),
          .NextKey = json["NextKey"].AsString(),
          .Type = json["Type"].AsString(),
          .StepCount = json["StepCount"].AsInt(),
          .Steps = ReadRecords<GuideStepVO>(json["Steps"]),
          .EndStepId = json["EndStepId"].AsInt()};
}

// Returns a copy, so changing the result leaves the group as it was.
GuideStepVO GuideGroupVO::GetStep(int stepId) const {
  const GuideStepVO* step = FirstWith(Steps, &GuideStepVO::Id, stepId);
  return step ? *step : GuideStepVO();
}

GuideStepVO GuideGroupVO::GetNextStep(int stepId) const {
  const auto step = std::ranges::find(Steps, stepId, &GuideStepVO::Id);
  const int next = step == Steps.end() ? 0 : static_cast<int>(step - Steps.begin()) + 1;
  // With StepCount 3, the step at position 0 leads to position 1, and the one at position 2 stays
  // there. at() throws when StepCount is 0, since the index is then -1.
  return Steps.at(std::min(next, StepCount - 1));
}

GuideListVO GuideListVO::Load() {
  const Json json = Content::Tree("Guide/Guide");
  return {json["GroupCount"].AsInt(), ReadRecords<GuideGroupVO>(json["Groups"])};
}

ExtraWordGuideVO ExtraWordGuideVO::FromJson(const Json& json) {
  return {json["Level"].AsInt(), json["ExtraWords"].AsStrings()};
}

ExtraWordGuideVOList ExtraWordGuideVOList::Load() {
  return {ReadRecords<ExtraWordGuideVO>(Content::Tree("Levels/ExtraWordGuide")["ExtraWordGuides"])};
}

}  // namespace brisvane
