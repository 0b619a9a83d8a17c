/*
 * Sends the player's opinions as analytics events with the level as the action. Votes carry a
 * fixed label; written feedback goes through OneLine first, and its category tells comments from
 * ideas.
 */
#include "frame/lifecycle/feedback_utils.h"

#include "frame/helpers/string_util.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

// Name "Ann" and content "too\nhard" give "Ann__too hard". Line breaks in the name are replaced
// too, since the joining comes first.
std::string OneLine(const std::string& name, const std::string& content) {
  return StringUtil::ReplaceAll(name + "__" + content, "\n", " ");
}

}  // namespace

void FeedbackUtils::Like(const std::string& level) {
  Reg::PlatformAPI->ReportEvent("feedback", level, "like");
}
void FeedbackUtils::Dislike(const std::string& level) {
  Reg::PlatformAPI->ReportEvent("feedback", level, "dislike");
}

void FeedbackUtils::Feedback(const std::string& level, const std::string& name, const std::string& content) {
  Reg::PlatformAPI->ReportEvent("edit", level, OneLine(name, content));
}

// Differs from Feedback only in the category, which keeps ideas apart from comments.
void FeedbackUtils::NewIdeaFeedbackj(const std::string& level, const std::string& name,
                                     const std::string& content) {
  Reg::PlatformAPI->ReportEvent("idea_edit", level, OneLine(name, content));
}

}  // namespace brisvane
