/*
 * Builds gestures and readiness checks from Driver's pointer calls and Sight's view of the screen.
 * CanTap takes a fresh look on each call, and RestingTarget compares two such looks to tell a
 * still node from a moving one. A separate helper fills in preferences before a game is started
 * with them.
 */
#include "driver/hand.h"

#include <fmt/format.h>

#include "commerce/rules/user_strategy.h"
#include "driver/sight.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kRestingPixels = 1;
constexpr float kPixelsPerDragStep = 12;

}  // namespace

bool Hand::CanTap(std::string_view path) {
  const auto seen = Sight().Find(path);
  const Button* button = seen ? seen->node->GetAbove<Button>() : nullptr;
  return seen && seen->tappable && (!button || button->IsInteractable());
}

Vec2 Hand::PixelOf(NodeRef node) {
  return Screen::WorldToPixel(node->LocalToWorld(node->LocalRect().Center()));
}

void Hand::Drag(Driver& game, const std::vector<Vec2>& pixels) {
  game.Press(pixels.at(0));
  for (size_t i = 1; i < pixels.size(); ++i) {
    // Places 30 pixels apart give ceil(30 / 12) = 3 moves of 10 pixels; equal places give none.
    const float steps = std::ceil(glm::distance(pixels[i - 1], pixels[i]) / kPixelsPerDragStep);
    for (float step = 1; step <= steps; ++step) game.Move(glm::mix(pixels[i - 1], pixels[i], step / steps));
  }
  game.Release();
}

void Hand::AssumeReturningPlayer(Json& prefs, int level, double unixTime) {
  const auto assume = [&prefs](std::string_view key, Json value) {
    if (!prefs.Has(key)) prefs.Set(key, std::move(value));
  };
  assume(UserStrategy::PREF_KEY_LAUNCH_COUNT, 1);
  assume(PrefKeys::MAX_PASSED_LEVEL, level - 1);
  assume(PrefKeys::PREF_KEY_ESCAPED, level > GameData::ESAPE_LEVEL ? 1 : 0);
  assume(PrefKeys::IS_ALL_GUIDES_COMPLETED, 1);
  assume(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, 1);
  assume(fmt::format("{}_{}", PrefKeys::IS_SHOW_NEW_TASK, level), 0);
  const std::string now = DateTime::LocalFromUnix(unixTime).ToString();
  assume(PrefKeys::LANDING_SHOW_DATE_TIME, now);
  assume(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, now);
}

bool RestingTarget::IsReady() {
  // The exchange stores the new place and returns the old one, so the first call is always false.
  // A frame in which the node cannot be tapped clears the place, and two tappable frames are then
  // needed again.
  const auto before = std::exchange(
      place, Hand::CanTap(path) ? std::optional(Sight().Find(path)->pixels.Center()) : std::nullopt);
  return before && place && glm::distance(*before, *place) < kRestingPixels;
}

}  // namespace brisvane
