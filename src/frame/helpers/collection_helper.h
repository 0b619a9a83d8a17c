#pragma once

#include "frame/prelude.h"

namespace brisvane {

class CollectionHelper {
 public:
  template <class Collection>
  static bool IsNullOrEmpty(const Collection* collection) {
    return !collection || std::empty(*collection);
  }

  // Shuffles the elements from `start` on, with a generator of its own.
  template <class List>
  static void Shuffle(List& list, size_t start = 0, std::optional<int> seed = std::nullopt) {
    if (start >= std::size(list)) return;
    auto tail = std::span(list).subspan(start);
    Generator(seed).Shuffle(tail);
  }

  // Throws std::out_of_range on an empty list.
  template <class List>
  static auto GetRandomItem(const List& list, std::optional<int> seed = std::nullopt) {
    return list.at(Generator(seed).Range(0, static_cast<int>(list.size())));
  }

  // Despite its name, one of the values.
  template <class Key, class Value>
  static Value GetRandomKey(const std::map<Key, Value>& dict, std::optional<int> seed = std::nullopt) {
    std::vector<Value> values;
    for (const auto& entry : dict) values.push_back(entry.second);
    return GetRandomItem(values, seed);
  }

  // -1 when nothing matches.
  template <class T, class Match>
  static int FindIndex(const std::vector<T>& array, int startIndex, int count, Match match) {
    if (startIndex < 0 || count < 0 || startIndex > std::ssize(array) - count)
      throw std::out_of_range("startIndex");
    for (int i = startIndex; i < startIndex + count; ++i) {
      if (match(array[i])) return i;
    }
    return -1;
  }
  template <class T, class Match>
  static int FindIndex(const std::vector<T>& array, Match match) {
    return FindIndex(array, 0, static_cast<int>(array.size()), match);
  }
  template <class T, class Match>
  static bool Exists(const std::vector<T>& array, Match match) {
    return FindIndex(array, match) != -1;
  }

  // T's empty value when nothing matches.
  template <class T, class Match>
  static T Find(const std::vector<T>& array, Match match) {
    const int index = FindIndex(array, match);
    return index == -1 ? T() : array[index];
  }
  template <class T, class Match>
  static std::vector<T> FindAll(std::vector<T> array, Match match) {
    std::erase_if(array, [&](const T& element) { return !match(element); });
    return array;
  }

  // These two match the values.
  template <class Key, class Value, class Match>
  static std::map<Key, Value> FindAll(std::map<Key, Value> dictionary, Match match) {
    std::erase_if(dictionary, [&](const auto& entry) { return !match(entry.second); });
    return dictionary;
  }
  template <class Key, class Value, class Match>
  static std::optional<std::pair<Key, Value>> Find(const std::map<Key, Value>& dictionary, Match match) {
    for (const auto& entry : dictionary) {
      if (match(entry.second)) return entry;
    }
    return std::nullopt;
  }

  // The comparer answers below, at or above 0. Ties keep the earlier element.
  template <class T, class Comparer>
  static T MaxElement(const std::vector<T>& source, Comparer comparer) {
    T candidate = source.at(0);
    for (const T& element : source) {
      if (comparer(candidate, element) < 0) candidate = element;
    }
    return candidate;
  }
  template <class T, class Comparer>
  static T MinElement(const std::vector<T>& source, Comparer comparer) {
    return MaxElement(source, [&](const T& a, const T& b) { return -comparer(a, b); });
  }

  template <class T>
  static std::vector<T>& Add(std::vector<T>& list, const std::vector<T>& newList) {
    list.insert(list.end(), newList.begin(), newList.end());
    return list;
  }

  // Exchange sorts, whose order of ties the battle's ranking relies on: the first place goes to the
  // earliest of the best, and later ties are not kept in order.
  template <class List, class SelectHandler>
  static void mOrderBy(List& list, SelectHandler handler) {
    ExchangeSort(list, handler, [](const auto& keyI, const auto& keyJ) { return keyI > keyJ; });
  }
  template <class List, class SelectHandler>
  static void mOrderByDescending(List& list, SelectHandler handler) {
    ExchangeSort(list, handler, [](const auto& keyI, const auto& keyJ) { return keyI < keyJ; });
  }

 private:
  static Random Generator(std::optional<int> seed) { return seed ? Random(*seed) : Random::Fresh(); }

  // The keys are asked again at every comparison, the earlier element's first.
  template <class List, class SelectHandler, class OutOfOrder>
  static void ExchangeSort(List& list, SelectHandler handler, OutOfOrder outOfOrder) {
    for (size_t i = 0; i < list.size(); ++i) {
      for (size_t j = i + 1; j < list.size(); ++j) {
        const auto keyI = handler(list[i]);
        const auto keyJ = handler(list[j]);
        if (outOfOrder(keyI, keyJ)) std::swap(list[i], list[j]);
      }
    }
  }
};

}  // namespace brisvane
