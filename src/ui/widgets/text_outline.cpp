/*
 * Makes room for an outline around each glyph and chooses the material that draws it. A change of
 * colour picks the material and marks the mesh as changed; ModifyMesh then widens the mesh one
 * triangle at a time. The vertex buffer and the material cache are static, so all outlined texts
 * share them.
 */
#include "ui/widgets/text_outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "foundation/util_base.h"

namespace ringfall {
namespace {

float _Min(float a, float b, float c) { return std::min({a, b, c}); }
float _Max(float a, float b, float c) { return std::max({a, b, c}); }
Vec2 _Min(Vec2 a, Vec2 b, Vec2 c) { return {_Min(a.x, b.x, c.x), _Min(a.y, b.y, c.y)}; }
Vec2 _Max(Vec2 a, Vec2 b, Vec2 c) { return {_Max(a.x, b.x, c.x), _Max(a.y, b.y, c.y)}; }

// Moves a corner outward, and its place in the texture with it, so that the glyph stays put.
MeshVertex _SetNewPosAndUV(MeshVertex pVertex, int pOutLineWidth, Vec2 pPosCenter, Vec2 pTriangleX,
                           Vec2 pTriangleY, Vec2 pUVX, Vec2 pUVY, Vec2 pUVOriginMin,
                           Vec2 pUVOriginMax) {
  // The side of the centre on which a corner lies decides which way is outward for it.
  const float dx = pVertex.position.x > pPosCenter.x ? pOutLineWidth : -pOutLineWidth;
  const float dy = pVertex.position.y > pPosCenter.y ? pOutLineWidth : -pOutLineWidth;
  pVertex.position += {dx, dy};
  // The edge gives the texture distance per unit of length: if 20 units span 0.1 of the texture, a
  // width of 2 moves the corner by 0.01. The sign turns when the edge runs against its axis.
  pVertex.uv[0] += pUVX / pTriangleX.Length() * (pTriangleX.x > 0 ? dx : -dx) +
                   pUVY / pTriangleY.Length() * (pTriangleY.y > 0 ? dy : -dy);
  pVertex.uv[1] = pUVOriginMin;
  pVertex.uv[2] = pUVOriginMax;
  return pVertex;
}

void EnlargeTriangle(std::span<MeshVertex> corners, int width) {
  // Taken before the loop overwrites the corners, so that all three get the same centre, scale and
  // original texture bounds.
  const Vec2 a = corners[0].position.XY(), b = corners[1].position.XY(),
             c = corners[2].position.XY();
  const Vec2 uvA = corners[0].uv[0], uvB = corners[1].uv[0], uvC = corners[2].uv[0];
  Vec2 edgeX = b - a, edgeY = c - b, uvX = uvB - uvA, uvY = uvC - uvB;
  const Vec2 first = edgeX.Normalized(), second = edgeY.Normalized();
  // A triangle without area has no scale between its size and the texture.
  if (first.x * second.y == first.y * second.x) return;
  // The edge closer to horizontal serves as X, whichever of the two the triangle lists first.
  if (std::abs(first.x) <= std::abs(second.x)) {
    std::swap(edgeX, edgeY);
    std::swap(uvX, uvY);
  }
  const Vec2 center = (_Min(a, b, c) + _Max(a, b, c)) * 0.5f;
  for (MeshVertex& corner : corners) {
    corner = _SetNewPosAndUV(corner, width, center, edgeX, edgeY, uvX, uvY, _Min(uvA, uvB, uvC),
                             _Max(uvA, uvB, uvC));
  }
}

}  // namespace

std::vector<MeshVertex> TextOutline::m_VetexList;
std::map<std::string, MaterialRef> TextOutline::m_outlineMatDic;

void TextOutline::OnEnable() { ChangeColor(OutlineColor); }

void TextOutline::OnDisable() {
  SetParams();
  _Refresh();
}

void TextOutline::ChangeColor(std::string_view color) {
  ChangeColor(UtilBase::ColorUtil::TryParseHtmlString(color));
}

void TextOutline::ChangeColor(Color color) {
  OutlineColor = color;
  SetShaderChannels();
  SetParams();
  _Refresh();
}

void TextOutline::SetShaderChannels() const {
  if (Canvas* canvas = GetNode().TryGetAbove<Canvas>()) canvas->extraVertexChannels = true;
}

void TextOutline::SetParams() {
  Graphic& graphic = GetNode().Get<Graphic>();
  // Without a width, or when the component is not running, the text loses its outline material.
  if (OutlineWidth == 0 || !IsRunning()) {
    graphic.material = nullptr;
    return;
  }
  const auto& [r, g, b, a] = OutlineColor;
  // A reference into the map, so filling it below also stores the material for the next text with
  // this colour and width. Without an OutlineMat the entry stays null, and a later call can still
  // fill it.
  MaterialRef& cached = m_outlineMatDic[fmt::format("{},{},{},{}|{}", r, g, b, a, OutlineWidth)];
  if (!cached && OutlineMat) {
    cached = std::make_shared<Material>(Material{.shader = OutlineMat->shader});
    cached->colors["_OutlineColor"] = OutlineColor;
    cached->numbers["_OutlineWidth"] = OutlineWidth;
  }
  mOutlineMat = cached;
  graphic.material = mOutlineMat;
}

void TextOutline::ModifyMesh(Mesh& mesh) {
  if (!IsEnabled()) return;
  // The shared buffer holds one text's vertices at a time, so this copy, the enlarging and the
  // copy back must not interleave with another text's.
  m_VetexList = mesh.vertices;
  _ProcessVertices();
  mesh.vertices = m_VetexList;
}

void TextOutline::_ProcessVertices() const {
  // One or two vertices left over at the end stay as they are: of 8, the first 6 are enlarged.
  for (size_t i = 0; i + 3 <= m_VetexList.size(); i += 3) {
    EnlargeTriangle(std::span(m_VetexList).subspan(i, 3), OutlineWidth);
  }
}

}  // namespace ringfall
