#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Latin and Chinese glyphs. Measuring needs no window and does not depend on its size.
namespace engine::Font {

enum class Weight { Regular, Bold };

// Lengths are for a font size of 1, from the pen on the baseline.
struct Glyph {
  float advance = 0;
  // The quad to draw, empty for a blank, and its place in Mesh::Texture::Glyphs, in texels.
  Bounds quad, uv;
};

float Advance(char32_t character, Weight weight);
// Whether any of the fonts has the character.
bool Has(char32_t character);
// Makes sure the glyph is in the texture, sharp when the font size covers `pixels` on screen.
// One that is to be outlined takes several times the room.
Glyph Prepare(char32_t character, Weight weight, float pixels, bool outlined = false);
// Changes whenever glyphs prepared earlier must be prepared again.
uint64_t TextureVersion();

}  // namespace engine::Font
