/*
 * Turns values into a graph of numbered objects and in the end into the bytes of a stream. The
 * free functions spell types under their .NET names, and the public Add methods wrap content in
 * such a type, store it through Add and hand back its id as a Value. A parent's values hold the
 * ids of its children, so children are added first and the root last, after which Finish writes
 * the graph. Layouts are shared by type name through MakeInstance, which makes the name the
 * identity of a class.
 */
#include "engine/storage/nrbf/packer.h"

namespace engine::nrbf {
namespace {

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The ids below this one are left to the library.
constexpr int32_t kFirstId = 3;

// Every type argument carries its own library, as in "[System.Int32, mscorlib, ...]". Only the
// kind Class picks the game's library.
std::string Argument(const Type& type) {
  return fmt::format("[{}, {}]", type.name, type.kind == BinaryType::Class ? kGameLibrary : kSystemLibrary);
}

Type Generic(std::string_view name, std::string_view arguments) {
  return {BinaryType::SystemClass, fmt::format("System.Collections.Generic.{}[{}]", name, arguments)};
}

Type Generic(std::string_view name, const Type& key, const Type& value) {
  return Generic(name, Argument(key) + "," + Argument(value));
}

}  // namespace

Type PrimitiveType(Primitive primitive) {
  static const std::map<Primitive, std::string> kNames = {
      {Primitive::Boolean, "Boolean"}, {Primitive::Char, "Char"},     {Primitive::Int32, "Int32"},
      {Primitive::Int64, "Int64"},     {Primitive::Single, "Single"}, {Primitive::Double, "Double"}};
  return {BinaryType::Primitive, "System." + kNames.at(primitive), primitive};
}

Type TextType() { return {BinaryType::String, "System.String"}; }

// The name takes one comma less than the rank, "[]" for 1 and "[,]" for 2, so the rank must be at
// least 1. Strings and primitives have array kinds of their own only at rank 1. Other arrays stay
// Class when the element is Class, because Argument picks the library by that kind.
Type ArrayType(const Type& element, int rank) {
  std::string name = fmt::format("{}[{}]", element.name, std::string(static_cast<size_t>(rank - 1), ','));
  if (rank == 1 && element.kind == BinaryType::String) return {BinaryType::StringArray, name};
  if (rank == 1 && element.kind == BinaryType::Primitive)
    return {BinaryType::PrimitiveArray, name, element.primitive};
  return {element.kind == BinaryType::Class ? BinaryType::Class : BinaryType::SystemClass, name};
}

Type ListType(const Type& element) { return Generic("List`1", Argument(element)); }
Type DictionaryType(const Type& key, const Type& value) { return Generic("Dictionary`2", key, value); }

Value Packer::AddText(const std::string& text) { return Add(text); }

Value Packer::AddEnum(const Type& type, int64_t number) {
  return Add(MakeInstance({type, {{"value__", PrimitiveType(Primitive::Int32)}}}, {number}), true);
}

Value Packer::AddInstance(Layout layout, std::vector<Value> values) {
  return Add(MakeInstance(std::move(layout), std::move(values)));
}

Value Packer::AddArray(const Type& element, std::vector<int32_t> lengths, std::vector<Value> values) {
  return Add(Array{element, std::move(lengths), std::move(values)});
}

Value Packer::AddList(const Type& element, std::vector<Value> values) {
  const Type number = PrimitiveType(Primitive::Int32);
  // Read before the values are moved away.
  const int64_t size = std::ssize(values);
  const Value items = AddArray(element, {static_cast<int32_t>(size)}, std::move(values));
  return AddInstance(
      {ListType(element), {{"_items", ArrayType(element, 1)}, {"_size", number}, {"_version", number}}},
      {items, size, size});
}

Value Packer::AddDictionary(const Type& key, const Type& value,
                            const std::vector<std::pair<Value, Value>>& entries) {
  const Type number = PrimitiveType(Primitive::Int32);
  const Type pair = Generic("KeyValuePair`2", key, value);
  const Type comparer = Generic("GenericEqualityComparer`1", Argument(key));
  std::vector<Value> pairs;
  for (const auto& entry : entries) {
    pairs.push_back(
        Add(MakeInstance({pair, {{"key", key}, {"value", value}}}, {entry.first, entry.second}), true));
  }
  const int64_t size = std::ssize(entries);
  return AddInstance({DictionaryType(key, value),
                      {{"Version", number},
                       {"Comparer", comparer},
                       {"HashSize", number},
                       {"KeyValuePairs", ArrayType(pair, 1)}}},
                     {size, AddInstance({comparer}, {}), size,
                      AddArray(pair, {static_cast<int32_t>(size)}, std::move(pairs))});
}

void Packer::Enter() {
  if (++depth > kMaxDepth) throw std::runtime_error("records hold each other");
}

std::string Packer::Finish(Value root) {
  // Only an id can be the root; a plain number makes std::get throw.
  graph.root = std::get<ObjectId>(root);
  return WriteGraph(graph);
}

Value Packer::Add(Object object, bool isInline) {
  // The count covers inline objects too, so no number is used twice: three objects of which the
  // second is inline get 3, -4 and 5.
  const int32_t number = kFirstId + static_cast<int32_t>(graph.objects.size());
  const ObjectId id{isInline ? -number : number};
  graph.objects.emplace(id, std::move(object));
  return id;
}

// The first layout given for a name serves all later instances and theirs are dropped, so their
// values must follow the same members in the same order.
Instance Packer::MakeInstance(Layout layout, std::vector<Value> values) {
  auto& known = layouts[layout.type.name];
  if (!known) known = std::make_shared<Layout>(std::move(layout));
  return {known, std::move(values)};
}

}  // namespace engine::nrbf
