/*
 * Draws images directly and mesh graphics from a kept mesh. CurrentMesh rebuilds only when the
 * mesh was marked, or its bounds, its colour or something a subclass watches has changed. A
 * rebuild fills the mesh, lets the node's running effects rework it, and last clears the texture
 * channels that the canvas does not pass on.
 */
#include "engine/canvas/graphics.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {

UiRect& Graphic::Rect() const {
  if (!m_Rect) m_Rect = GetNode().Get<UiRect>();
  return *m_Rect;
}

Image::Image(Color color, float cornerRadius, float outline)
    : Graphic(color), cornerRadius(cornerRadius), outline(outline) {}

Image::Image(Sprite sprite, Color color) : Graphic(color), sprite(sprite) {}

void Image::FitToSprite() {
  if (!sprite) return;
  UiRect& rect = Rect();
  // Adds the difference, so it holds for stretched anchors too: a span of 320 with a delta of -20
  // is 300 wide, and a 128 wide sprite makes the delta -192.
  rect.SetSizeDelta(rect.SizeDelta() + sprite.Size() - rect.Size());
}

void Image::Draw(Painter& painter) {
  Bounds box = Rect().LocalBounds();
  const Vec2 size = box.Size();
  if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
  if (!sprite) {
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    return painter.DrawBox(box, radius, outline, color);
  }
  if (keepAspect) {
    const Vec2 picture = sprite.Size();
    // A 100x50 picture in a 200x200 rect scales by min(2, 4) = 2, so it covers 200x100 around the
    // centre.
    const Vec2 half = picture * (std::min(size.x / picture.x, size.y / picture.y) / 2);
    box = {box.Center() - half, box.Center() + half};
  }
  painter.DrawSprite(sprite, box, color);
}

const Mesh& MeshGraphic::CurrentMesh() {
  const Bounds bounds = Rect().LocalBounds();
  const bool resized = bounds.min != m_MeshBounds.min || bounds.max != m_MeshBounds.max;
  if (!m_Changed && !resized && color == m_MeshColor && !IsMeshOutdated()) return m_Mesh;
  // Reset before filling, so a mark set during the rebuild causes another one.
  m_Changed = false;
  m_MeshBounds = bounds;
  m_MeshColor = color;

  m_Mesh.vertices.clear();
  FillMesh(m_Mesh);
  for (const auto& component : GetNode().Components()) {
    auto* effect = dynamic_cast<MeshEffect*>(component.get());
    if (effect && effect->IsRunning()) effect->ModifyMesh(m_Mesh);
  }
  const Canvas* canvas = GetNode().TryGetAbove<Canvas>();
  if (canvas && !canvas->extraVertexChannels) {
    for (MeshVertex& vertex : m_Mesh.vertices) vertex.uv[1] = vertex.uv[2] = {};
  }
  return m_Mesh;
}

void MeshGraphic::Draw(Painter& painter) { painter.DrawMesh(CurrentMesh()); }

void MeshEffect::MarkMeshChanged() const {
  if (MeshGraphic* graphic = GetNode().TryGet<MeshGraphic>()) graphic->MarkMeshChanged();
}

}  // namespace engine
