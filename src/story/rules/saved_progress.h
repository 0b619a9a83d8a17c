#pragma once

#include "frame/prelude.h"
#include "frame/storage/cache_util.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {

// Null when the file is missing or unreadable.
template <class T>
std::shared_ptr<T> LoadSavedProgress(const char* file) {
  auto record = CacheUtil::Load<T>(file);
  return record ? std::make_shared<T>(std::move(*record)) : nullptr;
}

// The first load after an install or an upgrade passes over a file that an older version left.
template <class T>
std::shared_ptr<T> LoadProgressOfThisVersion(const char* file) {
  if (!CPlayerPrefs::GetBool(PrefKeys::IS_CLEAR_LAST_VERSION_PROGRESS, true))
    return LoadSavedProgress<T>(file);
  CPlayerPrefs::SetBool(PrefKeys::IS_CLEAR_LAST_VERSION_PROGRESS, false);
  return nullptr;
}

}  // namespace brisvane
