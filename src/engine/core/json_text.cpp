// The only file that includes the JSON library, which is slow to compile.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

// Also bounds the recursion of ToLibrary over a parsed tree. The 101st open container makes Open
// return false, which ends the parse.
constexpr size_t kDeepestNesting = 100;

// Builds our tree straight from the parser's events.
class TreeBuilder final : public Library::json_sax_t {
 public:
  Json result;

  bool null() override { return Put({}); }
  bool boolean(bool flag) override { return Put(flag); }
  bool number_integer(int64_t number) override { return Put(number); }
  // Values above the int64 limit are kept as doubles, at the cost of their last digits.
  bool number_unsigned(uint64_t number) override {
    return std::in_range<int64_t>(number) ? Put(static_cast<int64_t>(number))
                                          : Put(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Put(number); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null holds the place until the value arrives, when Put fills in the last member.
    open.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t, const std::string&, const Library::exception&) override { return false; }

 private:
  struct Container {
    bool isObject;
    std::vector<Json> items;
    std::vector<Json::Member> members;
  };

  // A finished value becomes the root, the value of the latest key or the next array item,
  // depending on the innermost open container.
  bool Put(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().isObject) {
      open.back().members.back().second = std::move(value);
    } else {
      open.back().items.push_back(std::move(value));
    }
    return true;
  }

  bool Open(bool isObject) {
    open.push_back({isObject});
    return open.size() <= kDeepestNesting;
  }

  bool Close() {
    // Taken off the stack before Put, so that the finished container lands in its parent. For
    // [1,[2]] the inner array joins the outer one's items, and closing the outer one, with nothing
    // left open, sets the result.
    Container done = std::move(open.back());
    open.pop_back();
    return Put(done.isObject ? Json::Object(std::move(done.members)) : Json::Array(std::move(done.items)));
  }

  std::vector<Container> open;
};

Library ToLibrary(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  // Has to come before the IsNumber test, which is true for integers as well and would send them
  // through double.
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  // AsString itself calls Dump for numbers and booleans; asking it only for strings keeps the two
  // from calling each other without end.
  if (json.IsString()) return json.AsString();
  if (json.IsNull()) return nullptr;
  Library container = json.IsArray() ? Library::array() : Library::object();
  for (const Json& item : json.Items()) container.push_back(ToLibrary(item));
  // Duplicate keys collapse: {"a":1,"b":2,"a":3} is written as {"a":3,"b":2}, which matches the
  // value that Lookup finds.
  for (const auto& [key, member] : json.Members()) container[key] = ToLibrary(member);
  return container;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  TreeBuilder builder;
  // Fails on malformed text, on text left over after the value and when a builder method returns
  // false.
  if (!Library::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as the replacement character, where the library's
  // default would throw.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

}  // namespace engine
