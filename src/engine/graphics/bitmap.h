#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Pixels in memory, top row first, with straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  static Bitmap Filled(int width, int height, Rgba color = {});
  // PNG or JPEG. Nothing for anything else, or for a picture too large to be meant for a screen.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  static std::optional<Bitmap> Read(const std::string& file);
  bool WritePng(const std::string& file) const;

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Bitmap Halved() const;
  // Gives clear pixels the colour of a neighbour, so that smoothing draws no dark fringe.
  void BleedEdges();
};

}  // namespace engine
