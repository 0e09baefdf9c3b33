/*
 * Holds a colour as four floats, with constexpr arithmetic that works on each channel separately.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Red, green, blue and opacity from 0 to 1, not premultiplied. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    // Bits above the lowest 24 are ignored: 0x1A2034 gives 26, 32 and 52, each divided by 255.
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }
  // Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Neither sums nor products are clamped, so results can leave the range from 0 to 1.
  constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  // Scales the opacity too; WithAlpha changes opacity alone.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
