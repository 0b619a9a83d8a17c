#include "frame/audio/sound_helper.h"
#include "frame/scenes/transition_base.h"

namespace brisvane {
namespace {

constexpr float kEdgeOn = 90;
constexpr float kTurnTime = 0.4f;
constexpr float kStagger = 0.02f;
// Counted from the end of the stagger: both end while the last strips are still turning.
constexpr float kCoveredAfter = 0.3f;
constexpr float kGoneAfter = 0.25f;

// Slanted strips that turn shut and open again, like a blind.
class BlindTransition final : public TransitionBase {
 public:
  TransitionType GetTransitionType() const override { return TransitionType::Blind; }

  void Initialize() override {
    const Handle<Node> container = Find("Container");
    // The window may change shape while covered, so the strips span any screen.
    const float diagonal = glm::length(Screen::LargestCanvasSize());
    const float count = std::ceil(diagonal / cellSize);
    for (float i = 0; i < count; ++i) {
      const Handle<Node> strip = cellList.emplace_back(Instantiate(cellTemplate, container));
      strip->SetSize({cellSize, diagonal});
      strip->SetPosition({(i + 0.5f - count / 2) * cellSize, 0});
    }
    container->SetRotation(rotation);
  }

  void OnEnter() override {
    SetActive(true);
    SoundHelper::PlaySound(SoundConstants::TRANSITION_IN);
    TurnStrips(cellList, kEdgeOn, 0, kCoveredAfter, [this] { OnEnterComplete(); });
  }

  void OnExit() override {
    SoundHelper::PlaySound(SoundConstants::TRANSITION_OUT);
    TurnStrips({cellList.rbegin(), cellList.rend()}, 0, kEdgeOn, kGoneAfter, [this] {
      SetActive(false);
      OnExitComplete();
    });
  }

 private:
  void Configure(const Json& settings) override {
    cellSize = settings["cellSize"].AsFloat(cellSize);
    rotation = settings["rotation"].AsFloat();
    cellTemplate = settings["cellTemplate"].AsString();
  }

  void TurnStrips(const std::vector<Handle<Node>>& strips, float from, float to, float doneAfter,
                  Action done) {
    KillTween();
    tweener = Sequence();
    float start = 0;
    for (const Handle<Node>& strip : strips) {
      strip->SetTurn({0, from});
      tweener.Insert(start, TurnTo(strip, {0, to}, kTurnTime));
      start += kStagger;
    }
    tweener.InsertCall(start + doneAfter, std::move(done)).Play(this);
  }

  float cellSize = 200;
  float rotation = 0;
  std::string cellTemplate;
  std::vector<Handle<Node>> cellList;
};

REGISTER_COMPONENT(BlindTransition);

}  // namespace
}  // namespace brisvane
