#pragma once

#include <algorithm>
#include <random>
#include <string>

namespace brisvane {

enum class Damage { Truncated, Emptied, Noise };
constexpr Damage kEveryDamage[] = {Damage::Truncated, Damage::Emptied, Damage::Noise};

// The bytes of a file cut in half, emptied, or filled with as much noise as it held, and some.
inline std::string Damaged(const std::string& bytes, Damage damage, uint64_t seed) {
  constexpr size_t kLeastNoise = 64;
  switch (damage) {
    case Damage::Truncated: return bytes.substr(0, bytes.size() / 2);
    case Damage::Emptied: return "";
    case Damage::Noise: break;
  }
  std::mt19937_64 random(seed);
  std::string noise(std::max(bytes.size(), kLeastNoise), '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  return noise;
}

}  // namespace brisvane
