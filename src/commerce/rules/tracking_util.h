#pragma once

#include "frame/base/message_tracking.h"
#include "frame/prelude.h"

namespace brisvane {

// The values that a breadcrumb and its ancestors carry.
struct TrackingUtil {
  // From the nearest link that holds the key.
  template <class T>
  static std::optional<T> TryGetValue(Breadcrumb mess, const std::string& key) {
    for (; mess; mess = mess->Parent) {
      if (mess->HasFormat(key)) return std::any_cast<T>(mess->DataForFormat(key));
    }
    return std::nullopt;
  }

  static void TryClearValue(Breadcrumb mess) {
    for (; mess; mess = mess->Parent) mess->Clear();
  }
};

}  // namespace brisvane
