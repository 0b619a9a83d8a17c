// The server's list of opponents for a battle.
#include "battle/rules/battle_players.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brisvane::MatchPlayerInfo::ParseOpponents({reinterpret_cast<const char*>(data), size});
  return 0;
}
