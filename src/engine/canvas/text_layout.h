#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace engine {

// A text broken into lines, at a font size at which they fit their box.
struct TextLayout {
  // From one baseline to the next, in font sizes.
  static constexpr float kLineSpacing = 1.25f;

  struct Line {
    std::u32string characters;
    // In font sizes.
    float width = 0;
    // It goes on from the line before, which wrapped.
    bool continues = false;
  };

  // Starts at `size` and shrinks as far as needed. A side of the box that is 0 sets no limit.
  static TextLayout Fit(std::string_view text, Font::Weight weight, float size, Vec2 box,
                        bool wrap);

  Vec2 Extent() const;

  float size = 0;
  std::vector<Line> lines;
};

}  // namespace engine
