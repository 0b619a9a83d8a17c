#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A JSON object kept in one file. A damaged file is set aside and reads as empty.
class StateFile {
 public:
  explicit StateFile(std::string path);

  const Json& operator[](std::string_view key) const { return tree[key]; }
  // Makes the change and saves it. When the disk refuses, nothing changes and the answer is false.
  bool Change(const std::function<void(Json&)>& change);
  // The same for one member of one section.
  bool Set(std::string_view section, std::string_view key, const Json& value);

 private:
  std::string path;
  Json tree;
};

}  // namespace brisvane
