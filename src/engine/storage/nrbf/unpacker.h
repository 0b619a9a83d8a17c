#pragma once

#include <map>
#include <span>
#include <typeindex>

#include "engine/storage/nrbf/graph.h"

namespace engine::nrbf {

// Looks into a graph. Whatever is not what the caller takes it for throws Unreadable.
class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : graph(ReadGraph(bytes)) {}

  Value Root() const { return graph.root; }

  int64_t Whole(Value value, int64_t lowest, int64_t highest) const;
  double Real(Value value) const;
  int32_t Enum(Value value);
  const std::string& Text(Value value);
  const Instance& InstanceOf(Value value, std::string_view className);
  const Array& ArrayOf(Value value, size_t rank);
  std::span<const Value> ListItems(Value value);
  std::vector<std::pair<Value, Value>> Entries(Value value);

  // Null when the stream's class lacks the member.
  static const Value* FindMember(const Instance& instance, std::string_view name);

  // The record already made from this object; null until it is whole.
  std::shared_ptr<void>& Shared(Value value, std::type_index type);
  // Around each record: a cycle ends here.
  void Enter();
  void Leave() { --depth; }

 private:
  template <class T>
  const T& Visit(Value value);

  Graph graph;
  std::map<std::pair<ObjectId, std::type_index>, std::shared_ptr<void>> shared;
  int depth = 0;
  // An object that many refer to is copied for each, so the work is bounded as well as the file.
  int64_t budget = kMaxValues;
};

}  // namespace engine::nrbf
