/*
 * Instantiates templates from KeepAlive/, all or one, and marks each to survive scene changes.
 */
#include "frame/base/keep_alive.h"

namespace brisvane {
namespace {

void Create(const std::string& path) { Instantiate(path)->KeepAcrossScenes(); }

}  // namespace

void CreateKeepAliveObjects() {
  for (const std::string& path : Content::List("KeepAlive", ".json")) Create(path);
}

void CreateKeepAliveObject(std::string_view name) { Create(fmt::format("KeepAlive/{}", name)); }

}  // namespace brisvane
