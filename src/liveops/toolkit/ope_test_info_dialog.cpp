/*
 * Builds a text report of what ActivityHelper answers for three activity slots at one level, and
 * lets the user pick another level and jump to it. SetContext settles the level, fills the texts
 * and wires the buttons. The reset and done-popup buttons change activity state through
 * ActivityHelper and then blank or rebuild the report.
 */
#include "liveops/toolkit/ope_test_info_dialog.h"

#include "frame/scenes/scene_navigator.h"
#include "frame/time/time_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr std::pair<ActivityType, std::string_view> kReportedSlots[] = {
    {ActivityType::Battle, "\n\n Battle: "},
    {ActivityType::Collection, "\n \n Collection: "},
    {ActivityType::Discount1, "\n \n Discount: "}};
constexpr std::pair<EntryPosition, std::string_view> kReportedPlaces[] = {
    {EntryPosition::HomePage, "\n HomePage: "},
    {EntryPosition::GamePage, "\t GamePage: "},
    {EntryPosition::FinishPage, "\t FinishPage: "}};

std::string Describe(ActivityType type, int level) {
  std::string text;
  for (const auto& [place, label] : kReportedPlaces) {
    text += fmt::format("{}{}", label, ActivityHelper::ShouldShowEntry(type, level, place));
  }
  text += fmt::format("\n Popup :{}", ActivityHelper::ShouldPopupDialog(type, level));
  const ActivityRef activity = ActivityHelper::GetActivityByType(type);
  // A slot without an activity gets an empty detail.
  return text + "\n detail: " + (activity ? activity->ToString() : "");
}

}  // namespace

OpeTestInfoDialogContext::OpeTestInfoDialogContext(int level)
    : curLevel(level == 0 ? OpeReg::GameApi->CurrentLevel() : level) {}

void OpeTestInfoDialog::SetContext(const OpeDialogContextRef& context) {
  // The base has to take the context first, since selfContext is read on the next line.
  OpeDialogBaseOf::SetContext(context);
  curLevel = selfContext ? selfContext->curLevel : OpeReg::GameApi->CurrentLevel();
  Find<Text>("Level")->SetText(fmt::format("cur level: {}", curLevel));
  // The target starts at the shown level: with 12 shown, one press of the up button gives 13.
  SetSkipLevel(curLevel);
  ShowReport();
  OnClick("CloseButton", [this] { Close(); });
  OnClick("UpButton", [this] { SetSkipLevel(skipToLevel + 1); });
  OnClick("DownButton", [this] { SetSkipLevel(skipToLevel - 1); });
  OnClick("GoButton", &OpeTestInfoDialog::OnGoClicked);
  OnClick("ResetButton", &OpeTestInfoDialog::OnResetClicked);
  OnClick("DonePopupButton", &OpeTestInfoDialog::OnDonePopupClicked);
}

void OpeTestInfoDialog::ShowReport() {
  std::string report = fmt::format("Current time: {}", TimeUtil::GetCurrentUnixTimeStamp());
  for (const auto& [type, heading] : kReportedSlots)
    report += std::string(heading) + Describe(type, curLevel);
  Find<Text>("Report")->SetText(report);
}

// Sets no lower bound. From 1, the down button leads to 0 and then -1, and OnGoClicked ignores
// both.
void OpeTestInfoDialog::SetSkipLevel(int level) {
  skipToLevel = level;
  Find<Text>("SkipTo")->SetText(fmt::format("skip to :  {}", level));
}

void OpeTestInfoDialog::OnGoClicked() {
  if (skipToLevel <= 0) return;
  // The level is set before the scene change, so that home comes up with the new one.
  GameData::SyncCurrentLevel(skipToLevel);
  SceneNavigator::GoHome(false, TransitionType::Blind);
  Close();
}

void OpeTestInfoDialog::OnResetClicked() {
  ActivityHelper::ResetAllCurrent();
  // The old report described the activities before the reset. The text stays blank until
  // ShowReport runs again, as the done-popup button makes it do.
  Find<Text>("Report")->SetText("");
}

void OpeTestInfoDialog::OnDonePopupClicked() {
  for (const auto& [type, heading] : kReportedSlots) ActivityHelper::SetDonePopupDialog(type);
  ShowReport();
}

REGISTER_COMPONENT(OpeTestInfoDialog);

}  // namespace brisvane
