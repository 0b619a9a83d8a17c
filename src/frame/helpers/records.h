// Lists of read-only records: reading them from content, and looking one up.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Each element of a JSON array, through T::FromJson.
template <class T>
std::vector<T> ReadRecords(const Json& array) {
  std::vector<T> records;
  records.reserve(array.Items().size());
  for (const Json& item : array.Items()) records.push_back(T::FromJson(item));
  return records;
}

// These give null when there is no such record.
template <class T, class Match>
const T* FirstWhere(const std::vector<T>& records, Match match) {
  const auto found = std::ranges::find_if(records, match);
  return found == records.end() ? nullptr : &*found;
}

template <class T, class Match>
const T* LastWhere(const std::vector<T>& records, Match match) {
  const auto found = std::find_if(records.rbegin(), records.rend(), match);
  return found == records.rend() ? nullptr : &*found;
}

template <class T, class Field, class Value>
const T* FirstWith(const std::vector<T>& records, Field field, const Value& value) {
  return FirstWhere(records, [&](const T& record) { return std::invoke(field, record) == value; });
}

template <class T>
const T* RecordAt(const std::vector<T>& records, int index) {
  return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

}  // namespace brisvane
