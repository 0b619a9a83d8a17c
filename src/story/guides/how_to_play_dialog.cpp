/*
 * Shows the rules as a strip of pages that arrows or swipes move sideways. HowToPlayPageTurning
 * owns the page number, slides the strip and lights the dots, then sends the page through the
 * event dispatcher. HowToPlayDialog listens for that event and plays the clip of the new page on
 * the strip's animator. The turner counts pages from 1 and the dialog from 0, so the number is
 * lowered by one as it is sent.
 */
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"
#include "story/tiles/explosions.h"

namespace brisvane {
namespace {

constexpr float kPageWidth = 842;
constexpr float kTurnTime = 0.5f;
// In canvas units.
constexpr float kShortestSwipe = 200;
constexpr const char* kPageClips[] = {"One", "Two", "Three"};
// An arrow that cannot turn further still takes taps, but looks spent.
constexpr float kSpentArrowAlpha = 0.4f;

// Moves the strip of pages, and tells the dialog which page shows.
class HowToPlayPageTurning final : public Component, public PointerListener {
  enum class MoveDirection { None, Left, Right };

  // The buttons are named after the way the strip moves.
  void Created() override {
    // LightDot runs at the end and uses the dots and both arrows, so all three are looked up
    // before it.
    Node& dialog = *GetNode().Parent();
    lightDots = dialog.Find("Dots")->Children();
    nextButton = dialog.Find("NextButton");
    previousButton = dialog.Find("PreviousButton");
    nextButton->Get<Button>()->clicked.Add(this, &HowToPlayPageTurning::OnLeftButtonClicked);
    previousButton->Get<Button>()->clicked.Add(this, &HowToPlayPageTurning::OnRightButtonClicked);
    LightDot();
  }

  void OnLeftButtonClicked() { MoveToNext(MoveDirection::Left); }
  void OnRightButtonClicked() { MoveToNext(MoveDirection::Right); }

  void PointerUp(const Pointer& pointer) override {
    // Only the sideways part of the drag counts, turned from world units into those of the
    // threshold. A drag of exactly 200 is still too short.
    const float swipe = (pointer.position.x - pointer.pressPosition.x) * kUnitsPerWorldUnit;
    MoveToNext(std::abs(swipe) <= kShortestSwipe ? MoveDirection::None
               : swipe > 0                       ? MoveDirection::Right
                                                 : MoveDirection::Left);
  }

  // None is a step of 0, which slides the strip back to the page it was on. At either end the
  // clamp does the same.
  void MoveToNext(MoveDirection direction) {
    const int step = (direction == MoveDirection::Left) - (direction == MoveDirection::Right);
    CurIndex = std::clamp(CurIndex + step, 1, static_cast<int>(lightDots.size()));
    turn.Kill();
    // The strip rests half a page further left for page one: page 1 is at -421, page 2 at -1263.
    turn = LocalMoveXTo(Find("Strip"), (static_cast<float>(CurIndex) - 0.5f) * -kPageWidth, kTurnTime)
               .Play(this);
    LightDot();
    Reg::EventDispatcher.DispatchEvent(AppEventType::WhichHowToPlayAnimToPlay, CurIndex - 1);
  }

  void LightDot() {
    for (Node* dot : lightDots) dot->Find("Light")->SetActive(dot == lightDots[CurIndex - 1]);
    previousButton->SetAlpha(CurIndex > 1 ? 1 : kSpentArrowAlpha);
    nextButton->SetAlpha(CurIndex < std::ssize(lightDots) ? 1 : kSpentArrowAlpha);
  }

  std::vector<Node*> lightDots;
  Handle<Node> nextButton;
  Handle<Node> previousButton;
  int CurIndex = 1;
  Tween turn;
};

// The rules, on three pages that each act one out. The acting is in Guide/HowToPlayClips.
class HowToPlayDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::HowToPlayDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    Reg::EventDispatcher.AddEventListener(AppEventType::WhichHowToPlayAnimToPlay,
                                          HANDLER(WhichHowToPlayAnimToPlay));
    OnClick("CloseButton", &HowToPlayDialog::Close);
    Find<Animator>("Strip")->On("Explode", this,
                                [this](int) { Find<BombExplosion>("Explosion")->PlayExplosionParticle(); });
  }

  void DoOpenAction() override {
    // The first page has to be started here, since index already is 0 and an event for page 0
    // would change nothing.
    PlayPage();
    DialogBase::DoOpenAction();
  }

  void WhichHowToPlayAnimToPlay(const AppEventOf<int>& event) {
    // An event also comes when the page stays the same, after a short swipe or a tap at the end,
    // and must not restart the clip.
    if (std::exchange(index, event.Data) != event.Data) PlayPage();
  }

  void PlayPage() {
    Find<Animator>("Strip")->Play(kPageClips[std::clamp<int>(index, 0, std::ssize(kPageClips) - 1)]);
  }

  int index = 0;
};

REGISTER_COMPONENT(HowToPlayPageTurning);
REGISTER_COMPONENT(HowToPlayDialog);

}  // namespace
}  // namespace brisvane
