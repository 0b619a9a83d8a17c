/*
 * Starts what the desktop build uses in place of a phone's host. StartStandIns merges the player's
 * settings file over the shipped settings, settles which server Reg::Domain names, then connects a
 * host and a login that work from the merged settings. The API server lives in run state, so it
 * outlasts the call that starts it.
 */
#include "host/desktop/stand_ins.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/game_hooks.h"
#include "frame/reg.h"
#include "host/desktop/desktop_host.h"
#include "host/desktop/desktop_login.h"
#include "host/desktop/host_sheet.h"
#include "host/desktop/server/api_server.h"

namespace brisvane {
namespace {

RunState<std::optional<ApiServer>> server;

// Each top-level name in the player's file must already exist in the shipped settings, so a
// misspelt one stops the start instead of being ignored. An empty path means the shipped settings
// alone.
Json LoadSettings(const std::string& settingsFile) {
  Json settings = Content::Tree("Host/settings");
  if (settingsFile.empty()) return settings;
  const auto text = Files::Read(settingsFile);
  if (!text) throw std::runtime_error(fmt::format("there is no file {}", settingsFile));
  const Json changes = Json::Parse(*text).value_or(Json());
  if (!changes.IsObject()) throw std::runtime_error(fmt::format("{} is not a JSON object", settingsFile));
  for (const auto& [key, value] : changes.Members()) {
    if (!settings.Has(key))
      throw std::runtime_error(fmt::format("{}: no setting is called {}", settingsFile, key));
  }
  settings.Overlay(changes);
  return settings;
}

void ChooseServer(const std::string& apiAddress, const std::string& folder) {
  if (!apiAddress.empty()) {
    // The domain ends in exactly the slash it came with or one added here: `a/b` and `a/b/` both
    // become `a/b/`.
    Reg::Domain = apiAddress.ends_with('/') ? apiAddress : apiAddress + "/";
    return;
  }
  try {
    Reg::Domain = server->emplace(folder, Random::Fresh()).Address();
  } catch (const std::runtime_error& failure) {
    // The story needs no server.
    Log::Warning("Online features are off: {}", failure.what());
  }
}

}  // namespace

// Settings are loaded first because that step throws on bad input, and at that point nothing has
// been connected yet.
void StartStandIns(const std::string& settingsFile, const std::string& apiAddress) {
  const Json settings = LoadSettings(settingsFile);
  const std::string folder = DataFolder::PathOf("desktop");
  ChooseServer(apiAddress, folder);
  Host::Connect(std::make_shared<DesktopHost>(settings, folder));
  FacebookSdk::Connect(std::make_unique<DesktopLogin>(settings["loginProfile"]));
  GameHooks::Get().escapeHostSheet = HostSheet::CancelTopmost;
}

}  // namespace brisvane
