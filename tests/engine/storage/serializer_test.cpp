/*
 * Reads and writes .NET binary record streams and checks that values, shapes and shared references
 * survive, and that broken or greedy streams end in Unreadable. One group of tests runs on sample
 * files, each paired with a JSON file of its expected values. The others build streams by hand
 * with ByteWriter, or change a parsed graph and write it again, to reach cases the samples lack.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/storage/bytes.h"
#include "engine/storage/nrbf/record_type.h"
#include "engine/storage/sample_records.h"
#include "support/fixtures.h"
#include "support/save_samples.h"

namespace engine::samples {
namespace {

using nrbf::RecordType;
using nrbf::Unreadable;

// The empty record passed first only carries its type, which the callers' lambdas pick up as T to
// choose the layout.
void ForEachSample(const auto& check) {
  check(Level(), "saves/lvlpgr.dat");
  check(Challenge(), "saves/cglvlpgr.dat");
  check(ExtraWords(), "saves/extwordpgr.dat");
  check(Crossword(), "saves/crossch_npgr.dat");
  check(Activity(), "saves/battle");
}

// A stream of our own making, whose root has the id 1.
std::string Stream(const std::function<void(ByteWriter&)>& records) {
  ByteWriter out;
  out.Write(RecordType::SerializedStreamHeader);
  for (const int32_t number : {1, -1, 1, 0}) out.Write(number);
  records(out);
  out.Write(RecordType::MessageEnd);
  return out.Bytes();
}

// The list turns each number into four bytes. A field of one byte, such as a short run's count,
// has to be written separately.
void WriteRecord(ByteWriter& out, RecordType type, std::initializer_list<int32_t> numbers) {
  out.Write(type);
  for (const int32_t number : numbers) out.Write(number);
}

// The values are compared after one reading and again after writing and reading back. The written
// file is compared with the sample by shape and not byte by byte.
TEST(SerializerTest, ReadsTheSamplesAndWritesThemInTheSameShapes) {
  ForEachSample([]<class T>(T, const std::string& file) {
    SCOPED_TRACE(file);
    const std::string sample = ReadFixture(file);
    // Parsed and dumped again, so that the spacing of the fixture does not matter in the
    // comparison.
    const std::string values = Json::Parse(ReadFixture(file + ".json"))->Dump();
    EXPECT_EQ(RecordJson(Deserialize<T>(sample)).Dump(), values);
    const std::string written = Serialize(Deserialize<T>(sample));
    EXPECT_EQ(RecordJson(Deserialize<T>(written)).Dump(), values);
    EXPECT_EQ(Shapes(written), Shapes(sample));
  });
}

TEST(SerializerTest, IgnoresTheLibraryButNotTheClass) {
  std::string sample = ReadFixture("saves/lvlpgr.dat");
  // The new name has eight letters like the old one, so the lengths stored before the strings stay
  // right.
  for (size_t at = 0; (at = sample.find("Brisvane")) != sample.npos;) sample.replace(at, 8, "Anywhere");
  EXPECT_EQ(Deserialize<Level>(sample).guesses.at(1).word, "SEAM");
  EXPECT_THROW(Deserialize<Challenge>(sample), Unreadable);
}

TEST(SerializerTest, KeepsEveryKindOfMember) {
  // Each value would show a loss: 2^40 does not fit in 32 bits, 0.1f has no short exact decimal
  // form, and 1e300 is beyond a float.
  Oddments record{.letter = u'€', .big = -(1LL << 40), .single = 0.1f, .real = 1e300, .numbers = {3, -1}};
  // The text at 300 has 300 nulls before it, more than a count of one byte can hold, and 3 after
  // it. Its 202 bytes also need a length prefix of more than one byte, which starts at 128.
  record.gaps.resize(304);
  record.gaps[300] = std::string(200, 'x') + "é";
  // Unequal lengths and a cell off the diagonal would reveal swapped rows and columns.
  record.table = {2, 3};
  record.table.At(1, 0) = 9;
  record.lists = {{"none", {}}, {"two", {1, 2}}};
  EXPECT_EQ(Deserialize<Oddments>(Serialize(record)), record);
}

TEST(SerializerTest, SharedRecordsStaySharedAndCyclesAreRefused) {
  const auto child = std::make_shared<Oddments>();
  const auto read = Deserialize<Oddments>(Serialize(Oddments{.children = {child, nullptr, child}}));
  // The first child must be the very same object as the last, and the null between them must stay
  // null.
  EXPECT_THAT(read.children, testing::ElementsAre(testing::NotNull(), nullptr, read.children.back()));

  nrbf::Graph graph = nrbf::ReadGraph(Serialize(read));
  for (auto& [id, object] : graph.objects) {
    auto* array = std::get_if<nrbf::Array>(&object);
    // The array with three entries holds the children. Pointing its middle one at the root makes
    // the record its own child, which Serialize would not write.
    if (array && array->values.size() == read.children.size()) array->values[1] = graph.root;
  }
  EXPECT_THROW(Deserialize<Oddments>(nrbf::WriteGraph(graph)), Unreadable);

  child->children = {child};
  EXPECT_THROW(Serialize(*child), std::runtime_error);
  // The child owns itself through this list; without clearing it, its memory would never be
  // released.
  child->children.clear();
}

// The platform writes a null for each empty cell of a grid; earlier builds of the game wrote runs.
TEST(SerializerTest, ReadsTheEmptyCellsOfAGridOneByOneOrInRuns) {
  // Two dimensions of 2 and 3 make six cells: five empty ones in the form under test, then a
  // string with the id 2. If a form were counted wrongly, the string would land in another cell or
  // not fit.
  const auto grid = [](const std::function<void(ByteWriter&)>& fiveNulls) {
    return nrbf::ReadGraph(Stream([&](ByteWriter& out) {
      WriteRecord(out, RecordType::BinaryArray, {1});
      out.Write(nrbf::ArrayShape::Rectangular);
      for (const int32_t number : {2, 2, 3}) out.Write(number);
      out.Write(nrbf::BinaryType::String);
      fiveNulls(out);
      WriteRecord(out, RecordType::BinaryObjectString, {2});
      out.WriteText("last");
    }));
  };
  // Five single nulls, a run of five with a count of one byte, and one null followed by a run of
  // four with a count of four bytes. All must read as the same grid.
  const std::function<void(ByteWriter&)> forms[] = {
      [](ByteWriter& out) {
        for (int cell = 0; cell < 5; ++cell) out.Write(RecordType::ObjectNull);
      },
      [](ByteWriter& out) {
        out.Write(RecordType::ObjectNullMultiple256);
        out.Write(uint8_t{5});
      },
      [](ByteWriter& out) {
        out.Write(RecordType::ObjectNull);
        WriteRecord(out, RecordType::ObjectNullMultiple, {4});
      },
  };
  // A default value stands for null; the last cell refers to the string by its id.
  std::vector<nrbf::Value> cells(5);
  cells.push_back(nrbf::ObjectId{2});
  for (const auto& form : forms) {
    const nrbf::Graph read = grid(form);
    const auto& array = std::get<nrbf::Array>(read.objects.at(read.root));
    EXPECT_EQ(array.lengths, std::vector({2, 3}));
    EXPECT_EQ(array.values, cells);
  }
}

TEST(SerializerTest, RefusesStreamsThatAskForTooMuch) {
  // A run of nulls takes a few bytes however long it claims to be, so the stream's size says
  // nothing about the memory it asks for.
  const auto nullArrays = [](int count, int32_t length) {
    return Stream([=](ByteWriter& out) {
      for (int id = 1; id <= count; ++id) {
        WriteRecord(out, RecordType::ArraySingleObject, {id, length});
        WriteRecord(out, RecordType::ObjectNullMultiple, {length});
      }
    });
  };
  EXPECT_NO_THROW(nrbf::ReadGraph(nullArrays(2, 1000)));
  EXPECT_THROW(nrbf::ReadGraph(nullArrays(1, INT32_MAX)), Unreadable);
  EXPECT_THROW(nrbf::ReadGraph(nullArrays(1, -1)), Unreadable);
  // 10000 arrays of 500000 make five billion values, from a stream of about 140 kilobytes.
  EXPECT_THROW(nrbf::ReadGraph(nullArrays(10000, 500000)), Unreadable);

  // Each array's single entry is the next array, 100000 levels deep; a reader that called itself
  // for every level could run out of stack.
  const std::string nested = Stream([](ByteWriter& out) {
    for (int id = 1; id <= 100000; ++id) WriteRecord(out, RecordType::ArraySingleObject, {id, 1});
  });
  EXPECT_THROW(nrbf::ReadGraph(nested), Unreadable);

  // Small on disk, but each of the many guesses would get its own copy of the long word.
  nrbf::Packer out;
  // Packed once and listed 100000 times: 100000 letters × 100000 copies would be ten billion
  // bytes.
  const nrbf::Value guess = nrbf::Codec<Guess>::Pack(out, {.word = std::string(100000, 'A')});
  const nrbf::Type type = nrbf::Codec<Guess>::GetType();
  const nrbf::Value root =
      out.AddInstance({nrbf::Codec<Level>::GetType(), {{"UserAnswerStates", nrbf::ListType(type)}}},
                      {out.AddList(type, std::vector(100000, guess))});
  EXPECT_THROW(Deserialize<Level>(out.Finish(root)), Unreadable);
}

TEST(SerializerTest, CutOrScrambledSamplesAreReadOrUnreadable) {
  constexpr int kScrambles = 2000;
  // The fixed seed gives the same scrambles on every run, so a failure can be repeated.
  std::mt19937 random(1);
  ForEachSample([&random]<class T>(T, const std::string& file) {
    const std::string sample = ReadFixture(file);
    // No shortened sample may pass, not even one that lacks just its last byte.
    for (size_t length = 0; length < sample.size(); ++length) {
      ASSERT_THROW(Deserialize<T>(sample.substr(0, length)), Unreadable) << file << " cut at " << length;
    }
    int refused = 0;
    for (int round = 0; round < kScrambles; ++round) {
      // Each round starts from the whole sample and changes one to three bytes. Odd rounds use any
      // byte value, even ones only values below 24.
      std::string bytes = sample;
      // Small values are record types and ids, and so reach further than noise does.
      for (int hit = 0; hit <= round % 3; ++hit)
        bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 256 : 24));
      try {
        // A scrambled sample may still be readable, so success is accepted too. An exception of
        // any other kind escapes and fails the test.
        Deserialize<T>(bytes);
      } catch (const Unreadable&) {
        ++refused;
      }
    }
    // Guards against scrambles that never do any harm, which would make the loop prove nothing.
    EXPECT_GT(refused, 0);
  });
}

}  // namespace
}  // namespace engine::samples
