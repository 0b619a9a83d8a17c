/*
 * Checks that choosing a picture for a die's BoardLetterBox turns its Face back to kWhite, even
 * when it was grey and nearly transparent before.
 */
#include "battle/board/board_letter_box.h"
#include "support/frame_test.h"

namespace brisvane {
namespace {

using BattleBoard = FrameTest;

TEST_F(BattleBoard, AChosenDieShowsItsFaceOpaqueAndWhite) {
  const Handle<Node> die = Build(R"({"use": "Battle/Die"})");
  Image& face = *die->Find<Image>("Face");
  face.SetColor(Color{0.5f, 0.5f, 0.5f, 0.2f});
  die->Get<BoardLetterBox>()->ChooseLetterBox("Battle/Art/die");
  EXPECT_EQ(face.GetColor(), kWhite);
}

}  // namespace
}  // namespace brisvane
