// The contents of an MS-NRBF stream, apart from both its bytes and the game's records.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::nrbf {

class Unreadable : public std::runtime_error {
 public:
  explicit Unreadable(const std::string& reason) : std::runtime_error("unreadable: " + reason) {}
};

// Far beyond any saved record. They keep a hostile file from taking the stack or the memory.
constexpr int kMaxDepth = 64;
constexpr int64_t kMaxValues = 1 << 20;

enum class Primitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

struct Type {
  BinaryType kind = BinaryType::Object;
  std::string name;
  Primitive primitive = Primitive::None;
};

struct Member {
  std::string name;
  Type type;
};

// What the objects of one class share.
struct Layout {
  Type type;
  std::vector<Member> members;
};

enum class ObjectId : int32_t {};

// Null, a whole number (also a flag or a letter), a real number, or an object.
using Value = std::variant<std::monostate, int64_t, double, ObjectId>;

struct Instance {
  std::shared_ptr<const Layout> layout;
  std::vector<Value> values;
};

struct Array {
  Type element;
  std::vector<int32_t> lengths;
  std::vector<Value> values;
};

using Object = std::variant<std::string, Instance, Array>;

// Enumerations and structures have negative ids, and are written where they are used.
struct Graph {
  ObjectId root{};
  std::unordered_map<ObjectId, Object> objects;
};

// The library that the game's own classes are said to come from. Reading ignores it.
constexpr std::string_view kGameLibrary = "Brisvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Throws Unreadable.
Graph ReadGraph(std::string_view bytes);
std::string WriteGraph(const Graph& graph);

}  // namespace engine::nrbf
