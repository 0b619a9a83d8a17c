/*
 * Times a list's coming and going to the blind: after the same half-second wait, an opening list
 * turns visible and a closing one is let go.
 */
#include "home/chapters/list_dialog_base.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kCoverTime = 0.5f;

}  // namespace

void ListDialogBase::Initialize(const DialogContextRef& context) {
  DialogBase::Initialize(context);
  if (GameData::IsEscaped()) Find<Image>("Backdrop")->SetPicture("Art/backdrops/sea_blur");
  OnClick("CloseButton", &ListDialogBase::OnCloseClicked);
  OnClick("AddCoinsButton", &ListDialogBase::OnAddCoinsClicked);
}

void ListDialogBase::DoOpenAction() {
  // Transparent from the first frame, so the list can't be seen before the blind has had time to
  // cover the screen.
  GetNode().SetAlpha(0);
  tweener = Sequence().Interval(kCoverTime).Call([this] { GetNode().SetAlpha(1); }).Unscaled().Play(this);
}

void ListDialogBase::DoCloseAction() {
  Sequence().Interval(kCoverTime).Call([this] { DialogBase::DoCloseAction(); }).Unscaled().Play(this);
}

// One call opens the new list, closes this one and draws the blind, so both waits run while it
// falls and the swap is hidden.
void ListDialogBase::SwitchTo(DialogType list, DialogContextRef context) {
  DialogManager::ShowDialog(list, std::move(context));
  Close();
  SceneNavigator::ShowTransation(nullptr, TransitionType::Blind);
}

void ListDialogBase::OnCloseClicked() { OnEscapeClose(); }

void ListDialogBase::OnAddCoinsClicked() {
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("game"));
}

}  // namespace brisvane
