/*
 * Fills the list of found messages from DriftBottleManager's history, one message to a row.
 * GetModels copies the history in reverse, and a cell marks its message as read when it is given
 * its data.
 */
#include "liveops/bottles/my_bottle_dialog.h"

#include "engine/ui/layouts.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

void MyBottleOpeDialog::ShowDialog() { OpeDialogController::ShowDialog("MyBottleDialog"); }

void MyBottleCell::SetData(const DriftBottleMessage& message) {
  Find<Text>("Message")->SetText(message.message);
  // The mark is set first, because ReadMessage below changes what IsReadMessage answers.
  Find("NewMark")->SetActive(!DriftBottleManager::IsReadMessage(message));
  DriftBottleManager::ReadMessage(message);
}

void MyBottleListLeader::GetModels() {
  const auto& history = DriftBottleManager::Instance().HistoryMessages();
  // A history of A, B, C becomes C, B, A.
  models.assign(history.rbegin(), history.rend());
  Find("NoMessages")->SetActive(models.empty());
}

float MyBottleListLeader::CellHeight() const {
  // Includes the layout's gap, so that it is the distance from one row to the next.
  return cellSize.y + scrollRect->GetContent().Get<LayoutGroup>()->Spacing().y;
}

REGISTER_COMPONENT(MyBottleOpeDialog);
REGISTER_COMPONENT(MyBottleCell);
REGISTER_COMPONENT(MyBottleListLeader);

}  // namespace brisvane
