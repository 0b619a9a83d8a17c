// The drama dialogs of the four settings.
#include "home/drama/drama_dialog.h"
#include "home/rules/object_manager.h"
#include "story/escape/object_views.h"

namespace brisvane {
namespace {

// Configure has to run before Initialize, which puts the picture it loaded on the poster.
class PrisonAnimDialog final : public DramaDialog {
  DialogType GetDialogType() const override { return DialogType::PrisonAnimDialog; }
  void Configure(const Json& settings) override {
    posterSprite = Picture::Load(settings["posterSprite"].AsString());
  }

  void Initialize(const DialogContextRef& context) override {
    DramaDialog::Initialize(context);
    ShowHole(*Find<Image>("Hole"));
    Find<Item>("Poster")->ChangeSprite(posterSprite);
  }

  PictureRef posterSprite;
};

// Adds only its type to DramaDialog, which does all the work with what it finds on the set.
class OutDoorAnimDialog final : public DramaDialog {
  DialogType GetDialogType() const override { return DialogType::OutDoorAnimDialog; }
};

class OpenDoorAnimDialog final : public DramaDialog {
  DialogType GetDialogType() const override { return DialogType::OpenDoorAnimDialog; }
};

class BurrowAnimDialog final : public DramaDialog {
  static constexpr float kPanDelay = 0.2f;
  static constexpr float kPanTime = 0.2f;
  static constexpr float kPannedX = 8;

  DialogType GetDialogType() const override { return DialogType::BurrowAnimDialog; }

  // The base goes first because it sets currentLevelOrder, which picks the item below.
  void Initialize(const DialogContextRef& context) override {
    DramaDialog::Initialize(context);
    // Waits 0.2 s, then slides the backdrop to x 8 in another 0.2 s, gathering speed. It starts
    // here, apart from the drama's own steps.
    LocalMoveXTo(Find("Backdrop"), kPannedX, kPanTime).With(Ease::InQuad).Delay(kPanDelay).Play(this);
    // The light is the headlamp's, which comes after the candle.
    const ItemVO* newest = ObjectManager::GetItemVoById(ObjectManager::GetItemId(currentLevelOrder));
    // With no item, or with any but the candle, the light stays as the set has it.
    if (newest && newest->Name == "CANDLE") Find("Light")->SetActive(false);
  }
};

REGISTER_COMPONENT(PrisonAnimDialog);
REGISTER_COMPONENT(OutDoorAnimDialog);
REGISTER_COMPONENT(OpenDoorAnimDialog);
REGISTER_COMPONENT(BurrowAnimDialog);

}  // namespace
}  // namespace brisvane
