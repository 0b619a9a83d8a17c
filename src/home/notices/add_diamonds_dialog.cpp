/*
 * Starts the coin flight that pays a reward, and ends it after two seconds or on a tap. The
 * AddDiamonds overloads fill in defaults until the fullest one records the debt and shows the
 * dialog. The debt's key then travels through the context to the coin animation, which WillClose
 * tells to pay.
 */
#include "home/notices/add_diamonds_dialog.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/timer.h"
#include "story/rules/debts.h"

namespace brisvane {

REGISTER_COMPONENT(AddDiamondsDialog);

namespace {

constexpr float kLifeTime = 2;

}  // namespace

void AddDiamondsDialog::AddDiamonds(int diamonds, Action callback) {
  AddDiamonds(diamonds, Vec2(0), std::move(callback));
}

void AddDiamondsDialog::AddDiamonds(int diamonds, int showDiamondCount, Action callback) {
  AddDiamonds(diamonds, showDiamondCount, Vec2(0), std::move(callback));
}

void AddDiamondsDialog::AddDiamonds(int diamonds, Vec2 initPos, Action callback) {
  AddDiamonds(diamonds, AddDiamondsDialogContext::kThreePerCoin, initPos, std::move(callback));
}

void AddDiamondsDialog::AddDiamonds(int diamonds, int showDiamondCount, Vec2 initPos, Action callback) {
  // Owed while the coins fly, so that a game killed before they land has them on its next start.
  std::string debt;
  // With zero or fewer coins nothing is owed: the debt stays empty, but the dialog is still shown
  // and gets the callback.
  if (diamonds > 0) {
    debt = Debts::Owe("flight", diamonds);
    CPlayerPrefs::Save();
  }
  DialogManager::ShowDialog(
      DialogType::AddDiamondsAnimate_2,
      AddDiamondsDialogContext(std::move(debt), initPos, showDiamondCount, std::move(callback)));
}

// The debt already exists here, so it is passed on as it is. Going through AddDiamonds would owe
// the coins a second time.
void AddDiamondsDialog::Pay(std::string debt, Action callback) {
  DialogManager::ShowDialog(
      DialogType::AddDiamondsAnimate_2,
      AddDiamondsDialogContext(std::move(debt), Vec2(0), AddDiamondsDialogContext::kThreePerCoin,
                               std::move(callback)));
}

void AddDiamondsDialog::Initialize(const DialogContextRef& context) {
  DialogBaseOf::Initialize(context);
  OnClick("CloseButton", &AddDiamondsDialog::OnCloseClick);
  coin = Find<AddDimondsAni>("Anchor");
  coin->Creat(Context().Debt, Context().CallBack, Context().ShowDiamondCount);
  coin->GetNode().SetWorldPosition(Context().InitPos);
  selfClose = Timer::Schedule(
      kLifeTime, [this] { Close(); }, this);
}

void AddDiamondsDialog::WillClose() {
  // A dialog closed early must not be closed again by its timer.
  selfClose.Stop();
  // Runs on a tap and on the timer alike, so leaving before a coin has landed doesn't lose the
  // reward.
  coin->AddDiamond();
}

void AddDiamondsDialog::OnCloseClick() { Close(); }

}  // namespace brisvane
