#include "engine/animation/animator.h"
#include "home/drama/cut_scene_contexts.h"
#include "home/rules/next_animation_manager.h"

namespace brisvane {
namespace {

constexpr float kFadeInTime = 0.15f;

// Beside the animator: leaves for the level-clear page when the clip says so.
class ShowLevelClear final : public Component {
 public:
  void Init(int level, DialogBase& dialog) {
    currentLevel = level;
    nextAnimationDialog = dialog;
  }

  void ShowLevelClearDialog() {
    nextAnimationDialog->Close();
    OpenLevelClearPage(currentLevel, nullptr);
  }

 private:
  void Created() override {
    Find<Animator>("")->On("ShowLevelClearDialog", this, [this](int) { ShowLevelClearDialog(); });
  }

  int currentLevel = 0;
  Handle<DialogBase> nextAnimationDialog;
};

// An animated postcard of what goes on elsewhere.
class NextAnimationDialog final : public DialogBaseOf<NextAnimationDialogContext> {
  DialogType GetDialogType() const override { return DialogType::NextAnimationDialog; }
  bool Closable() const override { return false; }
  void OnEscapeClose() override {}

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    currentLevel = Context().CurrentLevel;
    nextVo = NextAnimationManager::GetNextAnimationVo(currentLevel);
    myAnimator = Find<Animator>("Set");
    if (nextVo) {
      const std::string name = fmt::format("Level_{}", nextVo->Level);
      Find<Image>("Backdrop")->SetPicture(NextAnimationManager::GetTextWithName(name));
      myAnimator->SetController("NextAnim/" + name);
      myAnimator->Play(name);
    }
    Find<ShowLevelClear>("Set")->Init(currentLevel, *this);
    OnClick("NextButton", &NextAnimationDialog::OnNextClicked);
  }

  void DoOpenAction() override {
    GetNode().SetAlpha(0);
    // Not in Initialize: only a dialog that is on the stack can make way for the page.
    if (!nextVo) return LeaveForThePage();
    tweener = FadeTo(this, 1, kFadeInTime).Unscaled().Play(this);
  }

  void OnNextClicked() { LeaveForThePage(); }

  void LeaveForThePage() {
    // Or the clip's end could open the page a second time while the dialog fades.
    myAnimator->SetEnabled(false);
    OpenLevelClearPage(currentLevel, Context().From);
    Close();
  }

  Handle<Animator> myAnimator;
  int currentLevel = 0;
  const NextAnimationVO* nextVo = nullptr;
};

REGISTER_COMPONENT(ShowLevelClear);
REGISTER_COMPONENT(NextAnimationDialog);

}  // namespace
}  // namespace brisvane
