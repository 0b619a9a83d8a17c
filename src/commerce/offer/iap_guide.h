// The limited-time offer. When it is due is IapStrategy's business.
#pragma once

#include "frame/config/payable_unit.h"
#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

enum class Scences { Home, Game, Cross, WordDice, HomeNew, MiniGame, LevelFinish };

struct IAPGuideDialogNewContext : DialogContext {
  IAPGuideDialogNewContext(Scences scene, PayableUnit unit, bool isGuide = false, std::string page = {})
      : Scenes(scene), payableUnit(std::move(unit)), IsGuide(isGuide), Page(std::move(page)) {}

  Scences Scenes;
  PayableUnit payableUnit;
  // It opened by itself, on this analytics page.
  bool IsGuide;
  std::string Page;
};

// Opens the offer's window and its dialog unasked, and counts the showing.
void ShowIAPGuideAutomatically(bool isFromHome);

// The activity whose clock the offer shows. It may be null, or over.
ActivityRef CurrentDiscountActivity();

// Pieces/FloatIAPGuideButton: counts down, opens the offer, and hides itself when there is none.
// Setting: "scene", "Home" or "Game".
class FloatIAPGuideButton : public Component {
 public:
  // For its screen, on SHOW_FLOAT_IAP_GUIDE; the button shows itself.
  void Checkstatus();
  void ShowAnim();
  void HideAnim();

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void Started() override;
  void FixedUpdate() override;
  void ShowFloatIAPGuide();
  void HideFloatIAPGuide();
  void OnButtonClicked();
  bool IsOnGoing() const { return discountActivity && discountActivity->IsOnGoing(); }

  Scences scene = Scences::Home;
  bool isShowFloatGuide = false;
  PayableUnit payableUnit;
  ActivityRef discountActivity;
};

}  // namespace brisvane
