#pragma once

#include <optional>
#include <span>

#include "engine/core/color.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes.h"

namespace engine {

// Turns shapes into the frame's one batched vertex stream. Drawables get it with their node's
// pose, opacity and material set, and give positions in that node's space. It never touches GL.
class Painter {
 public:
  const Affine& Transform() const;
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
  void DrawPolygon(std::span<const Vec2> points, Color color);
  void DrawSprite(Sprite sprite, const Bounds& box, Color color);
  void DrawMesh(const Mesh& mesh);

  struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
  };
  void DrawRibbon(std::span<const RibbonPoint> points);
};

// Below an interface camera, this keeps the drawing of the nodes under it within a rectangle.
class Clipper : public Drawable {
 public:
  // In the node's space.
  virtual Bounds ClipBounds() const = 0;
  void Draw(Painter&) override {}
};

}  // namespace engine
