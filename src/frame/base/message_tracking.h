#pragma once

#include <any>

#include "frame/prelude.h"

namespace brisvane {

class DataSource {
 public:
  void AddData(const std::string& format, std::any data) { dict[format] = std::move(data); }
  // Empty when the key is absent.
  std::any DataForFormat(const std::string& format) const {
    return HasFormat(format) ? dict.at(format) : std::any();
  }
  bool HasFormat(const std::string& format) const { return dict.contains(format); }
  void Clear() { dict.clear(); }

 private:
  std::map<std::string, std::any> dict;
};

struct MessageTracking;
// Null when a request says nothing of where it came from.
using Breadcrumb = std::shared_ptr<MessageTracking>;

// Where a scene or a dialog was opened from.
struct MessageTracking : DataSource {
  MessageTracking(std::string name, Breadcrumb parent) : Parent(std::move(parent)), Name(std::move(name)) {}

  Breadcrumb Parent;
  std::string Name;
};

inline Breadcrumb OpenedFrom(std::string name, Breadcrumb parent = nullptr) {
  return std::make_shared<MessageTracking>(std::move(name), std::move(parent));
}

}  // namespace brisvane
