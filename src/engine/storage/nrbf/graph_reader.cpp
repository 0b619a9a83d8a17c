/*
 * Turns a stream of bytes into a Graph in one pass from front to back. Read takes the header and
 * then the top-level records; ReadObject files each object under its id, and ReadBody chooses how
 * to read it by its record type. Instances and arrays fill their cells through ReadValues, which
 * calls ReadObject again for an object written in place. They share the read position, the layouts
 * described so far and a budget for what the stream may ask for. References are kept as ids and
 * not followed.
 */
#include "engine/core/utf8.h"
#include "engine/storage/bytes.h"
#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

constexpr int kMaxRank = 32;

class GraphReader {
 public:
  explicit GraphReader(std::string_view bytes) : in(bytes) {}

  // Moves the graph out at the end, so a reader serves for one call. Bytes after MessageEnd are
  // not looked at.
  Graph Read() {
    ReadHeader();
    for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord())
      ReadObject(type, 0);
    return std::move(graph);
  }

 private:
  void ReadHeader() {
    if (in.Read<RecordType>() != RecordType::SerializedStreamHeader) throw Unreadable("no stream header");
    graph.root = in.Read<ObjectId>();
    // The id of a header object, read just to reach the version behind it.
    in.Read<ObjectId>();
    if (in.Read<int32_t>() != kMajorVersion || in.Read<int32_t>() != kMinorVersion) {
      throw Unreadable("an unknown version");
    }
  }

  // Library records may stand before any other, and mean nothing to us.
  RecordType NextRecord() {
    auto type = in.Read<RecordType>();
    for (; type == RecordType::BinaryLibrary; type = in.Read<RecordType>()) {
      in.Read<int32_t>();
      in.ReadText();
    }
    return type;
  }

  // Everything that a stream asks memory for is paid for first.
  size_t Afford(int64_t count) {
    // With kMaxValues at 1,048,576, an array of 1,000,000 cells pays 1 as an object and 1,000,000
    // for its cells, which leaves 48,575 for the rest of the stream. Nothing is paid back. A
    // negative count must be refused before the cast, which would make it huge.
    if (count < 0 || count > budget) throw Unreadable("a length is out of bounds");
    budget -= count;
    return static_cast<size_t>(count);
  }

  // Top-level records have depth 0, and 64 is the last depth accepted. The body is read before the
  // object is filed, so objects nested in it are filed ahead of it.
  ObjectId ReadObject(RecordType type, int depth) {
    if (depth > kMaxDepth) throw Unreadable("objects are nested too deeply");
    Afford(1);
    const auto id = in.Read<ObjectId>();
    if (!graph.objects.emplace(id, ReadBody(type, id, depth + 1)).second)
      throw Unreadable("an id is used twice");
    return id;
  }

  Object ReadBody(RecordType type, ObjectId id, int depth) {
    switch (type) {
      case RecordType::BinaryObjectString: return in.ReadText();
      case RecordType::ClassWithId: return ReadInstance(KnownLayout(), depth);
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadInstance(ReadLayout(id, BinaryType::SystemClass), depth);
      case RecordType::ClassWithMembersAndTypes:
        return ReadInstance(ReadLayout(id, BinaryType::Class), depth);
      case RecordType::BinaryArray: return ReadGeneralArray(depth);
      case RecordType::ArraySinglePrimitive: return ReadArray(1, BinaryType::Primitive, depth);
      case RecordType::ArraySingleObject: return ReadArray(1, BinaryType::Object, depth);
      case RecordType::ArraySingleString: return ReadArray(1, BinaryType::String, depth);
      default: throw Unreadable("an unknown record");
    }
  }

  // A ClassWithId record gives the id of an earlier instance in place of a description, which is
  // why ReadLayout files layouts under the instance's id.
  std::shared_ptr<const Layout> KnownLayout() {
    const auto found = layouts.find(in.Read<ObjectId>());
    if (found == layouts.end()) throw Unreadable("a class is used before it is described");
    return found->second;
  }

  std::shared_ptr<const Layout> ReadLayout(ObjectId id, BinaryType kind) {
    Layout layout{{kind, in.ReadText()}};
    for (size_t left = Afford(in.Read<int32_t>()); left > 0; --left)
      layout.members.push_back({in.ReadText()});
    // The stream holds all names, then all kinds, then all details. Joining these loops would read
    // the bytes out of step.
    for (Member& member : layout.members) member.type.kind = in.Read<BinaryType>();
    for (Member& member : layout.members) member.type = ReadType(member.type.kind);
    if (kind == BinaryType::Class) in.Read<int32_t>();
    // Filed before the values are read, because an object nested in them may already refer to this
    // layout.
    return layouts[id] = std::make_shared<Layout>(std::move(layout));
  }

  Type ReadType(BinaryType kind) {
    // The kind comes straight from the stream and may be no member of the enumeration.
    if (kind > BinaryType::PrimitiveArray) throw Unreadable("an unknown kind of type");
    Type type{kind};
    if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
      type.primitive = in.Read<Primitive>();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) type.name = in.ReadText();
    if (kind == BinaryType::Class) in.Read<int32_t>();
    return type;
  }

  Instance ReadInstance(std::shared_ptr<const Layout> layout, int depth) {
    Instance instance{std::move(layout)};
    const auto& members = instance.layout->members;
    // Paid by each instance, also when the layout is known: a short record with a run of nulls can
    // ask for many values.
    const size_t count = Afford(std::ssize(members));
    // One call may append several values, so the next member is found by counting those already
    // there. After one value and a run of two nulls, reading goes on with member 3.
    while (instance.values.size() < count) {
      ReadValues(members[instance.values.size()].type, instance.values, count, depth);
    }
    return instance;
  }

  Array ReadGeneralArray(int depth) {
    const auto shape = in.Read<ArrayShape>();
    const auto rank = in.Read<int32_t>();
    if (shape > ArrayShape::Rectangular || rank < 1 || rank > kMaxRank)
      throw Unreadable("an unknown array shape");
    return ReadArray(rank, std::nullopt, depth);
  }

  // Without `elementKind` the stream gives it, after the lengths.
  Array ReadArray(int rank, std::optional<BinaryType> elementKind, int depth) {
    Array array;
    int64_t total = 1;
    for (int dimension = 0; dimension < rank; ++dimension) {
      const int32_t length = array.lengths.emplace_back(in.Read<int32_t>());
      // Checked for each dimension, which also keeps the product in range: the total so far is at
      // most 2^20 and a length is below 2^31. An array of 2,000 by 2,000 reaches 4,000,000 and is
      // refused at the second length.
      total *= length;
      if (length < 0 || length > kMaxValues || total > kMaxValues) throw Unreadable("an array is too long");
    }
    array.element = ReadType(elementKind ? *elementKind : in.Read<BinaryType>());
    const size_t count = Afford(total);
    while (array.values.size() < count) ReadValues(array.element, array.values, count, depth);
    return array;
  }

  // Appends one value, or a run of nulls that must end by `count`.
  void ReadValues(const Type& type, std::vector<Value>& values, size_t count, int depth) {
    // A primitive stands bare, with no record type before it, so it must be handled before
    // NextRecord reads one.
    if (type.kind == BinaryType::Primitive) return values.push_back(ReadPrimitive(type.primitive));
    const auto appendNulls = [&](int64_t run) {
      // With 3 of 5 cells filled, a run of 2 fits and a run of 3 is refused.
      if (run < 1 || values.size() + static_cast<size_t>(run) > count)
        throw Unreadable("a run of nulls is too long");
      values.resize(values.size() + static_cast<size_t>(run));
    };
    switch (const RecordType record = NextRecord()) {
      case RecordType::ObjectNull: return appendNulls(1);
      case RecordType::ObjectNullMultiple256: return appendNulls(in.Read<uint8_t>());
      case RecordType::ObjectNullMultiple: return appendNulls(in.Read<int32_t>());
      // May name an object that comes later in the stream, so just the id is kept.
      case RecordType::MemberReference: return values.push_back(in.Read<ObjectId>());
      case RecordType::MemberPrimitiveTyped: return values.push_back(ReadPrimitive(in.Read<Primitive>()));
      default: return values.push_back(ReadObject(record, depth));
    }
  }

  Value ReadPrimitive(Primitive primitive) {
    switch (primitive) {
      case Primitive::Boolean: return int64_t{in.Read<uint8_t>() != 0};
      case Primitive::Byte: return int64_t{in.Read<uint8_t>()};
      case Primitive::SByte: return int64_t{in.Read<int8_t>()};
      case Primitive::Char: return ReadChar();
      case Primitive::Int16: return int64_t{in.Read<int16_t>()};
      case Primitive::UInt16: return int64_t{in.Read<uint16_t>()};
      case Primitive::Int32: return int64_t{in.Read<int32_t>()};
      case Primitive::UInt32: return int64_t{in.Read<uint32_t>()};
      case Primitive::Int64:
      case Primitive::UInt64:
      case Primitive::TimeSpan:
      case Primitive::DateTime: return in.Read<int64_t>();
      case Primitive::Single: return double{in.Read<float>()};
      case Primitive::Double: return in.Read<double>();
      // A decimal is stored as text and becomes a double here.
      case Primitive::Decimal: return std::strtod(in.ReadText().c_str(), nullptr);
      default: throw Unreadable("an unknown primitive type");
    }
  }

  // One UTF-8 sequence, whose first byte tells its length.
  int64_t ReadChar() {
    // Reads through a copy, so that `in` stays before the first byte and Take gets the whole
    // sequence. 0x41 has no leading ones and counts as 1 byte; 0xC3 has two and takes 2.
    const int length = std::countl_one(ByteReader(in).Read<uint8_t>());
    return DecodeUtf8(in.Take(static_cast<size_t>(std::max(length, 1)))).at(0);
  }

  ByteReader in;
  Graph graph;
  std::unordered_map<ObjectId, std::shared_ptr<const Layout>> layouts;
  int64_t budget = kMaxValues;
};

}  // namespace

Graph ReadGraph(std::string_view bytes) {
  try {
    return GraphReader(bytes).Read();
  } catch (const std::out_of_range& error) {
    // Keeps the promise of Unreadable, for instance when at(0) in ReadChar finds no character.
    throw Unreadable(error.what());
  }
}

}  // namespace engine::nrbf
