/*
 * Looks up dialog templates a frame after the request and remembers the outcome by name.
 */
#include "frame/dialogs/cache_manager.h"

#include "frame/dialogs/dialog_view.h"

namespace brisvane {

REGISTER_COMPONENT(CacheManager);

void CacheManager::PreloadDialogTemplate(std::string dialogName) {
  if (!Instance->preloadDialogs.contains(dialogName)) Instance->Run(Instance->Load(std::move(dialogName)));
}

const Json* CacheManager::GetDialogTemplate(const std::string& dialogName) {
  const auto found = Instance->preloadDialogs.find(dialogName);
  return found == Instance->preloadDialogs.end() ? nullptr : found->second;
}

Routine CacheManager::Load(std::string dialogName) {
  co_await NextFrame();
  const std::string path = DialogTemplatePath(dialogName);
  // A name without a template is stored as null, which keeps later requests from looking again. If
  // two requests came before the first had loaded, emplace keeps the first entry.
  preloadDialogs.emplace(dialogName, HasTemplate(path) ? &PrepareTemplate(path) : nullptr);
}

}  // namespace brisvane
