#include <algorithm>

#include "engine/canvas/graphics.h"
#include "engine/canvas/text_layout.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// Below a line's top, in font sizes; it centres capitals and Chinese characters in their line.
constexpr float kBaseline = 0.84f;
// Glyphs are prepared for a few scales only, so a text that swells or shrinks keeps its mesh.
constexpr float kScaleStepsPerDoubling = 3;
constexpr float kSmallestScale = 0.25f;

float RoundScaleUp(float scale) {
  const float steps = std::log2(std::max(kSmallestScale, scale)) * kScaleStepsPerDoubling;
  constexpr float kRoundingSlack = 0.01f;
  return std::exp2(std::ceil(steps - kRoundingSlack) / kScaleStepsPerDoubling);
}

bool IsOutlined(const Text& text) { return text.material && !text.material->shader.empty(); }

float ShareBefore(Align align) {
  return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

// Each triangle goes along one side of the quad and then another, which mesh effects rely on.
void AddQuad(Mesh& mesh, const Bounds& quad, const Bounds& uv, Color color) {
  constexpr Vec2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {1, 0}, {0, 0}, {0, 1}};
  for (const Vec2 corner : kCorners) {
    mesh.vertices.push_back(
        {Vec3(quad.min + quad.Size() * corner), color, {uv.min + uv.Size() * corner}});
  }
}

}  // namespace

Text::Text(std::string text, float size, Color color)
    : MeshGraphic(color), size(size), m_Text(std::move(text)) {}

void Text::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  MarkMeshChanged();
}

float Text::FittedSize() { return TextLayout::Fit(m_Text, weight, size, Rect().Size(), wrap).size; }

void Text::Draw(Painter& painter) {
  // The steps count from the canvas's own scale, at which most texts rest.
  const float resting = Canvas::PixelsPerUnit();
  m_PixelsPerUnit = resting * RoundScaleUp(painter.PixelsPerUnit() / resting);
  MeshGraphic::Draw(painter);
}

Text::Look Text::CurrentLook() const {
  return {size,
          m_PixelsPerUnit,
          weight,
          horizontal,
          vertical,
          wrap,
          IsOutlined(*this),
          Font::TextureVersion()};
}

bool Text::IsMeshOutdated() const { return m_MeshLook != CurrentLook(); }

void Text::FillMesh(Mesh& mesh) {
  mesh.texture = Mesh::Texture::Glyphs;
  m_MeshLook = CurrentLook();
  const Bounds box = Rect().LocalBounds();
  const TextLayout layout = TextLayout::Fit(m_Text, weight, size, box.Size(), wrap);
  const float top = box.max.y - (box.Size().y - layout.Extent().y) * ShareBefore(vertical);
  Vec2 pen{0, top - kBaseline * layout.size};
  for (const TextLayout::Line& line : layout.lines) {
    pen.x = box.min.x + (box.Size().x - line.width * layout.size) * ShareBefore(horizontal);
    for (const char32_t character : line.characters) {
      const Font::Glyph glyph =
          Font::Prepare(character, weight, layout.size * m_PixelsPerUnit, m_MeshLook.outlined);
      if (glyph.quad.Size().x > 0) {
        const Bounds quad{pen + glyph.quad.min * layout.size, pen + glyph.quad.max * layout.size};
        AddQuad(mesh, quad, glyph.uv, color);
      }
      pen.x += glyph.advance * layout.size;
    }
    pen.y -= TextLayout::kLineSpacing * layout.size;
  }
}

}  // namespace engine
