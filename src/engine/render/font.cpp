#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <fstream>
#include <unordered_map>

#include "engine/host/assets.h"
#include "engine/render/atlas.h"

// A glyph's texel holds its coverage in alpha. For outlines, red holds how near the glyph is, and
// green how many texels around the glyph's rectangle are still its own.
namespace engine::Font {
namespace {

enum Face { kRegular, kBold, kChinese, kFaceCount };
constexpr const char* kFiles[kFaceCount] = {"fonts/Play-Regular.ttf", "fonts/Play-Bold.ttf",
                                            "fonts/wqy-microhei.ttc"};

constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 256;
// Small text is rasterised larger than it is shown, which keeps it crisp between pixels.
constexpr float kOversampling = 1.45f;
constexpr float kLargestOversampled = 63;
// The Chinese face has no bold, so its strokes are thickened by this share of the font size.
constexpr float kFakeBold = 0.025f;

// The room left for an outline, as a share of the font size and at most in texels.
constexpr float kMarginShare = 0.28f;
constexpr int kWidestMargin = 24;
// Without an outline, just enough to keep the neighbours out of the filtering.
constexpr int kPlainMargin = 2;
// Nearness drops by this much with each texel. text_outline.frag undoes it.
constexpr int kNearnessPerTexel = 8;

struct Source {
  FT_Face face;
  FT_UInt index;
  float advance;
};

// Reads only what is asked for. Mapping a file, as the library would, soon brings all the megabytes
// of the Chinese one into memory for the sake of a few hundred glyphs.
class FontFile {
 public:
  // Returns null when it is missing, or not a font. The face must not outlive this object.
  FT_Face Open(FT_Library library, const std::string& path) {
    m_File = std::ifstream(path, std::ios::binary | std::ios::ate);
    if (!m_File) return nullptr;
    m_Stream = {.size = static_cast<unsigned long>(m_File.tellg()),
                .descriptor = {.pointer = &m_File},
                .read = Read};
    const FT_Open_Args source{.flags = FT_OPEN_STREAM, .stream = &m_Stream};
    FT_Face face = nullptr;
    return FT_Open_Face(library, &source, 0, &face) ? nullptr : face;
  }

 private:
  static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* bytes,
                            unsigned long count) {
    auto& file = *static_cast<std::ifstream*>(stream->descriptor.pointer);
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    return file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count)).gcount();
  }

  std::ifstream m_File;
  FT_StreamRec m_Stream{};
};

// The font files, each opened when a character first needs it.
class Faces {
 public:
  Faces() {
    if (FT_Init_FreeType(&m_Library)) throw std::runtime_error("the font library did not start");
  }
  ~Faces() { FT_Done_FreeType(m_Library); }

  // A character that no face has gets the Latin face's empty box, whose index is 0.
  const Source& Find(char32_t character, Weight weight) {
    auto& known = m_Sources[static_cast<int>(weight)];
    if (const auto found = known.find(character); found != known.end()) return found->second;

    FT_Face face = Open(weight == Weight::Bold ? kBold : kRegular);
    if (!FT_Get_Char_Index(face, character) && character >= ' ' &&
        FT_Get_Char_Index(Open(kChinese), character)) {
      face = Open(kChinese);
    }
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return known[character] = {face, index, static_cast<float>(advance) / face->units_per_EM};
  }

 private:
  FT_Face Open(Face which) {
    FT_Face& face = m_Faces[which];
    if (!face) face = m_Files[which].Open(m_Library, Assets::FullPath(kFiles[which]));
    if (!face) throw AssetError(std::string(kFiles[which]) + ": missing, or not a font");
    return face;
  }

  FT_Library m_Library = nullptr;
  std::array<FontFile, kFaceCount> m_Files;
  std::array<FT_Face, kFaceCount> m_Faces{};
  std::unordered_map<char32_t, Source> m_Sources[2];
};

const Source& Find(char32_t character, Weight weight) {
  static Faces faces;
  return faces.Find(character, weight);
}

int RasterSize(float pixels) {
  const float wanted = std::max(pixels, std::min(pixels * kOversampling, kLargestOversampled));
  float size = kSmallestSize;
  while (size < std::min(wanted * Atlas::Glyphs().Detail(), kLargestSize - 1)) size *= kRasterStep;
  return static_cast<int>(std::lround(size));
}

int Coverage(const FT_Bitmap& bitmap, int x, int y) {
  const bool inside =
      static_cast<unsigned>(x) < bitmap.width && static_cast<unsigned>(y) < bitmap.rows;
  return inside ? bitmap.buffer[y * bitmap.pitch + x] : 0;
}

// For the bitmap with a margin all round: 255 within the glyph, and less the further from it.
// Every texel on the glyph's edge stamps a cone, whose height tells where in it the edge lies.
std::vector<int16_t> MeasureNearness(const FT_Bitmap& bitmap, int margin) {
  const int side = 2 * margin + 1;
  std::vector<int16_t> cone(side * side);
  for (int i = 0; i < side * side; ++i) {
    const float distance = Vec2(i % side - margin, i / side - margin).Length();
    cone[i] = static_cast<int16_t>(std::lround(255 - (distance + 0.5f) * kNearnessPerTexel));
  }

  const int width = bitmap.width, height = bitmap.rows, stride = width + 2 * margin;
  std::vector<int16_t> nearness(stride * (height + 2 * margin));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int coverage = Coverage(bitmap, x, y);
      if (coverage == 0) continue;
      if (std::min({Coverage(bitmap, x - 1, y), Coverage(bitmap, x + 1, y),
                    Coverage(bitmap, x, y - 1), Coverage(bitmap, x, y + 1)}) > 127) {
        nearness[(y + margin) * stride + x + margin] = 255;
        continue;
      }
      const int lift = (coverage * kNearnessPerTexel + 127) / 255;
      for (int row = 0; row < side; ++row) {
        int16_t* to = &nearness[(y + row) * stride + x];
        const int16_t* from = &cone[row * side];
        for (int i = 0; i < side; ++i) to[i] = std::max<int16_t>(to[i], from[i] + lift);
      }
    }
  }
  return nearness;
}

// A blank has no picture.
struct Prepared {
  Glyph glyph;
  Atlas::PictureRef picture;
};

Prepared Rasterise(const Source& source, Weight weight, int size, bool outlined) {
  Glyph glyph{source.advance};
  FT_Set_Pixel_Sizes(source.face, 0, size);
  if (FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
    return {glyph};
  const FT_GlyphSlot slot = source.face->glyph;
  if (weight == Weight::Bold && !(source.face->style_flags & FT_STYLE_FLAG_BOLD)) {
    const FT_Pos growth = std::lround(size * kFakeBold * 64);
    FT_Outline_Embolden(&slot->outline, growth);
    FT_Outline_Translate(&slot->outline, -growth / 2, -growth / 2);
  }
  const FT_Bitmap& bitmap = slot->bitmap;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || !bitmap.width || !bitmap.rows) return {glyph};

  const int margin = std::min(kPlainMargin + (outlined ? static_cast<int>(size * kMarginShare) : 0),
                              kWidestMargin);
  const std::vector<int16_t> nearness = MeasureNearness(bitmap, margin);
  const int stride = bitmap.width + 2 * margin;
  const auto picture = Atlas::Glyphs().Add(stride, bitmap.rows + 2 * margin, [&](int x, int y) {
    const int row = bitmap.rows + 2 * margin - 1 - y;  // bitmaps run downward
    return PackedColor{static_cast<uint8_t>(std::min<int>(nearness[row * stride + x], 255)),
                       static_cast<uint8_t>(margin), 0,
                       static_cast<uint8_t>(Coverage(bitmap, x - margin, row - margin))};
  });

  // The quad takes in one empty texel all round, or it would cut off the filtered edge.
  const Vec2 extent(bitmap.width + 2, bitmap.rows + 2);
  const Vec2 corner(slot->bitmap_left - 1, slot->bitmap_top + 1 - extent.y);
  const Vec2 texel = picture->Corner() + Vec2(margin - 1, margin - 1);
  glyph.quad = {corner / size, (corner + extent) / size};
  glyph.uv = {texel, texel + extent};
  return {glyph, picture};
}

}  // namespace

float Advance(char32_t character, Weight weight) { return Find(character, weight).advance; }

bool Has(char32_t character) { return Find(character, Weight::Regular).index != 0; }

Glyph Prepare(char32_t character, Weight weight, float pixels, bool outlined) {
  static std::unordered_map<uint64_t, Prepared> prepared;

  const int size = RasterSize(pixels);
  const uint64_t key =
      uint64_t{character} << 32 | size << 2 | outlined << 1 | (weight == Weight::Bold);
  auto found = prepared.find(key);
  if (found == prepared.end() ||
      (found->second.picture && !Atlas::Glyphs().Use(found->second.picture))) {
    found =
        prepared.insert_or_assign(key, Rasterise(Find(character, weight), weight, size, outlined))
            .first;
  }
  return found->second.glyph;
}

uint64_t TextureVersion() { return Atlas::Glyphs().Version(); }

}  // namespace engine::Font
