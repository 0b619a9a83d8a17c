// Files that another serializer wrote from the game's record layouts, each beside its values as JSON: the
// game's own records read each as those values.
#include <gmock/gmock.h>

#include "crossword/rules/level_progress_info.h"
#include "liveops/rules/activity_detail.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/level_progress_info.h"
#include "support/fixtures.h"
#include "support/save_samples.h"

namespace brisvane {
namespace {

using engine::Json;

// The game keeps no null text: it reads one as empty.
Json WithNullTextsEmpty(const Json& values, const Json& read) {
  if (values.IsNull() && read.IsString()) return "";
  Json kept = values;
  for (size_t index = 0; index < values.Items().size(); ++index)
    kept.EditAt(index) = WithNullTextsEmpty(values.At(index), read.At(index));
  for (const auto& [name, value] : values.Members()) kept.Set(name, WithNullTextsEmpty(value, read[name]));
  return kept;
}

template <class T>
void ExpectTheSame(const std::string& file) {
  SCOPED_TRACE(file);
  const std::string sample = engine::ReadFixture(file);
  const T record = Deserialize<T>(sample);
  const Json read = engine::RecordJson(record);
  const Json values = Json::Parse(engine::ReadFixture(file + ".json")).value();
  EXPECT_EQ(read.Dump(1), WithNullTextsEmpty(values, read).Dump(1));
  EXPECT_EQ(engine::Shapes(Serialize(record)), engine::Shapes(sample));
}

TEST(EarlierSaves, TheGameReadsEachAsItsValuesAndWritesItInTheSameShapes) {
  ExpectTheSame<LevelProgressInfo>("saves/lvlpgr.dat");
  ExpectTheSame<ChallengeLevelProgressInfo>("saves/cglvlpgr.dat");
  ExpectTheSame<ExtraWordsProgressInfo>("saves/extwordpgr.dat");
  ExpectTheSame<CrossChallenge::LevelProgressInfo>("saves/crossch_npgr.dat");
  ExpectTheSame<ActivityDetail>("saves/battle");
}

}  // namespace
}  // namespace brisvane
