#pragma once

#include "frame/prelude.h"

namespace brisvane {

// One row of the list of extra words, with the label "Text".
class ExtraWordBox final : public Component {
 public:
  void UpdateStr(std::string str) { Find<Text>("Text")->SetText(std::move(str)); }
};

}  // namespace brisvane
