/*
 * Readies a run in two steps: the data folder is taken first, then the host, the hooks and the
 * first scene are set up.
 */
#include "app/game.h"

#include "app/hooks.h"
#include "engine/storage/data_folder.h"
#include "host/desktop/stand_ins.h"

namespace brisvane {

void OpenDataFolder(const LaunchOptions& options) {
  const auto refusal =
      DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir);
  // Open returns a text only when it refuses, and that text becomes the exception's message.
  if (refusal) throw std::runtime_error(*refusal);
}

void StartGame(const LaunchOptions& options) {
  StartStandIns(options.hostConfig, options.api);
  WireHooks();
  Stage::LoadScene("Splash");
}

}  // namespace brisvane
