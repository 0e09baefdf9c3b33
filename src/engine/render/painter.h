#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes.h"
#include "engine/render/tessellator.h"

namespace engine {

// Turns shapes into the frame's one batched vertex stream. Drawables get it with their node's
// pose, opacity and material set, and give positions in that node's space. It never touches GL.
class Painter {
 public:
  const Affine& Transform() const { return m_Transform; }
  // Holds until the next drawable. The default Affine draws in world space.
  void SetTransform(const Affine& transform);
  // How many pixels one unit of the current space covers on screen.
  float PixelsPerUnit() const;

  void DrawLine(Vec3 start, Vec3 end, float width, Color color, bool roundCaps = true,
                const Dashes& dashes = {});
  // A thickness of 0 fills the shape.
  void DrawArc(Vec2 center, float radius, float thickness, float startAngle, float endAngle,
               Color color, const Dashes& dashes = {});
  void DrawBox(const Bounds& box, float cornerRadius, float thickness, Color color,
               const Dashes& dashes = {});
  void DrawPolyline(std::span<const Vec2> points, float width, bool closed, Color color,
                    const Dashes& dashes = {});
  void DrawPolygon(std::span<const Vec2> points, Color color);
  void DrawSprite(Sprite sprite, const Bounds& box, Color color);
  void DrawMesh(const Mesh& mesh);

  struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
  };
  void DrawRibbon(std::span<const RibbonPoint> points);

 private:
  friend class SceneWalker;

  // What a node inherits from its ancestors.
  struct Pose {
    Affine transform;
    float opacity = 1;
    float flash = 0;
  };
  void Paint(Drawable& drawable, const Pose& pose);

  // Flat shapes are drawn at the depth of their node, so that they map to the screen linearly.
  Vec2 OffsetToScreen(Vec2 offset) const { return m_AxisX * offset.x + m_AxisY * offset.y; }
  Vec2 ToScreen(Vec2 point) const { return m_Origin + OffsetToScreen(point); }
  Bounds ToScreen(const Bounds& box, float margin = 0) const;
  bool Shows(const Bounds& box, float margin, Color color) const;
  PackedColor Pack(Color color) const;

  void TraceArc(Vec2 center, float radius, float from, float to);
  void TraceBox(const Bounds& box, float cornerRadius);
  void FillPath(std::span<const Vec2> path, Color color, Tessellator::Form form);
  void StrokePath(std::span<const Vec2> path, float width, bool closed, Color color);
  void StrokeAlongX(float from, float to, float width, bool roundCaps, Color color);

  Tessellator m_Out;
  Projection m_Projection;
  Affine m_Transform;
  Vec2 m_Origin, m_AxisX, m_AxisY;
  const Drawable* m_Drawable = nullptr;
  Color m_Tint;
  float m_Flash = 0;

  // Scratch space, kept so that drawing allocates nothing.
  std::vector<Vec2> m_Path, m_Dash, m_ScreenPath;
  std::vector<Tessellator::Rib> m_Ribs;
  std::vector<DrawVertex> m_Triangles;
};

// Below an interface camera, this keeps the drawing of the nodes under it within a rectangle.
class Clipper : public Drawable {
 public:
  // In the node's space.
  virtual Bounds ClipBounds() const = 0;
  void Draw(Painter&) override {}
};

}  // namespace engine
