// The preferences file and its previous copy, from hostile bytes, read at start-up and written back.
#include "engine/storage/preferences.h"
#include "frame/storage/cplayer_prefs.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string bytes = fuzz::Text(data, size);
  // The first half is the file, the rest its previous copy, for when the file does not read.
  const size_t half = bytes.find('\n');
  fuzz::PlaceFile(engine::Preferences::kFile, bytes.substr(0, half));
  fuzz::PlaceFile(engine::Preferences::kPreviousFile,
                  half == std::string::npos ? "" : bytes.substr(half + 1));
  const engine::Json stored = engine::Preferences::All();
  for (const auto& [key, value] : stored.Members()) {
    brisvane::CPlayerPrefs::GetInt(key);
    brisvane::CPlayerPrefs::GetFloat(key);
    brisvane::CPlayerPrefs::GetString(key);
    brisvane::CPlayerPrefs::GetBool(key);
    brisvane::CPlayerPrefs::FindDateTime(key);
  }
  engine::Preferences::SetInt("fuzz", 1);
  engine::Preferences::Flush();
  fuzz::Restart();
  return 0;
}
