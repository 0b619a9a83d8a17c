#pragma once

#include <map>

#include "engine/storage/nrbf/graph.h"

namespace engine::nrbf {

Type PrimitiveType(Primitive primitive);
Type TextType();
Type ArrayType(const Type& element, int rank);
Type ListType(const Type& element);
Type DictionaryType(const Type& key, const Type& value);

// Builds a graph from the leaves up, with the format's own layouts for lists and dictionaries.
class Packer {
 public:
  Value AddText(const std::string& text);
  Value AddEnum(const Type& type, int64_t number);
  Value AddInstance(Layout layout, std::vector<Value> values);
  Value AddArray(const Type& element, std::vector<int32_t> lengths, std::vector<Value> values);
  Value AddList(const Type& element, std::vector<Value> values);
  Value AddDictionary(const Type& key, const Type& value,
                      const std::vector<std::pair<Value, Value>>& entries);

  // Where the record at this address went; null until it has been added.
  Value& Shared(const void* record) { return shared[record]; }
  // Around each record, so that records which hold each other fail instead of recursing for ever.
  void Enter();
  void Leave() { --depth; }

  std::string Finish(Value root);

 private:
  Value Add(Object object, bool isInline = false);
  Instance MakeInstance(Layout layout, std::vector<Value> values);

  Graph graph;
  std::map<std::string, std::shared_ptr<const Layout>> layouts;
  std::map<const void*, Value> shared;
  int depth = 0;
};

}  // namespace engine::nrbf
