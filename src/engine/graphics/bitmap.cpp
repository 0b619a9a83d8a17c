/*
 * Turns encoded pictures into RGBA pixels and back, and prepares them for drawing at smaller
 * sizes. Decode checks the size that the header claims before SDL_image sees the bytes, while Read
 * hands a file straight to it. Both end in FromSurface, which brings other formats to RGBA32 and
 * copies the rows closely packed.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

#include "engine/graphics/sdl_handles.h"

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 4096;

// Bytes past the end are left out, so a field that is cut off gives a smaller number. The bytes
// 0x02 0x58 give 2 * 256 + 88 = 600.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t number = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i)
    number = number << 8 | static_cast<uint8_t>(bytes[i]);
  return number;
}

std::optional<uint32_t> LongestJpegSide(std::string_view bytes) {
  constexpr uint32_t kFirstFrameMarker = 0xffc0, kLastFrameMarker = 0xffc2;
  // A segment's length counts its own two bytes but not the marker, hence the 2 added: one at 2
  // with length 16 leads to 20. Even a length of 0 moves on, so the loop ends.
  for (size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xff'; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker < kFirstFrameMarker || marker > kLastFrameMarker) continue;
    return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return std::nullopt;
}

// The decoder goes through the whole length that a chunk claims, even past the end of the bytes, and
// a hostile length keeps it busy for many seconds. So each chunk must lie within the file.
bool PngChunksFit(std::string_view bytes) {
  constexpr size_t kSignature = 8, kLengthTypeAndCheck = 12;
  size_t at = kSignature;
  while (at < bytes.size()) {
    if (bytes.size() - at < kLengthTypeAndCheck) return false;
    const size_t length = BigEndian(bytes, at, 4);
    // Subtracted on the right rather than added on the left, so that a huge length cannot
    // overflow. The check above keeps the right side from wrapping below zero.
    if (length > bytes.size() - at - kLengthTypeAndCheck) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kLengthTypeAndCheck + length;
  }
  return true;
}

// Read from the header, before the decoder allocates whatever the file claims. Nothing for a file
// that is neither a PNG whose chunks fit nor a JPEG.
std::optional<uint32_t> LongestSide(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) {
    if (!PngChunksFit(bytes)) return std::nullopt;
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  }
  return bytes.starts_with("\xff\xd8") ? LongestJpegSide(bytes) : std::nullopt;
}

std::optional<Bitmap> FromSurface(SdlSurface loaded) {
  if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!loaded) return std::nullopt;
  Bitmap bitmap = Bitmap::Filled(loaded->w, loaded->h);
  // The surface's rows may be padded up to its pitch and the bitmap's are not, so each side gives
  // its own row length.
  SDL_ConvertPixels(loaded->w, loaded->h, SDL_PIXELFORMAT_RGBA32, loaded->pixels, loaded->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Rgba));
  return bitmap;
}

// Weighted by alpha, so that clear pixels lend no colour.
Rgba Average(const std::array<Rgba, 4>& block) {
  unsigned r = 0, g = 0, b = 0, a = 0;
  for (const Rgba& pixel : block) {
    r += pixel.r * pixel.a;
    g += pixel.g * pixel.a;
    b += pixel.b * pixel.a;
    a += pixel.a;
  }
  // One opaque red pixel among three clear ones gives r = 255 * 255 / 255 = 255 and a = 255 / 4 =
  // 63: still full red, only fainter. Four clear pixels would divide by zero.
  if (a == 0) return {};
  return {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / block.size())};
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Rgba color) {
  return {width, height, std::vector<Rgba>(static_cast<size_t>(width) * height, color)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const auto side = LongestSide(bytes);
  if (!side || *side > kLongestSide) return std::nullopt;
  return FromSurface(
      SdlSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

std::optional<Bitmap> Bitmap::Read(const std::string& file) {
  return FromSurface(SdlSurface(IMG_Load(file.c_str())));
}

bool Bitmap::WritePng(const std::string& file) const {
  return IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) == 0;
}

Bitmap Bitmap::Halved() const {
  // Rounded up, so that an odd side keeps its last column or row. A width of 5 gives 3, and the
  // last column averages column 4 with itself.
  Bitmap half = Filled((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const int top = 2 * y, bottom = std::min(top + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      half.At(x, y) = Average({At(left, top), At(right, top), At(left, bottom), At(right, bottom)});
    }
  }
  return half;
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a != 0) continue;
      for (const Rgba near : {At(std::max(x - 1, 0), y), At(std::min(x + 1, width - 1), y),
                              At(x, std::max(y - 1, 0)), At(x, std::min(y + 1, height - 1))}) {
        // Alpha stays 0, so a pixel filled here is no source for the next one, and colour spreads
        // by one pixel only. With several coloured neighbours the last in the list wins.
        if (near.a != 0) At(x, y) = {near.r, near.g, near.b, 0};
      }
    }
  }
}

}  // namespace engine
