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
constexpr float kEnded = std::numeric_limits<float>::infinity();
// Smaller changes of size, such as rounding, leave the strips as they are.
constexpr float kResizeTolerance = 0.5f;

// Slanted strips that turn shut and open again, like a blind.
class BlindTransition final : public TransitionBase {
 public:
  TransitionType GetTransitionType() const override { return TransitionType::Blind; }

  void Initialize() override {
    container = Find("Container");
    container->SetRotation(rotation);
    BuildStrips();
  }

  void OnEnter() override {
    SetActive(true);
    SoundHelper::PlaySound(SoundConstants::TRANSITION_IN);
    Turn({kEdgeOn, 0, false}, kCoveredAfter, [this] { OnEnterComplete(); });
  }

  void OnExit() override {
    SoundHelper::PlaySound(SoundConstants::TRANSITION_OUT);
    Turn({0, kEdgeOn, true}, kGoneAfter, [this] {
      SetActive(false);
      OnExitComplete();
    });
  }

 private:
  // Strip k of a walk starts to turn at k times the stagger.
  struct Walk {
    float from = 0;
    float to = 0;
    bool lastFirst = false;
  };

  void Configure(const Json& settings) override {
    cellSize = settings["cellSize"].AsFloat(cellSize);
    rotation = settings["rotation"].AsFloat();
    cellTemplate = settings["cellTemplate"].AsString();
  }

  // The window may change shape while the screen is covered: the strips then span the new one.
  void Arrange() override {
    if (container &&
        glm::any(glm::greaterThan(glm::abs(container->Size() - builtFor), Vec2(kResizeTolerance)))) {
      BuildStrips();
    }
  }

  void BuildStrips() {
    for (const Handle<Node>& strip : cellList) {
      strip->SetActive(false);
      strip->Destroy();
    }
    cellList.clear();
    builtFor = container->Size();
    const float diagonal = glm::length(builtFor);
    const float count = std::ceil(diagonal / cellSize);
    for (float i = 0; i < count; ++i) {
      const Handle<Node> strip = cellList.emplace_back(Instantiate(cellTemplate, container));
      strip->SetSize({cellSize, diagonal});
      strip->SetPosition({(i + 0.5f - count / 2) * cellSize, 0});
    }
    PoseStrips();
  }

  // One clock drives every strip, so that strips built anew mid-walk fall into step.
  void Turn(Walk next, float doneAfter, Action done) {
    KillTween();
    walk = next;
    PoseAt(0);
    const float count = static_cast<float>(cellList.size());
    const float lastEnds = (count - 1) * kStagger + kTurnTime;
    tweener = Sequence()
                  .Insert(0, NumberTo(0, lastEnds, lastEnds, [this](float seconds) { PoseAt(seconds); })
                                 .With(Ease::Linear)
                                 // Strips added since the walk began end with it.
                                 .OnComplete([this] { PoseAt(kEnded); }))
                  .InsertCall(count * kStagger + doneAfter, std::move(done))
                  .Play(this);
  }

  void PoseAt(float seconds) {
    elapsed = seconds;
    PoseStrips();
  }

  void PoseStrips() {
    const size_t count = cellList.size();
    for (size_t k = 0; k < count; ++k) {
      const float start = static_cast<float>(k) * kStagger;
      const float fraction = std::clamp((elapsed - start) / kTurnTime, 0.f, 1.f);
      const float angle = std::lerp(walk.from, walk.to, Eased(Ease::OutQuad, fraction));
      cellList[walk.lastFirst ? count - 1 - k : k]->SetTurn({0, angle});
    }
  }

  float cellSize = 200;
  float rotation = 0;
  std::string cellTemplate;
  Handle<Node> container;
  std::vector<Handle<Node>> cellList;
  Vec2 builtFor{0, 0};
  Walk walk;
  float elapsed = 0;
};

REGISTER_COMPONENT(BlindTransition);

}  // namespace
}  // namespace brisvane
