/*
 * Carries the matched players into the word dice scene; the player must be the first entry, since
 * the match credits seat 0 with the board's words.
 */
#pragma once

#include "battle/rules/battle_players.h"
#include "frame/prelude.h"
#include "frame/scenes/scene_context.h"

namespace brisvane {

struct WordDiceGameSceneContext : SceneContext {
  explicit WordDiceGameSceneContext(std::vector<MatchPlayerInfo> players)
      : SceneContext("WordDice", "WordDice", nullptr), playerInfos(std::move(players)) {}

  // By seat, the player first.
  std::vector<MatchPlayerInfo> playerInfos;
};

}  // namespace brisvane
