#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// The unit vector to the right of the way between two points, or zero when they are the same.
Vec2 RightNormal(Vec2 from, Vec2 to);
// From a corner to the point one unit off both of its edges, given their normals. Either may be
// zero.
Vec2 Miter(Vec2 before, Vec2 after);

// Writes shapes that are already in screen pixels into a draw list. Each edge gets a fringe, one
// pixel wide, that fades to nothing: far cheaper than multisampling. A polygon's fringe is made of
// triangles; a strip's is left to the shader, since thin triangles are slow to draw in software.
class Tessellator {
 public:
  // A fan is a polygon that can be seen whole from its first point.
  enum class Form { Convex, Fan, Any };

  // A cross-section of a strip, from `center - reach` to `center + reach`.
  struct Rib {
    Vec2 center, reach;
    PackedColor color;
  };

  // Empties the list, which then takes everything up to End.
  void Begin(DrawList& list);
  void End();

  const Bounds& Clip() const { return m_Clip; }
  void SetClip(const Bounds& clip);
  // False as well for a box that is not made of numbers.
  bool Overlaps(const Bounds& box) const {
    return box.max.x > m_Clip.min.x - 1 && box.min.x < m_Clip.max.x + 1 &&
           box.max.y > m_Clip.min.y - 1 && box.min.y < m_Clip.max.y + 1;
  }

  void AddPolygon(std::span<const Vec2> points, PackedColor color, Form form);
  void AddStrip(std::span<const Rib> ribs, bool closed);
  // Untextured triangles; the edges that no two of them share get a fringe.
  void AddSmoothTriangles(std::span<const DrawVertex> vertices);

  // These have no fringe, since their textures have soft edges of their own.
  void AddQuad(const DrawVertex (&corners)[4], DrawBatch::Texture texture);
  void AddTriangles(std::span<const DrawVertex> vertices, DrawBatch::Texture texture);
  // Returns the vertices to fill in.
  std::span<MaterialVertex> AddMaterialTriangles(size_t vertices, DrawBatch batch);

 private:
  void UseTexture(DrawBatch::Texture texture);
  void UsePlainColor(float area, float perimeter);
  uint32_t NextVertex() const { return static_cast<uint32_t>(m_List->vertices.size()); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void ClipEars(std::span<const Vec2> points, float winding, uint32_t base);

  DrawList* m_List = nullptr;
  Bounds m_Clip;
  // Whether the list's last batch still takes triangles.
  bool m_BatchOpen = false;
  std::vector<uint32_t> m_Corners;
};

}  // namespace engine
