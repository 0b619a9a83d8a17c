#pragma once

#include "frame/prelude.h"

namespace brisvane {

class RandomUtil {
 public:
  // True with the chance `value`.
  static bool GetBool(double value);
  static bool GetBool(Random& random, double value);

  // An element whose index is not excluded. With more exclusions than elements, `index` is -1 and
  // the result empty; with no element left, it throws std::out_of_range.
  template <class T>
  static T GetRandomItem(const std::vector<T>& source, int& index, const std::vector<int>& excludes) {
    index = PickIndex(static_cast<int>(source.size()), excludes);
    return index == -1 ? T() : source[index];
  }
  template <class T>
  static T GetRandomItem(const std::vector<T>& source, const std::vector<int>& excludes) {
    int index = 0;
    return GetRandomItem(source, index, excludes);
  }

 private:
  static int PickIndex(int count, const std::vector<int>& excludes);
};

}  // namespace brisvane
