/*
 * Turns what drawables describe in their node's space into coloured vertices in screen pixels and
 * hands them to the tessellator. Paint has to come first, as it sets the drawable, tint, flash and
 * screen axes that the drawing methods share. Sprites, meshes and polygons pass through Shows
 * before any vertex is made, so what cannot be seen costs little. Ribbons do their own checks,
 * because each of their points has its own depth.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/sprite_raster.h"

namespace engine {
namespace {

const std::string kTintProperty = "_Color";

void Include(Bounds& box, Vec2 point, float margin = 0) {
  box.min = {std::min(box.min.x, point.x - margin), std::min(box.min.y, point.y - margin)};
  box.max = {std::max(box.max.x, point.x + margin), std::max(box.max.y, point.y + margin)};
}

// Inside out, so that the first point included replaces both corners.
constexpr Bounds kNowhere{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};

}  // namespace

void Painter::Paint(Drawable& drawable, const Pose& pose) {
  m_Drawable = &drawable;
  m_Tint = kWhite;
  if (drawable.material) {
    if (const Color* tint = drawable.material->colors.Find(kTintProperty)) m_Tint = *tint;
  }
  // Opacity goes into alpha alone. Pack multiplies the colours by alpha later, so scaling them
  // here would darken them twice.
  m_Tint.a *= pose.opacity;
  m_Flash = Clamp01(pose.flash);
  SetTransform(pose.transform);
  drawable.Draw(*this);
}

void Painter::SetTransform(const Affine& transform) {
  m_Transform = transform;
  // One scale, taken at the origin's depth, serves the whole drawable. So it is drawn flat,
  // without perspective within itself.
  const float scale = m_Projection.PixelsPerUnit(transform.origin.z);
  m_Origin = m_Projection.ToScreen(transform.origin);
  m_AxisX = transform.x.XY() * scale;
  m_AxisY = transform.y.XY() * scale;
}

float Painter::PixelsPerUnit() const {
  return std::sqrt(std::max(m_AxisX.Dot(m_AxisX), m_AxisY.Dot(m_AxisY)));
}

Bounds Painter::ToScreen(const Bounds& box, float margin) const {
  const float x = std::abs(box.Size().x) / 2 + margin, y = std::abs(box.Size().y) / 2 + margin;
  // Half the size of the upright box around the turned one. With half sides of 2 and 1 at 10
  // pixels a unit, a quarter turn gives a reach of 10 across and 20 up.
  const Vec2 reach{std::abs(m_AxisX.x) * x + std::abs(m_AxisY.x) * y,
                   std::abs(m_AxisX.y) * x + std::abs(m_AxisY.y) * y};
  const Vec2 center = ToScreen(box.Center());
  return {center - reach, center + reach};
}

bool Painter::Shows(const Bounds& box, float margin, Color color) const {
  // The axes are parallel or one is zero, so the drawable has no area on the screen.
  const bool flat = m_AxisX.x * m_AxisY.y == m_AxisX.y * m_AxisY.x;
  return color.a > 0 && !flat && m_Projection.Sees(m_Transform.origin.z) &&
         m_Out.Overlaps(ToScreen(box, margin));
}

PackedColor Painter::Pack(Color color) const {
  color = color * m_Tint;
  // The order of the arguments matters: in this one NaN comes out as 0, whereas converting NaN to
  // an integer would be undefined.
  const auto limit = [](float value) { return std::max(0.f, std::min(value, 1.f)); };
  const float alpha = limit(color.a) * 255;
  const auto pack = [&](float value) {
    // The flash moves the colour towards white before alpha is applied, so a flash never makes
    // anything more opaque. At an alpha of 0.5, a red of 0.5 packs to 64, and to 128 under a full
    // flash.
    return static_cast<uint8_t>(Lerp(limit(value), 1.f, m_Flash) * alpha + 0.5f);
  };
  return {pack(color.r), pack(color.g), pack(color.b), m_Drawable->additive ? uint8_t{0} : pack(1)};
}

void Painter::DrawSprite(Sprite sprite, const Bounds& box, Color color) {
  const Vec2 size = box.Size();
  if (!sprite || size.x == 0 || size.y == 0 || !Shows(box, 0, color)) return;
  // A box with a negative size mirrors the sprite, since its side then runs backwards from the
  // corner.
  const Vec2 corner = ToScreen(box.min), across = m_AxisX * size.x, up = m_AxisY * size.y;
  // The more enlarged side decides, so that neither lacks detail: a sprite of 100 by 100 shown at
  // 200 by 50 is prepared at 2.
  const float scale = std::max(across.Length() / sprite.Size().x, up.Length() / sprite.Size().y);
  const PackedColor packed = Pack(color);
  const auto vertex = [&](float x, float y, float u, float v) {
    // The vertex colour only multiplies the texture, so the flash must bleach the texture too, or
    // dark parts would stay dark.
    return DrawVertex{corner + across * x + up * y, packed, {u, v}, m_Flash};
  };
  for (const auto& [area, uv] : sprite.Prepare(scale).pieces) {
    m_Out.AddQuad({vertex(area.min.x, area.min.y, uv.min.x, uv.min.y),
                   vertex(area.max.x, area.min.y, uv.max.x, uv.min.y),
                   vertex(area.max.x, area.max.y, uv.max.x, uv.max.y),
                   vertex(area.min.x, area.max.y, uv.min.x, uv.max.y)},
                  DrawBatch::Texture::Sprites);
  }
}

void Painter::DrawMesh(const Mesh& mesh) {
  // Leaves out an unfinished triangle at the end: of 8 vertices, 6 are drawn.
  const auto vertices = std::span(mesh.vertices).first(mesh.vertices.size() / 3 * 3);
  Bounds extent = kNowhere;
  Color strongest = kClear;
  for (const MeshVertex& vertex : vertices) {
    Include(extent, vertex.position.XY());
    strongest.a = std::max(strongest.a, vertex.color.a);
  }
  if (!Shows(extent, 0, strongest)) return;

  m_Triangles.clear();
  for (const MeshVertex& vertex : vertices) {
    // Glyphs keep only their coverage, hence the full bleach.
    m_Triangles.push_back({ToScreen(vertex.position.XY()), Pack(vertex.color), vertex.uv[0], 1});
  }
  const MaterialRef& material = m_Drawable->material;
  if (material && !material->shader.empty()) {
    const auto out =
        m_Out.AddMaterialTriangles(vertices.size(), {.texture = DrawBatch::Texture::Glyphs,
                                                     .material = material,
                                                     .pixelsPerUnit = PixelsPerUnit()});
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] = {m_Triangles[i], vertices[i].uv[1], vertices[i].uv[2]};
    }
  } else if (mesh.texture == Mesh::Texture::Glyphs) {
    m_Out.AddTriangles(m_Triangles, DrawBatch::Texture::Glyphs);
  } else {
    m_Out.AddSmoothTriangles(m_Triangles);
  }
}

void Painter::DrawPolygon(std::span<const Vec2> points, Color color) {
  Bounds extent = kNowhere;
  for (Vec2 point : points) Include(extent, point);
  if (Shows(extent, 0, color)) FillPath(points, color, Tessellator::Form::Any);
}

void Painter::DrawRibbon(std::span<const RibbonPoint> points) {
  const float scale = std::max(m_Transform.x.Length(), m_Transform.y.Length());
  Bounds extent = kNowhere;
  m_Ribs.clear();
  for (const RibbonPoint& point : points) {
    const Vec3 world = m_Transform.Point(point.position);
    const Vec2 center = m_Projection.ToScreen(world);
    // The sum is finite only if all three parts are. The neighbours of a point left out are joined
    // directly.
    if (!m_Projection.Sees(world.z) || !std::isfinite(center.x + center.y + point.width)) continue;
    // Two ribs in the same place would have no direction between them.
    if (!m_Ribs.empty() && NearlyEqual(m_Ribs.back().center, center)) continue;
    const float halfWidth = point.width / 2 * scale * m_Projection.PixelsPerUnit(world.z);
    // Until the loop below turns it into a vector, the reach holds just the half width, in x.
    m_Ribs.push_back({center, {halfWidth, 0}, Pack(point.color)});
    Include(extent, center, halfWidth);
  }
  if (!m_Out.Overlaps(extent)) return;

  // Only now is the direction of each rib known.
  Vec2 before;
  for (size_t i = 0; i < m_Ribs.size(); ++i) {
    const Vec2 after =
        i + 1 < m_Ribs.size() ? RightNormal(m_Ribs[i].center, m_Ribs[i + 1].center) : Vec2();
    // Joins the normals of the segments on both sides, so that neighbouring segments share an edge
    // at the bend. The first and last rib have a segment on one side only, and the other normal is
    // left at its default.
    m_Ribs[i].reach = Miter(before, after) * m_Ribs[i].reach.x;
    before = after;
  }
  m_Out.AddStrip(m_Ribs, false);
}

}  // namespace engine
