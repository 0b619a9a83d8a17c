/*
 * Shows a reward on a tile and pays it out. Activation arms the mark and sends a particle trail to
 * it, and the picture appears when the trail lands. The tile calls ParentClickCallBack as it
 * explodes, which disarms the mark before paying.
 */
#include "story/tiles/letter_box_mark.h"

#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(LetterBoxMark);

namespace {
constexpr Vec2 kTrailStart{-10, 0};
constexpr float kTrailTime = 1.5f;
}  // namespace

void LetterBoxMark::Activation(EMark eMark) {
  state = eMark;
  active = true;
  ShowMark();

  const Handle<Particles> trail = Find<Particles>("Trail");
  trail->GetNode().SetWorldPosition(kTrailStart);
  trail->Play();
  // The board is still sliding in, so the trail aims at wherever the mark is now.
  const auto fly = [this, trail](float progress) {
    // With the mark at (2, 4), the trail is at (-4, 2) halfway through.
    trail->GetNode().SetWorldPosition(glm::mix(kTrailStart, GetNode().WorldPosition(), progress));
  };
  // Ends an earlier flight, so that two tweens don't pull the same trail about.
  tweener.Kill();
  tweener = NumberTo(0, 1, kTrailTime, fly)
                .OnComplete([this, trail] {
                  trail->Stop();
                  // The mark may have been paid during the 1.5 s flight; passing the flag rather
                  // than true keeps its picture hidden then.
                  Find("MarkImage")->SetActive(active);
                })
                .Play(this);
}

void LetterBoxMark::ShowMark(EMark eMark) {
  Find<Image>("MarkImage")->SetPicture(eMark == EMark::Diamond ? "Art/icons/coin" : "Art/icons/bomb");
}

void LetterBoxMark::ParentClickCallBack() {
  if (!std::exchange(active, false)) return;
  Find("MarkImage")->SetActive(false);
  state == EMark::Diamond ? PayDiamond() : CurrencyManager::AddFreeBomb(1);
}

void LetterBoxMark::PayDiamond() {
  AddDiamondsDialog::AddDiamonds(1, 1, GetNode().WorldPosition(), nullptr);
  FirebaseAnalyticsUtil::SendEvent("reward_Letters", "stickman");
  Reg::PlatformAPI->ReportEvent("bomb_test", "reward_Letters",
                                GameData::GetLevelName(GameData::CurrentLevel));
}

void LetterBoxMark::Update() {
  if (!ControlTest) return;
  if (Input::Typed() == "1") Activation(EMark::Diamond);
  if (Input::Typed() == "2") ParentClickCallBack();
}

}  // namespace brisvane
