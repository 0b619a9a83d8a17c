#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A JSON tree that keeps its members in order. Reading never throws: what is absent reads as null,
// and a value of another kind converts where it can ("12" is 12) or else gives the fallback.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool flag);
  Json(int number);
  Json(int64_t number);
  Json(double number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members = {});

  // Nothing when the text is not JSON, or is nested beyond all reason.
  static std::optional<Json> Parse(std::string_view text);
  // Compact, or one value a line when an indent is given.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  bool IsBool() const { return std::holds_alternative<bool>(value); }
  bool IsInteger() const { return std::holds_alternative<int64_t>(value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
  bool IsString() const { return std::holds_alternative<std::string>(value); }
  bool IsArray() const { return std::holds_alternative<std::vector<Json>>(value); }
  bool IsObject() const { return std::holds_alternative<std::vector<Member>>(value); }

  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  std::vector<std::string> AsStrings() const;
  std::vector<int> AsInts() const;

  const Json& operator[](std::string_view key) const;
  const Json& At(size_t index) const;
  bool Has(std::string_view key) const;
  size_t Size() const;
  // Empty unless this is an array, or an object.
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;

  // These first turn a value of another kind into an empty object or array.
  Json& Set(std::string_view key, Json member);
  Json& Edit(std::string_view key);
  Json& Add(Json item);
  Json& EditAt(size_t index);
  void Remove(std::string_view key);
  // Objects merge member by member; anything else is replaced.
  void Overlay(const Json& changes);

  bool operator==(const Json& other) const;

 private:
  const Json* Lookup(std::string_view key) const;
  std::optional<double> Number() const;

  std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
      value;
};

}  // namespace engine
