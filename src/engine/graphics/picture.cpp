/*
 * Hands out shared pictures, either from content by path or made from bitmaps. For a content
 * picture, TryLoad takes only size and borders from the index; the pixels come later through
 * ReadPixels, from a read that ReadAhead began or else from disk. For a picture made from a
 * bitmap, an edit gives a new stamp and is remembered for a while, so that ChangedSince can tell
 * the holder of an older stamp what it lacks.
 */
#include "engine/graphics/picture.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/work_queue.h"

namespace engine {

// ReadPixels may run on several threads for one picture, so the lock lets just one of them take
// the future.
struct PixelsAhead {
  std::mutex mutex;
  std::future<Bitmap> pixels;
};

namespace {

RunState<std::map<std::string, PictureRef, std::less<>>> loaded;
RunState<bool> readingAhead;

WorkQueue& Readers() {
  // Few enough to leave the frame a core of its own.
  constexpr unsigned kMostReaders = 4;
  // Half of 2 cores gives 1 reader, and half of 16 is held to 4. An unknown core count is reported
  // as 0 and raised to 1.
  static WorkQueue queue(std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostReaders));
  return queue;
}

Bitmap ReadFile(const std::string& name) {
  auto bitmap = Bitmap::Read(Content::FilePath(name + ".png"));
  if (!bitmap) Log::Error("Unreadable picture {}", name);
  // One clear pixel stands in for an unreadable file, so callers still get a bitmap that they can
  // draw.
  return std::move(bitmap).value_or(Bitmap::Filled(1, 1));
}

uint64_t NextStamp() {
  static uint64_t last = 0;
  return ++last;
}

// Path to [width, height, left, top, right, bottom], written by the bake.
const std::map<std::string, Json, std::less<>>& Index() {
  static const auto index = [] {
    const Json tree = Content::Tree("pictures");
    return std::map<std::string, Json, std::less<>>(tree.Members().begin(), tree.Members().end());
  }();
  return index;
}

}  // namespace

Picture::Picture() : stamp(NextStamp()) {}

PictureRef Picture::TryLoad(std::string_view path) {
  if (const auto found = loaded->find(path); found != loaded->end()) return found->second;
  const auto entry = Index().find(path);
  if (entry == Index().end()) return nullptr;
  const Json& numbers = entry->second;
  const PictureRef picture(new Picture());
  picture->name = path;
  picture->size = ReadVec2(numbers);
  picture->slices = {numbers.At(2).AsFloat(), numbers.At(3).AsFloat(), numbers.At(4).AsFloat(),
                     numbers.At(5).AsFloat()};
  return loaded->emplace(path, picture).first->second;
}

PictureRef Picture::Load(std::string_view path) {
  PictureRef picture = TryLoad(path);
  if (!picture) Log::Error("Missing picture {}", path);
  return picture;
}

PictureRef Picture::FromBitmap(Bitmap bitmap, std::string name) {
  const PictureRef picture(new Picture());
  picture->name = std::move(name);
  picture->size = Vec2(bitmap.width, bitmap.height);
  picture->pixels = std::move(bitmap);
  return picture;
}

PictureRef Picture::Decode(std::string_view bytes, std::string name) {
  auto bitmap = Bitmap::Decode(bytes);
  return bitmap ? FromBitmap(std::move(*bitmap), std::move(name)) : nullptr;
}

void Picture::ReleaseUnused() {
  // A count of 1 means that only this map still holds the picture.
  std::erase_if(*loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Picture::SetReadingAhead(bool on) { *readingAhead = on; }
bool Picture::IsReadingAhead() { return *readingAhead; }

Bitmap& Picture::EditPixels() { return EditPixels({{0, 0}, {pixels.width, pixels.height}}); }

Bitmap& Picture::EditPixels(const Area& area) {
  // Enough for the glyphs that one frame adds to a page.
  constexpr size_t kRememberedEdits = 64;
  stamp = NextStamp();
  if (edits.size() == kRememberedEdits) {
    // Edits are kept in order of their stamps, so the front one is the oldest, and whoever has a
    // stamp below it can no longer be told everything.
    forgottenUpTo = edits.front().first;
    edits.erase(edits.begin());
  }
  edits.emplace_back(stamp, area);
  return pixels;
}

std::optional<Picture::Area> Picture::ChangedSince(uint64_t earlier) const {
  // A stamp equal to the limit still serves, because it already includes the forgotten edit.
  if (earlier < forgottenUpTo || IsFromContent()) return std::nullopt;
  std::optional<Area> changed;
  for (const auto& [edited, area] : edits) {
    if (edited <= earlier) continue;
    // One box around all later edits: (0, 0) to (4, 4) and (10, 2) to (12, 6) give (0, 0) to (12,
    // 6). With no later edit the result is an empty area, not nothing.
    changed = changed ? Area{glm::min(changed->min, area.min), glm::max(changed->max, area.max)} : area;
  }
  return changed.value_or(Area{});
}

Bitmap Picture::ReadPixels() const {
  if (!IsFromContent()) return pixels;
  if (ahead) {
    const std::lock_guard lock(ahead->mutex);
    // Taken once: a later drawing at another size reads afresh, and the pixels are not kept twice.
    if (ahead->pixels.valid()) return ahead->pixels.get();
  }
  return ReadFile(name);
}

void Picture::ReadAhead() {
  if (!*readingAhead || !IsFromContent() || ahead) return;
  ahead = std::make_shared<PixelsAhead>();
  const std::lock_guard lock(ahead->mutex);
  // The job copies the name and does not touch the picture, which may be gone before a helper gets
  // to it.
  ahead->pixels = Readers().Submit([path = name] { return ReadFile(path); });
}

}  // namespace engine
