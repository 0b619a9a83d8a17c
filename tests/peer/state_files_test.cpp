// Each state file both ways between the game and the platform's own serializer: what one side writes, the
// other must read as the same values.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "crossword/rules/level_progress_info.h"
#include "engine/storage/files.h"
#include "liveops/rules/activity_detail.h"
#include "peer/peer.h"
#include "peer/state_values.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/level_progress_info.h"
#include "support/temp_folder.h"

// The names that the platform's records give the values.
template <>
struct engine::EnumNames<brisvane::WordState> {
  using enum brisvane::WordState;
  static constexpr std::pair<brisvane::WordState, const char*> kNames[] = {
      {CORRECT_ANSWER, "CORRECT_ANSWER"}, {WRONG_ANSWER, "WRONG_ANSWER"}, {ILLEGAL_WORD, "ILLEGAL_WORD"}};
};

template <>
struct engine::EnumNames<brisvane::ColorState> {
  using enum brisvane::ColorState;
  static constexpr std::pair<brisvane::ColorState, const char*> kNames[] = {
      {None, "None"}, {GRAY, "GRAY"}, {BLUE, "BLUE"}, {YELLOW, "YELLOW"}, {HINT, "HINT"}};
};

template <>
struct engine::EnumNames<brisvane::CrossChallenge::BonusType> {
  using enum brisvane::CrossChallenge::BonusType;
  static constexpr std::pair<brisvane::CrossChallenge::BonusType, const char*> kNames[] = {
      {None, "None"}, {Letter, "Letter"}, {Star, "Star"}};
};

namespace brisvane {
namespace {

using engine::Peer;
using engine::StateValues;
using engine::TempFolder;

struct Written {
  std::string bytes;
  std::string values;
};

struct StateFile {
  std::string name;
  std::function<std::vector<Written>()> write;
  // The values of the record that the game reads from these bytes; throws as the game's reading does.
  std::function<std::string(std::string_view bytes)> read;
};

void PrintTo(const StateFile& file, std::ostream* out) { *out << file.name; }

template <class T>
StateFile Kind(std::string name, std::function<std::vector<T>()> samples) {
  const auto write = [samples] {
    std::vector<Written> written;
    for (const T& sample : samples()) written.push_back({Serialize(sample), StateValues::Of(sample)});
    return written;
  };
  return {std::move(name), write,
          [](std::string_view bytes) { return StateValues::Of(Deserialize<T>(bytes)); }};
}

// ---- The game's samples: long and non-ASCII texts, empty and long lists, dictionaries, enumerations,
// a shared record, and a grid with runs of empty cells both shorter and longer than 256.

// One, two, three and four bytes of UTF-8.
constexpr std::string_view kMixed = "A\u00e9\u20ac\U0001D11E";

std::string Long(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += kMixed;
  return text;
}

LevelProgressInfo Level(int order, int guesses) {
  LevelProgressInfo level;
  level.LevelOrder = order;
  level.Letters = Long(60000);
  level.Answer = "\u00c9CLAT";
  level.FrozenPlies = INT32_MIN;
  level.RewardLetters = "\u0416";
  level.useBombCount = INT32_MAX;
  level.exp = "\"Quoted\", back\\slash,\ttab\nand a key \U0001F5DD";
  level.KeepLetterOrder = guesses > 0;
  for (int n = 0; n < guesses; ++n) {
    UserAnswerState guess{n % 7 == 0 ? "" : fmt::format("W{}\u00f6", n), static_cast<WordState>(n % 3)};
    for (int place = 0; place < n % 9; ++place)
      guess.CharStateDict[place * 3] = static_cast<ColorState>(place % 5);
    level.AddUserAnswer(std::move(guess));
  }
  return level;
}

std::vector<ChallengeLevelProgressInfo> Challenges() {
  return {{365, 3, std::make_shared<LevelProgressInfo>(Level(3, 20))}, {1, 1, nullptr}};
}

std::vector<ExtraWordsProgressInfo> ExtraWords() {
  ExtraWordsProgressInfo found{.rewardedCount = 1500};
  for (int n = 0; n < 3000; ++n) found.extraWordRecords.push_back({n / 3, Long(n % 40), n % 2 == 0});
  return {found, {}};
}

std::vector<CrossChallenge::LevelProgressInfo> Crosswords() {
  using CrossChallenge::AnswerLetterInfo, CrossChallenge::BonusType;
  const std::u16string across = u"\u041f\u0415\u0420\u0415\u041a\u0420\u0401\u0421\u0422\u041e\u041a";
  const std::u16string down = u"\u00c9T\u00c9";
  const auto cell = [](char16_t letter, int x, int y, int n) {
    return std::make_shared<AnswerLetterInfo>(letter, n % 2 == 0, static_cast<BonusType>(n % 3), x, y);
  };
  CrossChallenge::LevelProgressInfo crossword{
      .Order = 73, .Letters = engine::FromUtf16(across), .NumX = 30, .NumY = 24};
  crossword.LetterInfos = {crossword.NumY, crossword.NumX};
  for (int n = 0; n < std::ssize(across); ++n)
    crossword.LetterInfos.At(11, 3 + n) = cell(across[n], 3 + n, 11, n);
  for (int n = 0; n < std::ssize(down); ++n)
    crossword.LetterInfos.At(14 + n, 29) = cell(down[n], 29, 14 + n, n);
  crossword.LetterInfos.At(23, 29) = crossword.LetterInfos.At(11, 3);
  crossword.extraWords = {"\u0414\u0410", "", crossword.Letters};
  return {crossword, {}};
}

// The slot's name picks its kind of event.
std::vector<ActivityDetail> Slot(std::string_view file) {
  ActivityDetail activity;
  activity.id = 1000 + static_cast<int>(file.size());
  activity.name = file == "battle" ? "WordDice" : file == "collection" ? "Drift Bottle" : "Big Sale \u2713";
  activity.picture = file == "collection" ? "" : fmt::format("pictures/{}.png", file);
  activity.topic = Long(500);
  activity.targetType = file == "battle" ? "win" : "collect";
  const int steps = file == "battle" ? 300 : file == "collection" ? 0 : 3;
  for (int n = 0; n < steps; ++n) {
    TargetInfo& step = activity.targets.emplace_back();
    std::tie(step.target, step.coin, step.star) = std::tuple(n * 5 + 1, n * 100, n % 3);
  }
  activity.startTime = INT32_MIN;
  activity.endTime = INT32_MAX;
  activity.clickedFinish = file.size() % 2 == 0;
  activity.donePopup = file.size() % 3 == 0;
  return {activity};
}

StateFile SlotKind(const char* file) {
  return Kind<ActivityDetail>(file, [file] { return Slot(file); });
}

const StateFile kStateFiles[] = {
    Kind<LevelProgressInfo>("lvlpgr.dat", [] { return std::vector{Level(1105, 300)}; }),
    Kind<LevelProgressInfo>("sidelvlpgr.dat", [] { return std::vector{Level(20006, 0)}; }),
    Kind<ChallengeLevelProgressInfo>("cglvlpgr.dat", Challenges),
    Kind<ExtraWordsProgressInfo>("extwordpgr.dat", ExtraWords),
    Kind<CrossChallenge::LevelProgressInfo>("crossch_npgr.dat", Crosswords),
    SlotKind("battle"),
    SlotKind("collection"),
    SlotKind("discount1"),
    SlotKind("discount2"),
    SlotKind("discount3"),
    SlotKind("guess"),
};

// ---- Both ways.

// The first line that differs, since a whole file's values are too long to show.
testing::AssertionResult SameValues(const std::string& read, const std::string& written) {
  constexpr size_t kShown = 300;
  std::istringstream readLines(read), writtenLines(written);
  std::string readLine, writtenLine;
  for (int number = 1;; ++number) {
    const bool hasRead = !!std::getline(readLines, readLine);
    const bool hasWritten = !!std::getline(writtenLines, writtenLine);
    if (!hasRead && !hasWritten) return testing::AssertionSuccess();
    if (hasRead != hasWritten || readLine != writtenLine) {
      return testing::AssertionFailure()
             << "line " << number << " was written as\n  " << writtenLine.substr(0, kShown)
             << "\nbut read as\n  " << readLine.substr(0, kShown);
    }
  }
}

class StateFileTest : public testing::TestWithParam<StateFile> {
 protected:
  void SetUp() override {
    if (!peer) GTEST_SKIP() << "The build found no mcs or mono for the platform's serializer";
  }

  const std::optional<Peer> peer = Peer::Find();
  const TempFolder folder;
};

TEST_P(StateFileTest, ThePlatformReadsWhatTheGameWrites) {
  const std::vector<Written> samples = GetParam().write();
  for (size_t n = 0; n < samples.size(); ++n) {
    SCOPED_TRACE(fmt::format("sample {}", n));
    const std::string path = fmt::format("{}/{}-{}", folder.Path(), n, GetParam().name);
    engine::Files::Save(path, samples[n].bytes);
    const Peer::Answer answer = peer->Run({"read", path});
    ASSERT_EQ(answer.status, 0) << answer.error;
    EXPECT_TRUE(SameValues(answer.out, samples[n].values));
  }
}

TEST_P(StateFileTest, TheGameReadsWhatThePlatformWrites) {
  const Peer::Answer answer = peer->Run({"write", GetParam().name, folder.Path()});
  ASSERT_EQ(answer.status, 0) << answer.error;
  int n = 0;
  for (;; ++n) {
    SCOPED_TRACE(fmt::format("sample {}", n));
    const std::string path = fmt::format("{}/{}/{}", folder.Path(), n, GetParam().name);
    const auto bytes = engine::Files::Read(path);
    if (!bytes) break;
    try {
      EXPECT_TRUE(SameValues(GetParam().read(*bytes), engine::Files::Read(path + ".values").value()));
    } catch (const std::runtime_error& error) {
      ADD_FAILURE() << error.what();
    }
  }
  EXPECT_GT(n, 0) << "The peer wrote no sample";
}

std::string TestName(const testing::TestParamInfo<StateFile>& info) {
  std::string name = info.param.name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, StateFileTest, testing::ValuesIn(kStateFiles), TestName);

TEST(StateFileKinds, ThePlatformAndTheGameKeepTheSameFiles) {
  const auto peer = Peer::Find();
  if (!peer) GTEST_SKIP() << "The build found no mcs or mono for the platform's serializer";
  const Peer::Answer answer = peer->Run({"files"});
  ASSERT_EQ(answer.status, 0) << answer.error;
  std::vector<std::string> names;
  for (const StateFile& file : kStateFiles) names.push_back(file.name);
  std::ranges::sort(names);
  EXPECT_EQ(answer.out, fmt::format("{}\n", fmt::join(names, "\n")));
}

}  // namespace
}  // namespace brisvane
