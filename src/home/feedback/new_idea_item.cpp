/*
 * Opens the form for ideas on a click, then reports that click twice: to the platform with the
 * level, and to the behaviour tracking without it.
 */
#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/feedback/new_idea_dialog_context.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// The shop's row that asks for ideas.
class NewIdeaItem final : public Component {
  void Created() override { Find<Button>("FeedbackButton")->clicked.Add(this, OnFeedbackClicked); }

  // Uses nothing of the row itself; the level is read at the click, not when the row is made.
  static void OnFeedbackClicked() {
    DialogManager::ShowDialog(DialogType::NewIdeaDialog,
                              NewIdeaDialogContext(GameData::CurrentLevel, "shop"));
    Reg::PlatformAPI->ReportEvent("game_page", "new_idea", std::to_string(GameData::CurrentLevel));
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_GAME, "newidea", true);
  }
};

REGISTER_COMPONENT(NewIdeaItem);

}  // namespace
}  // namespace brisvane
