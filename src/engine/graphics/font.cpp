#include "engine/graphics/font.h"

#include <SDL_ttf.h>

#include <fstream>

#include "engine/core/content.h"
#include "engine/core/utf8.h"
#include "engine/graphics/sdl_handles.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 512;
constexpr int kPageSize = 512;
constexpr size_t kMostPages = 12;
constexpr int kPadding = 2;
constexpr Rgba kClearWhite{255, 255, 255, 0};
constexpr SDL_Color kWhite{255, 255, 255, 255};
// Glyphs are rendered at these sizes only, so that a scaling text does not render every frame.
constexpr int kRenderedSizes[] = {12, 15, 18, 21, 24, 28, 32, 37, 43, 50, 58, 68, 80, 96, 116, 140, 170, 210};

// Pages filled row by row, shared by all fonts.
struct Atlas {
  std::vector<PictureRef> pages;
  glm::ivec2 pen{0, 0};
  int rowHeight = 0;

  Font::Glyph Add(const SDL_Surface& surface, const SDL_Rect& ink) {
    const glm::ivec2 size(ink.w + 2 * kPadding, ink.h + 2 * kPadding);
    if (size.x > kPageSize || size.y > kPageSize) return {};
    MakeRoom(size);
    const glm::ivec2 corner = pen + kPadding;
    Bitmap& page = pages.back()->EditPixels({corner, corner + glm::ivec2(ink.w, ink.h)});
    for (int y = 0; y < ink.h; ++y) {
      for (int x = 0; x < ink.w; ++x) {
        page.At(pen.x + kPadding + x, pen.y + kPadding + y).a = Coverage(surface, ink.x + x, ink.y + y);
      }
    }
    const Vec2 low(pen.x + 1, kPageSize - pen.y - size.y + 1);
    pen.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return {pages.back().get(), {low / float{kPageSize}, (low + Vec2(size - 2)) / float{kPageSize}}};
  }

  void MakeRoom(glm::ivec2 size) {
    if (pen.x + size.x > kPageSize) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    if (!pages.empty() && pen.y + size.y <= kPageSize) return;
    pages.push_back(Picture::FromBitmap(Bitmap::Filled(kPageSize, kPageSize, kClearWhite)));
    pen = {0, 0};
    rowHeight = 0;
  }

  static uint8_t Coverage(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
  }
};

SDL_Rect InkOf(const SDL_Surface& surface) {
  glm::ivec2 low(surface.w, surface.h), high(0, 0);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (Atlas::Coverage(surface, x, y) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

constexpr std::string_view kBoldSuffix = "_bold";
// About one weight heavier: the font renderer's own emboldening leaves faces that are bold already.
constexpr float kEmboldening = 0.02f;

std::string FileOf(const std::string& name) { return fmt::format("Fonts/{}.ttf", name); }

// Fonts hold no game state, so they serve every run of the process.
Atlas atlas;
std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;

}  // namespace

struct Font::State {
  using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
  std::string name;
  Font* bold = nullptr;
  // A face without a bolder weight is thickened by an outline of this fraction of its size.
  float emboldening = 0;
  // Read once: faces over a file would read it again for every glyph.
  std::string file;
  Face measuring{nullptr, TTF_CloseFont};
  // A glyph is placed by its metrics without outline, and rendered with one: two faces, so that
  // neither changes its outline back and forth.
  Face placing{nullptr, TTF_CloseFont};
  Face rendering{nullptr, TTF_CloseFont};
  // Each change of size or outline empties a face's caches, so the same one is not set again.
  int placedSize = 0;
  int renderedSize = 0;
  int renderedOutline = 0;
  float capHeight = 0;
  std::unordered_map<uint64_t, float> advances;
  std::unordered_map<uint64_t, Glyph> glyphs;

  // A letter that the face lacks is drawn as the nearest one that it has, rather than as an empty box.
  char32_t Drawn(char32_t letter) const {
    if (letter == U'\u3002' && !TTF_GlyphIsProvided32(measuring.get(), letter)) return U'.';
    return letter;
  }

  // Between two bars, so that overhanging ink does not count as width.
  int Width(std::u32string text) const {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), EncodeUtf8(U"|" + text + U"|").c_str(), &width, nullptr);
    return width;
  }

  Glyph Render(char32_t letter, int size, int outline) {
    if (std::exchange(placedSize, size) != size) TTF_SetFontSize(placing.get(), size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(placing.get(), letter, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(outline - std::min(left, 0), outline + std::max(TTF_FontAscent(placing.get()), top));
    TTF_Font* face = rendering.get();
    if (std::exchange(renderedOutline, outline) != outline) TTF_SetFontOutline(face, outline);
    if (std::exchange(renderedSize, size) != size) TTF_SetFontSize(face, size);
    const SdlSurface surface(TTF_RenderGlyph32_Blended(face, letter, kWhite));
    // An outline is drawn as a band around the edges, so a thickened glyph needs its body too.
    if (surface && emboldening > 0) FillIn(*surface, letter, outline);
    const SDL_Rect ink = surface ? InkOf(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&ink)) return {};
    Glyph glyph = atlas.Add(*surface, ink);
    const Vec2 low(ink.x - pen.x, pen.y - ink.y - ink.h);
    const Rect box = Rect{low, low + Vec2(ink.w, ink.h)}.Grown(Vec2(kPadding - 1));
    glyph.box = {box.min / static_cast<float>(size), box.max / static_cast<float>(size)};
    return glyph;
  }

  // Lays the plain glyph, drawn at the placing face's size, into its outlined one.
  void FillIn(SDL_Surface& outlined, char32_t letter, int outline) const {
    const SdlSurface body(TTF_RenderGlyph32_Blended(placing.get(), letter, kWhite));
    if (!body) return;
    for (int y = 0; y < body->h && y + outline < outlined.h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(outlined.pixels) +
                                              (y + outline) * outlined.pitch);
      for (int x = 0; x < body->w && x + outline < outlined.w; ++x) {
        const uint8_t coverage =
            std::max(Atlas::Coverage(*body, x, y), Atlas::Coverage(outlined, x + outline, y + outline));
        row[x + outline] = uint32_t{coverage} << 24 | 0xFFFFFFu;
      }
    }
  }
};

Font::Font(const std::string& name, const std::string& file, float emboldening)
    : state(std::make_unique<State>()) {
  state->name = name;
  state->emboldening = emboldening;
  if (!TTF_WasInit()) TTF_Init();
  std::ifstream stream(Content::FilePath(file), std::ios::binary);
  state->file.assign(std::istreambuf_iterator<char>(stream), {});
  for (State::Face* face : {&state->measuring, &state->placing, &state->rendering}) {
    face->reset(TTF_OpenFontRW(SDL_RWFromConstMem(state->file.data(), static_cast<int>(state->file.size())),
                               1, kMeasuringSize));
    if (!*face) throw std::runtime_error("missing font " + file);
    TTF_SetFontHinting(face->get(), TTF_HINTING_NONE);
  }
  int top = 0;
  TTF_GlyphMetrics32(state->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  state->capHeight = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() = default;

Font& Font::Get(std::string_view name) {
  if (const auto found = fonts.find(name); found != fonts.end()) return *found->second;
  const std::string nameText(name);
  std::unique_ptr<Font> font(new Font(nameText, FileOf(nameText), 0));
  return *fonts.emplace(name, std::move(font)).first->second;
}

Font& Font::Bold() {
  if (state->bold) return *state->bold;
  const std::string boldName = fmt::format("{}{}", state->name, kBoldSuffix);
  if (Content::HasFile(FileOf(boldName))) return *(state->bold = &Get(boldName));
  std::unique_ptr<Font> font(new Font(boldName, FileOf(state->name), kEmboldening));
  return *(state->bold = fonts.emplace(boldName, std::move(font)).first->second.get());
}

void Font::TrimGlyphs() {
  if (atlas.pages.size() <= kMostPages) return;
  atlas = {};
  for (const auto& [name, font] : fonts) font->state->glyphs.clear();
}

float Font::CapHeight() const { return state->capHeight; }

float Font::Advance(char32_t letter, char32_t next) {
  letter = state->Drawn(letter);
  next = state->Drawn(next);
  const auto [entry, isNew] = state->advances.try_emplace(uint64_t{letter} << 32 | next);
  if (isNew) {
    // Letters are drawn one by one, so an "f" must not be measured as part of a ligature.
    const std::u32string rest = next && letter != 'f' ? std::u32string(1, next) : U"";
    entry->second = static_cast<float>(state->Width(letter + rest) - state->Width(rest)) / kMeasuringSize +
                    2 * state->emboldening;
  }
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter, float pixelSize, float outline) {
  letter = state->Drawn(letter);
  const int size = *std::lower_bound(std::begin(kRenderedSizes), std::end(kRenderedSizes) - 1, pixelSize);
  const int outlinePixels =
      static_cast<int>(std::ceil((outline + state->emboldening) * static_cast<float>(size)));
  const auto [entry, isNew] = state->glyphs.try_emplace(uint64_t{letter} << 32 | size << 16 | outlinePixels);
  if (isNew) entry->second = state->Render(letter, size, outlinePixels);
  return entry->second;
}

}  // namespace engine
