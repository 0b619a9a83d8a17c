/*
 * Checks how many particles are alive after given times, and where they are drawn. Counts follow
 * from rate, burst and life. Positions are taken from the painted draw list, so they cover the
 * whole way from the simulation to the canvas.
 */
#include "engine/scene/stage_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticlesTest = EngineTest;

// The middle of all that is drawn, in canvas units.
Vec2 DrawnCenter() {
  DrawList list;
  StageView().Paint(list);
  Vec2 sum(0);
  for (const DrawList::Vertex& vertex : list.vertices) sum += vertex.position;
  // Needs at least one vertex, since an empty list would divide zero by zero.
  return Screen::CanvasToPixel().Inverse().Apply(sum / static_cast<float>(list.vertices.size()));
}

TEST_F(ParticlesTest, ABurstComesOncePerShowingAndDiesOut) {
  const auto sparks =
      Build(R"({"active": false, "Particles": {"burst": 12, "life": [0.5, 1]}})")->Get<Particles>();
  for (int showing = 0; showing < 2; ++showing) {
    sparks->SetActive(true);
    // Showing the node has already started the burst, and this further call must not double it.
    sparks->Play();
    Wait(0.4);
    // At 0.4 seconds even the shortest life of 0.5 is not over; at 1.1 the longest, 1, is.
    EXPECT_EQ(sparks->Count(), 12);
    Wait(0.7);
    EXPECT_FALSE(sparks->IsPlaying());
    sparks->SetActive(false);
  }
}

TEST_F(ParticlesTest, AStreamRunsUntilStoppedOrForItsDuration) {
  const auto endless = Build(R"({"Particles": {"rate": 20, "life": 9}})")->Get<Particles>();
  const auto brief = Build(R"({"Particles": {"rate": 20, "life": 9, "duration": 1}})")->Get<Particles>();
  Wait(2);
  endless->Stop();
  Wait(1);
  // Nothing dies within these 3 seconds, as each life lasts 9. The stopped stream made 2 * 20 = 40
  // and the brief one 1 * 20 = 20.
  EXPECT_NEAR(endless->Count(), 40, 1);
  EXPECT_NEAR(brief->Count(), 20, 1);
}

TEST_F(ParticlesTest, OnlyLocalParticlesFollowTheirNode) {
  for (const auto& [space, x] : {std::pair("local", 400.f), std::pair("world", 100.f)}) {
    const auto node = Build(std::string(R"({"Particles": {"burst": 1, "life": 2, "speed": 100, "angle": 0,
        "gravity": 200, "space": ")") +
                            space + "\"}}");
    // Lets the burst come out at x = 0 before the node moves.
    Frames();
    node->SetX(300);
    Wait(1);
    // After a second, speed 100 gives x = 100 and gravity gives y = -200 / 2 = -100. Local
    // particles also take on the node's 300, which makes 400.
    EXPECT_LT(glm::distance(DrawnCenter(), Vec2(x, -100)), 3) << space;
    node->Destroy();
  }
}

}  // namespace
}  // namespace engine
