#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// Base of the panels that take turns below the board.
class PlayPanel : public Component {
 public:
  enum class PanelState { None, Enable, Changing, Disable };

  void ChangeState(PanelState newState) { state = newState; }
  virtual void Show() {
    SetActive(true);
    ChangeState(PanelState::Enable);
  }
  virtual void Disable() {
    SetActive(false);
    ChangeState(PanelState::Disable);
  }

  PanelState state = PanelState::None;
};

// Covers the match while a hint runs.
class HintPanel final : public PlayPanel {};

// Sells the vowels that are still unused.
class VowelPanel final : public PlayPanel {
 public:
  void Show() override;
  void Refresh();
};

// The button that buys one vowel, named on the template.
class VowelLetter final : public Component {
 public:
  char letter = 0;

 private:
  void Configure(const Json& settings) override { letter = settings["letter"].AsString().at(0); }
  void Created() override;
  void OnClickVowelLetter();

  Handle<Button> button;
};

// Of a star whose stars have flown.
inline Color SpentStarColor() { return {0.7f, 0.7f, 0.7f, 1}; }

}  // namespace brisvane::Wheel
