/*
 * Stores a JSON value in one variant, with lenient reads and edits in place. Reads that find
 * nothing end at a shared null or a shared empty list, so lookups can be chained without checks.
 * Numeric reads convert through Number, and the narrower ones add a range check on top of the
 * wider ones. Edits go through Edit and EditAt, which create the slot they return; that reference
 * holds only until its container grows or is replaced.
 */
#include "engine/core/json.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

// Handed out by reference for whatever is absent, so it has to outlive any single call.
const Json kNull;

template <class Number>
std::optional<Number> ParseWhole(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12" parses, while "12px", " 12" and an empty text give
  // nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

template <class List, class Variant>
const List& ListOrEmpty(const Variant& value) {
  static const List empty;
  const auto* list = std::get_if<List>(&value);
  return list ? *list : empty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(int64_t{number}) {}
Json::Json(int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// Copies first, because `other` may sit inside this very tree and would be destroyed while the old
// value is replaced.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.value = std::move(items);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.value = std::move(members);
  return object;
}

std::optional<double> Json::Number() const {
  if (IsInteger()) return static_cast<double>(std::get<int64_t>(value));
  if (IsNumber()) return std::get<double>(value);
  if (!IsString()) return std::nullopt;
  const auto parsed = ParseWhole<double>(std::get<std::string>(value));
  // The parser accepts "inf" and "nan", which are refused here so that text never reads as a
  // number that is not finite.
  return parsed && std::isfinite(*parsed) ? parsed : std::nullopt;
}

bool Json::AsBool(bool fallback) const {
  if (IsBool()) return std::get<bool>(value);
  if (!IsString()) return fallback;
  std::string text = AsString();
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Text that is neither word, in whatever case, gives the fallback: "TRUE" is true, "yes" is the
  // fallback.
  return text == "true" || (text != "false" && fallback);
}

int Json::AsInt(int fallback) const {
  const int64_t number = AsInt64(fallback);
  // A number too large for an int, such as 3000000000, gives the fallback instead of being cut
  // down.
  return std::in_range<int>(number) ? static_cast<int>(number) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  // Just below the int64 limit of about 9.22e18, since casting a double beyond that limit is
  // undefined.
  constexpr double kLargest = 9e18;
  if (IsInteger()) return std::get<int64_t>(value);
  if (IsString()) {
    // Tried before the route through double, which would round whole numbers above 2^53. Text such
    // as "12.7" fails here and is then truncated to 12 below.
    if (const auto whole = ParseWhole<int64_t>(std::get<std::string>(value))) return *whole;
  }
  const auto number = Number();
  return number && std::abs(*number) < kLargest ? static_cast<int64_t>(*number) : fallback;
}

float Json::AsFloat(float fallback) const {
  const double number = AsDouble(fallback);
  // The comparison is also false for NaN, so both NaN and a number like 1e300 give the fallback.
  return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double Json::AsDouble(double fallback) const { return Number().value_or(fallback); }

std::string Json::AsString(std::string_view fallback) const {
  if (IsString()) return std::get<std::string>(value);
  return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

std::vector<std::string> Json::AsStrings() const {
  std::vector<std::string> texts;
  for (const Json& item : Items()) texts.push_back(item.AsString());
  return texts;
}

std::vector<int> Json::AsInts() const {
  std::vector<int> numbers;
  for (const Json& item : Items()) numbers.push_back(item.AsInt());
  return numbers;
}

// From the back, so that the last of two equal keys wins.
const Json* Json::Lookup(std::string_view key) const {
  const auto& members = Members();
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->first == key) return &member->second;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Lookup(key);
  return member ? *member : kNull;
}

const Json& Json::At(size_t index) const { return index < Items().size() ? Items()[index] : kNull; }
bool Json::Has(std::string_view key) const { return Lookup(key) != nullptr; }
// A value is an array or an object but never both, so at least one of the two terms is 0.
size_t Json::Size() const { return Items().size() + Members().size(); }
const std::vector<Json>& Json::Items() const { return ListOrEmpty<std::vector<Json>>(value); }
const std::vector<Json::Member>& Json::Members() const { return ListOrEmpty<std::vector<Member>>(value); }

Json& Json::Set(std::string_view key, Json member) {
  Edit(key) = std::move(member);
  return *this;
}

Json& Json::Edit(std::string_view key) {
  // The cast only undoes the const that Lookup adds, as this method is itself not const. With
  // duplicate keys it edits the last one, which is also the one that reads see.
  if (const Json* member = Lookup(key)) return const_cast<Json&>(*member);
  if (!IsObject()) *this = Object();
  return std::get<std::vector<Member>>(value).emplace_back(key, Json()).second;
}

Json& Json::Add(Json item) {
  // One past the end makes EditAt grow the array by one. A value of another kind has no items, so
  // it becomes an array with this item at index 0.
  EditAt(Items().size()) = std::move(item);
  return *this;
}

Json& Json::EditAt(size_t index) {
  if (!IsArray()) *this = Array();
  auto& items = std::get<std::vector<Json>>(value);
  // Fills a gap with nulls: index 3 in an array of one item leaves nulls at 1 and 2.
  if (index >= items.size()) items.resize(index + 1);
  return items[index];
}

void Json::Remove(std::string_view key) {
  if (auto* members = std::get_if<std::vector<Member>>(&value)) {
    // Erases every duplicate, as otherwise an earlier member with the same key would show up once
    // the last one is gone.
    std::erase_if(*members, [key](const Member& member) { return member.first == key; });
  }
}

void Json::Overlay(const Json& changes) {
  if (!IsObject() || !changes.IsObject()) {
    *this = changes;
    return;
  }
  // A key that is new here starts as null and is then replaced by the change. {a: {x: 1, y: 2}}
  // overlaid with {a: {x: 5}} gives {a: {x: 5, y: 2}}. A null change stores null and does not
  // remove the member.
  for (const auto& [key, change] : changes.Members()) Edit(key).Overlay(change);
}

bool Json::operator==(const Json& other) const {
  // Lets 1 equal 1.0, which the variant would call different kinds. Two integers still compare
  // exactly below, and objects compare member by member in order.
  if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return Number() == other.Number();
  return value == other.value;
}

}  // namespace engine
