#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class Picture;
using PictureRef = std::shared_ptr<Picture>;
struct PixelsAhead;

// The edges of a nine-slice picture that do not stretch, in canvas units.
struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Borders&) const = default;
};

// Something to draw. A content picture is read from disk only when it is first drawn, and its
// texture lives as long as the picture does.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  // By content path, "Art/ui/panel". A missing one gives null, and from Load an error in the log.
  static PictureRef Load(std::string_view path);
  static PictureRef TryLoad(std::string_view path);
  // One unit a pixel.
  static PictureRef FromBitmap(Bitmap bitmap, std::string name = {});
  // Null when the bytes are not a picture of a sane size.
  static PictureRef Decode(std::string_view bytes, std::string name = {});
  // Forgets the content pictures that nothing holds any more.
  static void ReleaseUnused();
  // Off at first: where nothing is drawn, reading ahead would only cost time and memory.
  static void SetReadingAhead(bool on);
  static bool IsReadingAhead();

  const std::string& Name() const { return name; }
  Vec2 Size() const { return size; }
  const Borders& Slices() const { return slices; }

  // A part of a bitmap, in pixels from the top left.
  struct Area {
    glm::ivec2 min{0, 0};
    glm::ivec2 max{0, 0};
  };

  // For a picture made from a bitmap: its pixels, to be changed for the next drawing. Told the area
  // that changes, a texture can take just that part again.
  Bitmap& EditPixels();
  Bitmap& EditPixels(const Area& area);
  // The part of a picture made from a bitmap changed since it had `earlier` as its stamp; nothing
  // when that is no longer known.
  std::optional<Area> ChangedSince(uint64_t earlier) const;
  const Bitmap& OwnPixels() const { return pixels; }

  // Unique to this picture, and changed by every edit.
  uint64_t Stamp() const { return stamp; }
  bool IsFromContent() const { return pixels.pixels.empty(); }
  Bitmap ReadPixels() const;
  // Starts reading a content picture's pixels on a helper thread, so that its first drawing finds
  // them read. Once for each picture, and only while reading ahead is on.
  void ReadAhead();

 private:
  Picture();

  std::string name;
  Vec2 size{0, 0};
  Borders slices;
  Bitmap pixels;
  uint64_t stamp;
  std::shared_ptr<PixelsAhead> ahead;
  // The latest edits, each with the stamp it gave; edits up to `forgottenUpTo` are no longer told.
  std::vector<std::pair<uint64_t, Area>> edits;
  uint64_t forgottenUpTo = 0;
};

}  // namespace engine
