#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisvane {

// How the callers of a dialog that needs their arguments open it, and in which scene.
struct DialogOpening {
  std::string_view dialog;
  std::string_view scene;
  std::function<void()> open;
  // Before the picture; a notice that closes itself is pictured sooner.
  double settle = 1.5;
};

std::span<const DialogOpening> DialogOpenings();

// Dialogs that only play reaches: the sweep pictures them on its way through a tutorial, a battle
// and a wheel match.
bool IsReachedByPlay(std::string_view dialog);

// The names of every dialog template.
std::vector<std::string> DialogTemplates();
// For a dialog that takes nothing from its callers: on the stack that knows its name.
void OpenBare(const std::string& name);

}  // namespace brisvane
