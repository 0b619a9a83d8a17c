#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The player's opinions of a level, as analytics events.
struct FeedbackUtils {
  static void Like(const std::string& level);
  static void Dislike(const std::string& level);
  static void Feedback(const std::string& level, const std::string& name, const std::string& content);
  static void NewIdeaFeedbackj(const std::string& level, const std::string& name, const std::string& content);
};

}  // namespace brisvane
