// How each C++ type appears in a graph: its Type, and the way there (Pack) and back (Unpack).
#pragma once

#include <concepts>
#include <limits>
#include <optional>

#include "engine/storage/nrbf/packer.h"
#include "engine/storage/nrbf/unpacker.h"
#include "engine/storage/stored_types.h"

namespace engine::nrbf {

// Declared without a body, so that a field of a type with no codec below fails to compile. A codec
// offers GetType, Pack and Unpack.
template <class T>
struct Codec;

// Checks the name alone. The record codec also needs a default constructor and a StoredMembers
// that calls its argument with the name and the field of each member.
template <class T>
concept Record = requires {
  std::string_view(T::kStoredName);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

// A null leaves an empty text, list or pointer.
template <class T>
T Unpack(Unpacker& in, Value value) {
  // Numbers and enumerations are no classes, so a null meant for one goes on to its codec.
  // Containers and records call this function for their parts rather than Codec directly, which is
  // what gives them the handling of nulls.
  if constexpr (std::is_class_v<T>) {
    if (value == Value()) return T();
  }
  return Codec<T>::Unpack(in, value);
}

// T is named by the caller, since `items` may be a vector, an array or a grid. The values keep the
// order of iteration.
template <class T>
std::vector<Value> PackEach(Packer& out, const auto& items) {
  std::vector<Value> values;
  for (const T& item : items) values.push_back(Codec<T>::Pack(out, item));
  return values;
}

template <class Items>
Items UnpackEach(Unpacker& in, std::span<const Value> values) {
  Items items;
  for (const Value value : values) items.push_back(Unpack<typename Items::value_type>(in, value));
  return items;
}

// Range sets the bounds for reading and the way a number is widened, where T itself would not do.
// With a signed char, the letter byte 0xE9 is -23; by way of unsigned char it is packed as 233,
// lies within 0 to 255 when read, and is cast back to -23.
template <class T, Primitive primitive, class Range = T>
struct WholeCodec {
  static Type GetType() { return PrimitiveType(primitive); }
  static Value Pack(Packer&, T number) { return int64_t{static_cast<Range>(number)}; }
  static T Unpack(Unpacker& in, Value value) {
    return static_cast<T>(
        in.Whole(value, std::numeric_limits<Range>::min(), std::numeric_limits<Range>::max()));
  }
};

// Each float has an exact double, so widening and narrowing again gives back the same number.
template <class T, Primitive primitive>
struct RealCodec {
  static Type GetType() { return PrimitiveType(primitive); }
  static Value Pack(Packer&, T number) { return double{number}; }
  static T Unpack(Unpacker& in, Value value) { return static_cast<T>(in.Real(value)); }
};

// clang-format off
template <> struct Codec<bool> : WholeCodec<bool, Primitive::Boolean> {};
template <> struct Codec<char> : WholeCodec<char, Primitive::Char, unsigned char> {};
template <> struct Codec<char16_t> : WholeCodec<char16_t, Primitive::Char> {};
template <> struct Codec<int32_t> : WholeCodec<int32_t, Primitive::Int32> {};
template <> struct Codec<int64_t> : WholeCodec<int64_t, Primitive::Int64> {};
template <> struct Codec<float> : RealCodec<float, Primitive::Single> {};
template <> struct Codec<double> : RealCodec<double, Primitive::Double> {};
// clang-format on

template <>
struct Codec<std::string> {
  static Type GetType() { return TextType(); }
  static Value Pack(Packer& out, const std::string& text) { return out.AddText(text); }
  static std::string Unpack(Unpacker& in, Value value) { return in.Text(value); }
};

// Stored as 32 bits whatever the underlying type, so enumerators must fit an int32_t. StoredName
// is picked by the type of its argument; the value passed is just T{}.
template <Enumeration T>
struct Codec<T> {
  static Type GetType() { return {BinaryType::Class, StoredName(T{})}; }
  static Value Pack(Packer& out, T item) { return out.AddEnum(GetType(), static_cast<int32_t>(item)); }
  static T Unpack(Unpacker& in, Value value) { return static_cast<T>(in.Enum(value)); }
};

template <Record T>
struct Codec<T> {
  static Type GetType() { return {BinaryType::Class, T::kStoredName}; }

  static Value Pack(Packer& out, const T& record) {
    Layout layout{GetType()};
    std::vector<Value> values;
    // Adds to both lists in step, so that the value at an index belongs to the member at that
    // index. WriteBody in the graph writer pairs them that way.
    const auto member = [&]<class Field>(const char* name, const Field& field) {
      layout.members.push_back({name, Codec<Field>::GetType()});
      values.push_back(Codec<Field>::Pack(out, field));
    };
    out.Enter();
    // The one list of members serves both ways, and this way only looks.
    const_cast<T&>(record).StoredMembers(member);
    out.Leave();
    return out.AddInstance(std::move(layout), std::move(values));
  }

  static T Unpack(Unpacker& in, Value value) {
    const Instance& instance = in.InstanceOf(value, T::kStoredName);
    // Members are found by name, so their order in the file does not matter. One that the file
    // lacks leaves the field as T's constructor set it, which lets a record gain fields and still
    // read older saves. A stored null is different: it replaces a text, list or pointer with an
    // empty one.
    const auto member = [&]<class Field>(const char* name, Field& field) {
      if (const Value* stored = Unpacker::FindMember(instance, name))
        field = nrbf::Unpack<Field>(in, *stored);
    };
    T record;
    in.Enter();
    record.StoredMembers(member);
    in.Leave();
    return record;
  }
};

template <Record T>
struct Codec<std::shared_ptr<T>> {
  static Type GetType() { return Codec<T>::GetType(); }

  // Shared gives one slot for each address. The first pointer to a record fills it and later ones
  // return the same value, so the record is stored once. A null pointer leaves its slot null. The
  // reference must stay valid while Pack runs, as nested records may ask for slots of their own.
  static Value Pack(Packer& out, const std::shared_ptr<T>& record) {
    Value& packed = out.Shared(record.get());
    if (record && packed == Value()) packed = Codec<T>::Pack(out, *record);
    return packed;
  }

  // The counterpart of Pack: the first reference builds the record, and later ones share that
  // pointer. The slot holds a shared_ptr<void>, so the type is passed along, and the cast back
  // relies on the slot having been filled for the same T.
  static std::shared_ptr<T> Unpack(Unpacker& in, Value value) {
    std::shared_ptr<void>& record = in.Shared(value, typeid(T));
    if (!record) record = std::make_shared<T>(Codec<T>::Unpack(in, value));
    return std::static_pointer_cast<T>(record);
  }
};

// Has no mark of its own in the file: an empty optional is a null, and the free Unpack turns that
// null into an empty optional before this codec is reached.
template <class T>
struct Codec<std::optional<T>> {
  static_assert(std::is_class_v<T>, "A number cannot be null");
  static Type GetType() { return Codec<T>::GetType(); }
  static Value Pack(Packer& out, const std::optional<T>& item) {
    return item ? Codec<T>::Pack(out, *item) : Value();
  }
  static std::optional<T> Unpack(Unpacker& in, Value value) { return Codec<T>::Unpack(in, value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static Type GetType() { return ListType(Codec<T>::GetType()); }
  static Value Pack(Packer& out, const std::vector<T>& items) {
    return out.AddList(Codec<T>::GetType(), PackEach<T>(out, items));
  }
  static std::vector<T> Unpack(Unpacker& in, Value value) {
    return UnpackEach<std::vector<T>>(in, in.ListItems(value));
  }
};

template <class T>
struct Codec<StoredArray<T>> {
  static Type GetType() { return ArrayType(Codec<T>::GetType(), 1); }
  static Value Pack(Packer& out, const StoredArray<T>& items) {
    return out.AddArray(Codec<T>::GetType(), {static_cast<int32_t>(items.size())}, PackEach<T>(out, items));
  }
  static StoredArray<T> Unpack(Unpacker& in, Value value) {
    return UnpackEach<StoredArray<T>>(in, in.ArrayOf(value, 1).values);
  }
};

template <class T>
struct Codec<StoredGrid<T>> {
  static Type GetType() { return ArrayType(Codec<T>::GetType(), 2); }
  static Value Pack(Packer& out, const StoredGrid<T>& grid) {
    return out.AddArray(Codec<T>::GetType(), {grid.Rows(), grid.Columns()}, PackEach<T>(out, grid));
  }
  // The values lie flat, one for each cell: lengths of 2 and 3 come with 6 values. ReadArray makes
  // sure of that count, and the loop needs it, since it moves `cell` on without looking for the
  // end of the grid.
  static StoredGrid<T> Unpack(Unpacker& in, Value value) {
    const Array& array = in.ArrayOf(value, 2);
    StoredGrid<T> grid(array.lengths[0], array.lengths[1]);
    auto cell = grid.begin();
    for (const Value stored : array.values) *cell++ = nrbf::Unpack<T>(in, stored);
    return grid;
  }
};

template <class Key, class T>
struct Codec<std::map<Key, T>> {
  // Keys of the other kinds are refused when compiling, not when a save is read.
  static_assert(!Enumeration<Key> && !Record<Key>, "Keys are numbers or texts");
  static Type GetType() { return DictionaryType(Codec<Key>::GetType(), Codec<T>::GetType()); }

  static Value Pack(Packer& out, const std::map<Key, T>& items) {
    std::vector<std::pair<Value, Value>> entries;
    // The map is walked in key order, so equal maps give their entries in the same order.
    for (const auto& [key, item] : items)
      entries.push_back({Codec<Key>::Pack(out, key), Codec<T>::Pack(out, item)});
    return out.AddDictionary(Codec<Key>::GetType(), Codec<T>::GetType(), entries);
  }

  static std::map<Key, T> Unpack(Unpacker& in, Value value) {
    std::map<Key, T> items;
    // Should a key occur twice, the later entry wins.
    for (const auto& [key, item] : in.Entries(value))
      items[nrbf::Unpack<Key>(in, key)] = nrbf::Unpack<T>(in, item);
    return items;
  }
};

}  // namespace engine::nrbf
