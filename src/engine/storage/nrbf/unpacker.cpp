/*
 * Checks and resolves the values of a graph that has already been read. Text, instances and arrays
 * are reached through Visit, which follows an id, checks the kind of the object and charges its
 * size to one budget at every visit, repeats included. ListItems and Entries build on it to undo
 * the collection layouts. References and spans point into the graph, so they last only as long as
 * the Unpacker.
 */
#include "engine/storage/nrbf/unpacker.h"

#include <limits>

namespace engine::nrbf {
namespace {

// Text is charged by the space of a Value: if that is 16 bytes, 100 characters cost 6, and Visit
// adds 1 for the object itself.
int64_t Cost(const std::string& text) { return static_cast<int64_t>(text.size() / sizeof(Value)); }
int64_t Cost(const Instance& instance) { return std::ssize(instance.values); }
int64_t Cost(const Array& array) { return std::ssize(array.values); }

// Takes the very alternative held and converts nothing, so a whole number is refused where a
// double is expected.
template <class T, class Variant>
const T& Expect(const Variant& variant) {
  const T* held = std::get_if<T>(&variant);
  if (!held) throw Unreadable("a member is of another type");
  return *held;
}

Value MemberOf(const Instance& instance, std::string_view name) {
  const Value* value = Unpacker::FindMember(instance, name);
  if (!value) throw Unreadable(fmt::format("the member {} is missing", name));
  return *value;
}

}  // namespace

template <class T>
const T& Unpacker::Visit(Value value) {
  const auto found = graph.objects.find(Expect<ObjectId>(value));
  if (found == graph.objects.end()) throw Unreadable("an object is missing");
  const T& object = Expect<T>(found->second);
  budget -= 1 + Cost(object);
  if (budget < 0) throw Unreadable("too many objects");
  return object;
}

int64_t Unpacker::Whole(Value value, int64_t lowest, int64_t highest) const {
  const int64_t number = Expect<int64_t>(value);
  if (number < lowest || number > highest) throw Unreadable("a number is out of range");
  return number;
}

double Unpacker::Real(Value value) const { return Expect<double>(value); }
const std::string& Unpacker::Text(Value value) { return Visit<std::string>(value); }

int32_t Unpacker::Enum(Value value) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(
      Whole(MemberOf(Visit<Instance>(value), "value__"), Limits::min(), Limits::max()));
}

const Instance& Unpacker::InstanceOf(Value value, std::string_view className) {
  const auto& instance = Visit<Instance>(value);
  if (instance.layout->type.name != className) throw Unreadable(fmt::format("not a {}", className));
  return instance;
}

const Array& Unpacker::ArrayOf(Value value, size_t rank) {
  const auto& array = Visit<Array>(value);
  if (array.lengths.size() != rank) throw Unreadable("an array is of another shape");
  return array;
}

// A list's array has room to spare.
std::span<const Value> Unpacker::ListItems(Value value) {
  const auto& list = Visit<Instance>(value);
  const std::span items = ArrayOf(MemberOf(list, "_items"), 1).values;
  // Only the first _size slots count: of 4 slots with a _size of 3 the last is left out, and a
  // _size of 5 throws.
  return items.first(static_cast<size_t>(Whole(MemberOf(list, "_size"), 0, std::ssize(items))));
}

std::vector<std::pair<Value, Value>> Unpacker::Entries(Value value) {
  const auto& dictionary = Visit<Instance>(value);
  std::vector<std::pair<Value, Value>> entries;
  // A dictionary that never held anything has no pairs at all.
  if (Expect<int64_t>(MemberOf(dictionary, "HashSize")) == 0) return entries;
  for (const Value item : ArrayOf(MemberOf(dictionary, "KeyValuePairs"), 1).values) {
    const auto& pair = Visit<Instance>(item);
    entries.emplace_back(MemberOf(pair, "key"), MemberOf(pair, "value"));
  }
  return entries;
}

// Relies on the values lying in the order of the layout's members, one for each.
const Value* Unpacker::FindMember(const Instance& instance, std::string_view name) {
  const auto& members = instance.layout->members;
  const auto found = std::ranges::find(members, name, &Member::name);
  return found != members.end() ? &instance.values[static_cast<size_t>(found - members.begin())] : nullptr;
}

// The type is part of the key, so an object read as two types gets two slots, and neither pointer
// is taken for the other type.
std::shared_ptr<void>& Unpacker::Shared(Value value, std::type_index type) {
  return shared[{Expect<ObjectId>(value), type}];
}

void Unpacker::Enter() {
  if (++depth > kMaxDepth) throw Unreadable("records hold each other");
}

}  // namespace engine::nrbf
