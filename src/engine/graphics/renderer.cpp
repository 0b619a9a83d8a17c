#include "engine/graphics/renderer.h"

#include <SDL_image.h>

#include <atomic>
#include <thread>

#include "engine/graphics/sdl_handles.h"
#include "engine/graphics/software_triangles.h"

namespace engine {
namespace {

struct CachedTexture {
  std::weak_ptr<const Picture> picture;
  uint64_t stamp = 0;
  SdlTexture texture;
};

Bitmap PixelsFor(const Picture& picture, int halvings) {
  constexpr float kWidthTolerance = 0.9f;
  Bitmap bitmap = picture.ReadPixels();
  if (!picture.IsFromContent()) return bitmap;
  const float wantedWidth = picture.Size().x / static_cast<float>(1 << halvings);
  while (bitmap.width > 1 && static_cast<float>(bitmap.width) / 2 >= wantedWidth * kWidthTolerance) {
    bitmap = bitmap.Halved();
  }
  bitmap.BleedEdges();
  return bitmap;
}

// Decoding is most of a new scene's first frame, and each picture decodes on its own.
std::vector<Bitmap> PixelsSideBySide(const std::vector<std::pair<const Picture*, int>>& wanted) {
  constexpr unsigned kMostReaders = 8;
  std::vector<Bitmap> bitmaps(wanted.size());
  std::atomic<size_t> next = 0;
  const auto read = [&] {
    for (size_t at = next++; at < wanted.size(); at = next++) {
      bitmaps[at] = PixelsFor(*wanted[at].first, wanted[at].second);
    }
  };
  const unsigned count = std::min<unsigned>(
      {kMostReaders, std::thread::hardware_concurrency(), static_cast<unsigned>(wanted.size())});
  std::vector<std::jthread> readers;
  for (unsigned helper = 1; helper < count; ++helper) readers.emplace_back(read);
  read();
  return bitmaps;
}

SDL_Rect WholePixels(const Rect& rect) {
  const glm::ivec2 low(glm::round(rect.min)), high(glm::round(rect.max));
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

using Vertex = DrawList::Vertex;

// The software renderer multiplies a triangle's area by a texel's place in 32 bits, and reads the
// wrong texels once a side is longer than this.
float LongestSafeSide(SDL_Texture* texture) {
  constexpr float kLargestProduct = 1 << 28;
  glm::ivec2 size;
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return std::sqrt(kLargestProduct / static_cast<float>(std::max(size.x, size.y)));
}

}  // namespace

struct Renderer::State {
  SDL_Renderer* target;
  bool isSoftware;
  std::map<std::pair<const Picture*, int>, CachedTexture> textures;
  std::vector<DrawList::Vertex> snapped;

  // A texture holds its picture's pixels as they were when it was made, which are as new as any
  // batch painted before then: a page of glyphs that grew while a frame was painted is made once.
  bool IsCurrent(const DrawList::Batch& batch) const {
    const auto found = textures.find({batch.picture, batch.halvings});
    return found != textures.end() && found->second.stamp >= batch.stamp;
  }

  // A picture made from pixels keeps its texture, and only the part edited since is sent again.
  bool Patch(const DrawList::Batch& batch) {
    const auto found = textures.find({batch.picture, batch.halvings});
    if (found == textures.end()) return false;
    const std::optional<Picture::Area> changed = batch.picture->ChangedSince(found->second.stamp);
    const Bitmap& pixels = batch.picture->OwnPixels();
    glm::ivec2 size;
    SDL_QueryTexture(found->second.texture.get(), nullptr, nullptr, &size.x, &size.y);
    if (!changed || size != glm::ivec2(pixels.width, pixels.height)) return false;
    const glm::ivec2 extent = changed->max - changed->min;
    if (extent.x > 0 && extent.y > 0) {
      const SDL_Rect rect{changed->min.x, changed->min.y, extent.x, extent.y};
      SDL_UpdateTexture(found->second.texture.get(), &rect, &pixels.At(rect.x, rect.y),
                        pixels.width * static_cast<int>(sizeof(Rgba)));
    }
    found->second.stamp = batch.picture->Stamp();
    return true;
  }

  // Textures are made here, on the drawing thread; only the pixels are read on helpers.
  void UploadNew(const DrawList& list) {
    std::vector<std::pair<const Picture*, int>> wanted;
    std::vector<const DrawList::Batch*> batches;
    for (const DrawList::Batch& batch : list.batches) {
      if (!batch.picture || batch.vertexCount == 0 || IsCurrent(batch)) continue;
      if (!batch.picture->IsFromContent() && Patch(batch)) continue;
      if (std::ranges::find(wanted, std::pair(batch.picture, batch.halvings)) != wanted.end()) continue;
      wanted.emplace_back(batch.picture, batch.halvings);
      batches.push_back(&batch);
    }
    std::vector<Bitmap> bitmaps = PixelsSideBySide(wanted);
    for (size_t at = 0; at < batches.size(); ++at) Upload(*batches[at], bitmaps[at]);
  }

  void Upload(const DrawList::Batch& batch, const Bitmap& bitmap) {
    CachedTexture& cached = textures[{batch.picture, batch.halvings}];
    cached = {batch.picture->weak_from_this(), batch.picture->Stamp(),
              SdlTexture(SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           bitmap.width, bitmap.height))};
    SDL_UpdateTexture(cached.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Rgba));
    SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
  }

  SDL_Texture* TextureOf(const DrawList::Batch& batch) {
    if (!batch.picture) return nullptr;
    if (!IsCurrent(batch)) Upload(batch, PixelsFor(*batch.picture, batch.halvings));
    return textures[{batch.picture, batch.halvings}].texture.get();
  }

  // The software renderer truncates sizes and places apart, which would open seams between slices.
  const std::vector<DrawList::Vertex>& VerticesOf(const DrawList& list) {
    if (!isSoftware) return list.vertices;
    snapped = list.vertices;
    for (auto& vertex : snapped) vertex.position = glm::round(vertex.position);
    return snapped;
  }

  void Draw(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
    const SDL_Rect clip = WholePixels(batch.clip);
    if (SDL_RectEmpty(&clip)) return;
    SDL_RenderSetClipRect(target, &clip);
    SDL_Texture* texture = TextureOf(batch);
    const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(target, mode);
    std::vector<Vertex> pieces;
    if (isSoftware) {
      vertices = pieces = SoftwareTriangles(vertices, texture ? LongestSafeSide(texture) : INFINITY,
                                            {{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}});
    }
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(target, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), nullptr, 0);
  }
};

Renderer::Renderer(SDL_Renderer* target) {
  // Once here, so that pictures read side by side find the decoders ready.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(target, &info);
  state.reset(new State{target, (info.flags & SDL_RENDERER_SOFTWARE) != 0});
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list) {
  std::erase_if(state->textures, [](const auto& entry) { return entry.second.picture.expired(); });
  SDL_RenderSetClipRect(state->target, nullptr);
  SDL_SetRenderDrawColor(state->target, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(state->target);
  state->UploadNew(list);
  const auto& vertices = state->VerticesOf(list);
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.vertexCount > 0)
      state->Draw(batch, std::span(vertices).subspan(batch.firstVertex, batch.vertexCount));
  }
  SDL_RenderFlush(state->target);
}

size_t Renderer::TextureCount() const { return state->textures.size(); }

}  // namespace engine
