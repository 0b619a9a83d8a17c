/*
 * Writes a Graph as a stream that ReadGraph can take back. Write puts out the header and the
 * library record, then works through a queue that starts with the root. WriteValue either writes
 * an object in place or leaves a reference and queues the object, which later becomes a top-level
 * record. Objects that the root does not lead to are not written. `scheduled` keeps a queued
 * object from being written twice, and `described` remembers which instance carried each layout.
 */
#include <queue>

#include "engine/core/utf8.h"
#include "engine/storage/bytes.h"
#include "engine/storage/nrbf/graph.h"
#include "engine/storage/nrbf/record_type.h"

namespace engine::nrbf {
namespace {

constexpr int32_t kNoHeaderObject = -1;
// Ties each class of kind Class to the library record, which Write puts out before the first
// object.
constexpr int32_t kGameLibraryId = 2;

class GraphWriter {
 public:
  explicit GraphWriter(const Graph& graph) : graph(graph) {}

  std::string Write() {
    out.Write(RecordType::SerializedStreamHeader);
    out.Write(graph.root);
    out.Write(kNoHeaderObject);
    out.Write(kMajorVersion);
    out.Write(kMinorVersion);
    out.Write(RecordType::BinaryLibrary);
    out.Write(kGameLibraryId);
    out.WriteText(kGameLibrary);
    for (Schedule(graph.root); !waiting.empty(); waiting.pop()) WriteObject(waiting.front());
    out.Write(RecordType::MessageEnd);
    return out.Bytes();
  }

 private:
  // An id enters the queue once, so objects that refer to each other in a circle still come to an
  // end.
  void Schedule(ObjectId id) {
    if (scheduled.insert(id).second) waiting.push(id);
  }

  void Begin(RecordType type, ObjectId id) {
    out.Write(type);
    out.Write(id);
  }

  void WriteObject(ObjectId id) {
    std::visit([&](const auto& object) { WriteBody(id, object); }, graph.objects.at(id));
  }

  void WriteBody(ObjectId id, const std::string& text) {
    Begin(RecordType::BinaryObjectString, id);
    out.WriteText(text);
  }

  void WriteBody(ObjectId id, const Instance& instance) {
    const Layout& layout = *instance.layout;
    // Layouts are told apart by address, so instances must share the Layout object to share its
    // description. If instance 5 described it, instance 9 is written as ClassWithId, 9, 5. The
    // entry is made before the values are written, so a nested instance of the same class can use
    // it.
    if (const auto [first, isNew] = described.emplace(&layout, id); isNew) {
      WriteLayout(id, layout);
    } else {
      Begin(RecordType::ClassWithId, id);
      out.Write(first->second);
    }
    for (size_t index = 0; index < instance.values.size(); ++index) {
      WriteValue(layout.members[index].type, instance.values[index]);
    }
  }

  // The platform's reader takes a run of nulls for one cell of an array of more dimensions than one.
  void WriteBody(ObjectId id, const Array& array) {
    WriteArrayHeader(id, array);
    const bool takesRuns = array.lengths.size() == 1;
    for (auto next = array.values.begin(); next != array.values.end();) {
      const auto afterNulls =
          std::find_if(next, array.values.end(), [](Value value) { return value != Value(); });
      // Three nulls before a text become one run of 3 and then the text; a lone null goes through
      // WriteValue as ObjectNull.
      if (takesRuns && afterNulls - next > 1) {
        WriteNullRun(static_cast<int32_t>(afterNulls - next));
        next = afterNulls;
      } else {
        WriteValue(array.element, *next++);
      }
    }
  }

  void WriteLayout(ObjectId id, const Layout& layout) {
    const bool isOurs = layout.type.kind == BinaryType::Class;
    Begin(isOurs ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
    out.WriteText(layout.type.name);
    out.Write(static_cast<int32_t>(layout.members.size()));
    // Names, kinds and details go out in separate passes, in the order in which ReadLayout takes
    // them.
    for (const Member& member : layout.members) out.WriteText(member.name);
    for (const Member& member : layout.members) out.Write(member.type.kind);
    for (const Member& member : layout.members) WriteTypeDetail(member.type);
    if (isOurs) out.Write(kGameLibraryId);
  }

  void WriteTypeDetail(const Type& type) {
    if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
      out.Write(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) out.WriteText(type.name);
    if (type.kind == BinaryType::Class) out.Write(kGameLibraryId);
  }

  // One-dimensional arrays of primitives or texts have short records that imply the kind; the
  // others use BinaryArray and state it after the lengths. A grid of 3 by 4 Int32 gives
  // BinaryArray, id, Rectangular, 2, 3, 4, Primitive, Int32.
  void WriteArrayHeader(ObjectId id, const Array& array) {
    const BinaryType kind = array.element.kind;
    const auto rank = static_cast<int32_t>(array.lengths.size());
    const bool isGeneral = rank > 1 || (kind != BinaryType::Primitive && kind != BinaryType::String);
    if (isGeneral) {
      Begin(RecordType::BinaryArray, id);
      out.Write(rank > 1 ? ArrayShape::Rectangular : ArrayShape::Single);
      out.Write(rank);
    } else {
      Begin(kind == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive,
            id);
    }
    for (const int32_t length : array.lengths) out.Write(length);
    if (isGeneral) out.Write(kind);
    WriteTypeDetail(array.element);
  }

  void WriteNullRun(int32_t length) {
    // A run of 255 still fits the one-byte form; 256 takes the form with four bytes.
    const bool isShort = std::in_range<uint8_t>(length);
    out.Write(isShort ? RecordType::ObjectNullMultiple256 : RecordType::ObjectNullMultiple);
    isShort ? out.Write(static_cast<uint8_t>(length)) : out.Write(length);
  }

  void WriteValue(const Type& type, Value value) {
    if (type.kind == BinaryType::Primitive) return WritePrimitive(type.primitive, value);
    if (value == Value()) return out.Write(RecordType::ObjectNull);
    const auto id = std::get<ObjectId>(value);
    // Texts in text cells and objects with negative ids are written in place and bypass
    // `scheduled`. Such an id must therefore be used by one value only, since ReadGraph refuses an
    // id that comes twice.
    if (id < ObjectId{0} || type.kind == BinaryType::String) return WriteObject(id);
    Begin(RecordType::MemberReference, id);
    Schedule(id);
  }

  // The cases are the primitives that the codecs produce. The reader accepts more, so a graph read
  // from elsewhere may hold types that cannot be written back. A value of the wrong alternative,
  // such as a null, makes std::get throw.
  void WritePrimitive(Primitive primitive, Value value) {
    switch (primitive) {
      case Primitive::Boolean: return out.Write(static_cast<uint8_t>(std::get<int64_t>(value)));
      case Primitive::Char:
        return out.Append(EncodeUtf8(std::u32string(1, static_cast<char32_t>(std::get<int64_t>(value)))));
      case Primitive::Int32: return out.Write(static_cast<int32_t>(std::get<int64_t>(value)));
      case Primitive::Int64: return out.Write(std::get<int64_t>(value));
      case Primitive::Single: return out.Write(static_cast<float>(std::get<double>(value)));
      case Primitive::Double: return out.Write(std::get<double>(value));
      default: throw std::logic_error("No record holds this primitive type");
    }
  }

  const Graph& graph;
  ByteWriter out;
  std::queue<ObjectId> waiting;
  std::set<ObjectId> scheduled;
  std::map<const Layout*, ObjectId> described;
};

}  // namespace

std::string WriteGraph(const Graph& graph) { return GraphWriter(graph).Write(); }

}  // namespace engine::nrbf
