/*
 * Reads the levels that have an animation from the config into a list, which the lookups then
 * search from the front.
 */
#include "home/rules/next_animation_manager.h"

#include "frame/helpers/records.h"

namespace brisvane {
namespace {

RunState<NextAnimationVOList> nextAnimationVoList;

}  // namespace

void NextAnimationManager::ReadNextAnimation() {
  const Json json = Content::Tree("Configs/next_animation");
  for (const Json& entry : json["animations"].Items()) {
    // Entries are appended in the order of the config, and of two with the same level the first is
    // found.
    nextAnimationVoList->NextAnimationVos.push_back({entry["level"].AsInt()});
  }
}

const std::vector<NextAnimationVO>& NextAnimationManager::GetNextAnimationVoList() {
  return nextAnimationVoList->NextAnimationVos;
}

// The result points into the list, so it must not be kept across another read.
const NextAnimationVO* NextAnimationManager::GetNextAnimationVo(int level) {
  return FirstWith(GetNextAnimationVoList(), &NextAnimationVO::Level, level);
}

PictureRef NextAnimationManager::GetTextWithName(const std::string& name) {
  return Picture::Load("AnimationScence/" + name);
}

}  // namespace brisvane
