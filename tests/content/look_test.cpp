/*
 * Builds the art templates from their files and in their colours and faces, then reads the
 * finished pictures pixel by pixel. The building tests lean on the fixture to notice logged
 * errors, while the last test judges the bitmaps itself.
 */
#include "engine/graphics/bitmap.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LookTest = EngineTest;

// A missing picture, style, colour or parameter is logged, and that fails the test.
TEST_F(LookTest, EveryPiecePuppetAndChapterPictureBuilds) {
  for (const char* folder : {"Pieces", "Puppets", "Chapters"}) {
    const auto paths = Content::List(folder, ".json");
    // Without this an empty or misnamed folder would pass, as the loop would have nothing to
    // build.
    EXPECT_FALSE(paths.empty()) << folder;
    for (const std::string& path : paths) EXPECT_TRUE(Instantiate(path)) << path;
  }
}

TEST_F(LookTest, EveryButtonColourHasItsPictureAndOutline) {
  for (const char* piece : {"Pieces/Button", "Pieces/RoundButton", "Pieces/LetterTile"}) {
    for (const char* color : {"green", "blue", "amber", "red", "stone", "grey"}) {
      EXPECT_TRUE(Instantiate(piece, Stage::Root(), Json::Object({{"color", color}})));
    }
  }
}

TEST_F(LookTest, EveryPersonHasEveryFace) {
  for (const std::string who : {"Otis", "Captain", "Guard", "Warden", "Cook", "Nell"}) {
    for (const char* face : {"calm", "talk", "happy", "worried", "shocked", "sly", "strain", "asleep"}) {
      EXPECT_TRUE(Instantiate("Puppets/" + who, Stage::Root(), Json::Object({{"face", face}})));
    }
  }
}

// A drawing that lost its shapes bakes to a clear or single-coloured plate.
TEST_F(LookTest, EveryPictureShowsADrawing) {
  const Json pictures = Content::Tree("pictures");
  for (const auto& [path, size] : pictures.Members()) {
    const auto bitmap = Bitmap::Read(Content::FilePath(path + ".png"));
    // The first pixel is read next, so an unreadable picture must stop the test here.
    ASSERT_TRUE(bitmap) << path;
    const Rgba first = bitmap->pixels.front();
    const bool seen = std::ranges::any_of(bitmap->pixels, [](const Rgba& pixel) { return pixel.a > 0; });
    // Only an opaque picture of a single colour is a plate; one pixel that differs is enough to
    // clear it.
    const bool plate = first.a == 255 &&
                       std::ranges::all_of(bitmap->pixels, [&](const Rgba& pixel) { return pixel == first; });
    EXPECT_TRUE(seen && !plate) << path;
  }
}

}  // namespace
}  // namespace engine
