/*
 * Reads the dramas of the config tree into one flat list and finds them again by a linear search
 * over their tags. Scene defaults and side-story dramas sit in that same list, and are reached
 * through a tag built from the scene's name or taken from a table. Steps are parsed recursively,
 * since a step may hold further steps. Init empties the state before it reads, so running it again
 * replaces the dramas instead of adding to them.
 */
#include "home/rules/drama_manager.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/transition_base.h"

namespace brisvane {
namespace {

constexpr char kConfigPath[] = "Configs/dramas";
constexpr char kDefaultSuffix[] = "_default";

// The first row is level 1. Only levels 1 and 4 have different tags for the two ends: level 4
// enters with S00005 and leaves with S00004. In the other rows both columns name the same drama.
struct SideStoryTags {
  const char* entering;
  const char* leaving;
};
constexpr SideStoryTags kSideStoryTags[] = {{"S00001", "S00002"}, {"S00011", "S00011"}, {"S00003", "S00003"},
                                            {"S00005", "S00004"}, {"S00004", "S00004"}, {"S00006", "S00006"}};

constexpr std::pair<std::string_view, DialogType> kCutSceneDialogs[] = {
    {"prison", DialogType::PrisonAnimDialog},     {"outdoor", DialogType::OutDoorAnimDialog},
    {"opendoor", DialogType::OpenDoorAnimDialog}, {"burrow", DialogType::BurrowAnimDialog},
    {"escape", DialogType::EscapeSuccessDialog},
};

struct State {
  DramaListVO dramaListVO;
  // By target, the states that share one controller across dramas.
  std::map<std::string, std::vector<std::string>> selfDefinedDict;
};
RunState<State> state;

// Declared ahead because ReadStep and ReadSteps call each other.
DramaSteps ReadSteps(const Json& list, const Json& refs, const std::string& tag);

std::shared_ptr<DramaStepVO> ReadStep(const Json& json, const Json& refs, const std::string& tag) {
  auto step = std::make_shared<DramaStepVO>();
  if (json.Has("next")) {
    // The set needs a pointer of its own type, as NextDramas can't be reached through the base
    // type of `step`. The recursion ends at steps without "next".
    const auto set = std::make_shared<DramaStepSetVO>();
    set->NextDramas = ReadSteps(json["next"], refs, tag);
    step = set;
  }
  step->DramaTag = tag;
  step->Name = step->Target = json["target"].AsString();
  // An alias "$door" gives the Name "door" and takes its Target from refs["door"]. An unknown
  // alias is logged, and the written target, "$" included, is the fallback.
  if (step->Name.starts_with('$')) {
    step->Name.erase(0, 1);
    if (!refs.Has(step->Name)) Log::Error("{}: {}: no alias {}", kConfigPath, tag, step->Name);
    step->Target = refs[step->Name].AsString(step->Target);
  }
  step->Value = json["value"].AsString();
  step->Animated = json["animated"].AsBool();
  step->SkipTo = json["skip_to"].AsString();
  step->TriggerComplete = json["trigger_complete"].AsBool();
  return step;
}

DramaSteps ReadSteps(const Json& list, const Json& refs, const std::string& tag) {
  DramaSteps steps;
  for (const Json& json : list.Items()) steps.push_back(ReadStep(json, refs, tag));
  return steps;
}

void ReadScene(const Json& config) {
  const std::string scene = config["scene"].AsString();
  const auto add = [&](const std::string& tag, bool shouldReset, const Json& steps) {
    state->dramaListVO.Dramas.push_back(
        std::make_shared<DramaVO>(DramaVO{scene, tag, shouldReset, ReadSteps(steps, config["refs"], tag)}));
  };
  // The default goes in ahead of the scene's other dramas, under a tag such as "prison_default",
  // and never asks for a reset. The other dramas do ask for one unless their "reset" says
  // otherwise.
  add(scene + kDefaultSuffix, false, config["default"]);
  for (const Json& drama : config["dramas"].Items())
    add(drama["tag"].AsString(), drama["reset"].AsBool(true), drama["steps"]);
}

std::optional<DialogType> DialogOf(const DramaRef& drama) {
  for (const auto& [scene, dialog] : kCutSceneDialogs) {
    if (drama && drama->Scene == scene) return dialog;
  }
  return std::nullopt;
}

}  // namespace

void DramaManager::Init() {
  *state = {};
  const Json file = Content::Tree(kConfigPath);
  for (const auto& [name, states] : file["self_defined"].Members())
    state->selfDefinedDict[name] = states.AsStrings();
  for (const Json& config : file["configs"].Items()) ReadScene(config);
  state->dramaListVO.DramaCount = static_cast<int>(state->dramaListVO.Dramas.size());
}

const DramaListVO& DramaManager::DramaListVo() { return state->dramaListVO; }

DramaRef DramaManager::GetDramaVoByTag(std::string_view tag) {
  const std::vector<DramaRef>& dramas = state->dramaListVO.Dramas;
  // If a tag occurs twice, the drama that was read first wins.
  const auto found = std::ranges::find(dramas, tag, &DramaVO::Tag);
  return found == dramas.end() ? nullptr : *found;
}

DramaRef DramaManager::GetDefaultDramaVo(const std::string& scene) {
  return GetDramaVoByTag(scene + kDefaultSuffix);
}

DramaRef DramaManager::GetDramaBySidestoryLevel(int level, bool entering) {
  if (level < 1 || level > std::ssize(kSideStoryTags)) return nullptr;
  const SideStoryTags& tags = kSideStoryTags[level - 1];
  return GetDramaVoByTag(entering ? tags.entering : tags.leaving);
}

// The key is Name, not Target, so an aliased step is looked up by its alias. For the name "door"
// and the drama S00001 the result is "AnimationControllers/door_S00001", or
// "AnimationControllers/door" when the step's Value is listed as shared for "door".
std::string DramaManager::GetAnimControllerAssetName(const DramaStepVO& step) {
  const auto shared = state->selfDefinedDict.find(step.Name);
  const bool isShared =
      shared != state->selfDefinedDict.end() && std::ranges::count(shared->second, step.Value) > 0;
  return "AnimationControllers/" + step.Name + (isShared ? "" : "_" + step.DramaTag);
}

void DramaManager::ShowDramaAnimDialog(DramaContext context, Action callback) {
  const std::optional<DialogType> dialog = DialogOf(context.CurrentDrama);
  if (!dialog) return RunOnce(callback);
  // The lambda holds copies of the context, the dialog type and the callback, so it doesn't depend
  // on the locals of this call. The callback runs before the dialog opens.
  TransitionBase::DoTransition(TransitionType::Blind, [=]() mutable {
    RunOnce(callback);
    DialogManager::ShowDialog(*dialog, context);
  });
}

}  // namespace brisvane
