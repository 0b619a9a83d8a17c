#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// Reads dialog templates a frame after being asked, so that opening them later is quick. The engine
// keeps what was read, for both stacks alike.
class CacheManager : public MonoSingleton<CacheManager> {
 public:
  static void PreloadDialogTemplate(std::string dialogName);
  static void PreloadOpeDialogTemplate(std::string dialogName) {
    PreloadDialogTemplate(std::move(dialogName));
  }
  // Null until it is loaded, and for a name without a template.
  static const Json* GetDialogTemplate(const std::string& dialogName);
  static const Json* GetOpeDialogTemplate(const std::string& dialogName) {
    return GetDialogTemplate(dialogName);
  }

 private:
  Routine Load(std::string dialogName);

  std::map<std::string, const Json*> preloadDialogs;
};

}  // namespace brisvane
