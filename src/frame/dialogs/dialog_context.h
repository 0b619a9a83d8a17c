#pragma once

#include "frame/base/message_tracking.h"
#include "frame/prelude.h"

namespace brisvane {

// Base of a dialog's arguments.
struct DialogContext {
  explicit DialogContext(Breadcrumb from = nullptr) : From(std::move(from)) {}
  explicit DialogContext(const char* from) : From(OpenedFrom(from)) {}
  explicit DialogContext(std::string from) : From(OpenedFrom(std::move(from))) {}
  explicit DialogContext(std::nullptr_t) {}
  virtual ~DialogContext() = default;

  void SetFrom(Breadcrumb from) { From = std::move(from); }

  Breadcrumb From;
};

// Null for a dialog opened without arguments.
using DialogContextRef = std::shared_ptr<DialogContext>;

}  // namespace brisvane
