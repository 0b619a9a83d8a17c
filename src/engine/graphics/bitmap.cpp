#include "engine/graphics/bitmap.h"

#include <SDL_image.h>

#include "engine/graphics/sdl_handles.h"

namespace engine {
namespace {

constexpr uint32_t kLongestSide = 4096;

uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t number = 0;
  for (size_t i = at; i < at + count && i < bytes.size(); ++i)
    number = number << 8 | static_cast<uint8_t>(bytes[i]);
  return number;
}

// The markers are followed as the decoder follows them up to the first frame, or the size read
// could be another frame's than the one decoded: fill bytes may stand before a marker, and a few
// markers have no length.
std::optional<uint32_t> LongestJpegSide(std::string_view bytes) {
  constexpr uint8_t kFill = 0xff, kTemporary = 0x01, kFirstRestart = 0xd0, kLastRestart = 0xd7;
  const auto isFrame = [](uint8_t marker) {
    constexpr uint8_t kFirstFrame = 0xc0, kLastFrame = 0xcf, kTables = 0xc4, kReserved = 0xc8, kCoding = 0xcc;
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kTables && marker != kReserved &&
           marker != kCoding;
  };
  size_t at = 2;
  while (at + 1 < bytes.size() && bytes[at] == '\xff') {
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == kFill) {
      ++at;
    } else if (isFrame(marker)) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    } else if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
      at += 2;
    } else {
      at += 2 + BigEndian(bytes, at + 2, 2);
    }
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
    if (length > bytes.size() - at - kLengthTypeAndCheck) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kLengthTypeAndCheck + length;
  }
  return true;
}

struct Header {
  bool isPng = false;
  uint32_t longestSide = 0;
};

// Read before the decoder allocates whatever the file claims. Nothing for a file that is neither a
// PNG whose chunks fit nor a JPEG.
std::optional<Header> ReadHeader(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) {
    if (!PngChunksFit(bytes)) return std::nullopt;
    return Header{true, std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4))};
  }
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  const auto side = LongestJpegSide(bytes);
  return side ? std::optional(Header{false, *side}) : std::nullopt;
}

std::optional<Bitmap> FromSurface(SdlSurface loaded) {
  if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!loaded) return std::nullopt;
  Bitmap bitmap = Bitmap::Filled(loaded->w, loaded->h);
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
  if (a == 0) return {};
  return {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / block.size())};
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Rgba color) {
  return {width, height, std::vector<Rgba>(static_cast<size_t>(width) * height, color)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const auto header = ReadHeader(bytes);
  if (!header || header->longestSide > kLongestSide) return std::nullopt;
  // By the loader of the kind whose header was read: one that guesses the kind from the contents
  // could take a small JPEG's bytes for a huge drawing of another kind.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SdlSurface loaded(header->isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  return FromSurface(std::move(loaded));
}

std::optional<Bitmap> Bitmap::Read(const std::string& file) {
  return FromSurface(SdlSurface(IMG_Load(file.c_str())));
}

bool Bitmap::WritePng(const std::string& file) const {
  return IMG_SavePNG(SurfaceOver(*this).get(), file.c_str()) == 0;
}

Bitmap Bitmap::Halved() const {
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
        if (near.a != 0) At(x, y) = {near.r, near.g, near.b, 0};
      }
    }
  }
}

}  // namespace engine
