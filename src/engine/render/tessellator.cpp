/*
 * Turns polygons, strips and meshes in screen pixels into the vertices, indices and batches of a
 * draw list. Between Begin and End, a shape first settles its batch through UseTexture or
 * UsePlainColor, then appends vertices and the indices that join them. An indexed batch opens with
 * only its start; its count is filled in when another texture, a new clip, a material batch or End
 * closes it.
 */
#include "engine/render/tessellator.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// A plain shape of fewer pixels than this joins a textured batch; a larger one is worth a draw
// call of its own with the cheaper shader.
constexpr float kSmallArea = 1000;
// Pixels are shaded in blocks, so a shape costs as if it reached this much further all round.
constexpr float kBlockSpill = 2.5f;
// Keeps the tip of a very sharp corner within about three half widths.
constexpr float kSharpestMiter = 0.22f;
// Finding a mesh's outer edges takes quadratic time, so larger meshes go without a fringe.
constexpr size_t kLargestSmoothedMesh = 300;
constexpr Vec2 kWhiteTexel{1, 1};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

DrawVertex Plain(Vec2 position, PackedColor color = {}) { return {position, color, kWhiteTexel}; }

// Scaling all four channels keeps a premultiplied colour premultiplied. The share must lie between
// 0 and 1; the added half rounds, so 255 at 0.5 becomes 128.
PackedColor Fade(PackedColor color, float share) {
  const auto fade = [&](uint8_t value) { return static_cast<uint8_t>(value * share + 0.5f); };
  return {fade(color.r), fade(color.g), fade(color.b), fade(color.a)};
}

}  // namespace

Vec2 RightNormal(Vec2 from, Vec2 to) { return Vec2(to.y - from.y, from.x - to.x).Normalized(); }

// The sum of two unit normals over one plus their dot product reaches one unit along each: (1, 0)
// and (0, 1) give (1, 1). When one is zero the divisor is 1 and the other comes back unchanged.
Vec2 Miter(Vec2 before, Vec2 after) {
  return (before + after) / std::max(1 + before.Dot(after), kSharpestMiter);
}

void Tessellator::Begin(DrawList& list) {
  m_List = &list;
  list.vertices.clear();
  list.indices.clear();
  list.materialVertices.clear();
  list.batches.clear();
  m_Clip = {{}, list.size};
  m_BatchOpen = false;
}

void Tessellator::End() {
  if (!m_BatchOpen) return;
  DrawBatch& batch = m_List->batches.back();
  batch.count = static_cast<uint32_t>(m_List->indices.size()) - batch.first;
  m_BatchOpen = false;
}

void Tessellator::SetClip(const Bounds& clip) {
  End();
  m_Clip = clip;
}

void Tessellator::UseTexture(DrawBatch::Texture texture) {
  if (m_BatchOpen && m_List->batches.back().texture == texture) return;
  End();
  m_List->batches.push_back({texture, m_Clip, static_cast<uint32_t>(m_List->indices.size())});
  m_BatchOpen = true;
}

// A small shape stays in the open batch, whatever its texture: a square of 20 pixels counts as 400
// + 80 * 2.5 = 600. One of 30 counts as 900 + 300 = 1200 and goes to an untextured batch.
void Tessellator::UsePlainColor(float area, float perimeter) {
  if (!m_BatchOpen || area + perimeter * kBlockSpill > kSmallArea)
    UseTexture(DrawBatch::Texture::None);
}

void Tessellator::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  for (uint32_t index : {a, b, c}) m_List->indices.push_back(index);
}

void Tessellator::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  for (uint32_t index : {a, b, c, a, c, d}) m_List->indices.push_back(index);
}

void Tessellator::AddPolygon(std::span<const Vec2> points, PackedColor color, Form form) {
  const auto count = static_cast<uint32_t>(points.size());
  if (count < 3) return;
  float doubleArea = 0, perimeter = 0;
  for (uint32_t i = 0, last = count - 1; i < count; last = i++) {
    doubleArea += Cross(points[last] - points[0], points[i] - points[0]);
    perimeter += Distance(points[last], points[i]);
  }
  // A shape thinner than a pixel keeps a pixel's width and fades instead.
  const float thickness = std::min(std::abs(doubleArea) / perimeter, 1.f);
  // Points that all coincide divide 0 by 0; written this way round, the test turns away that NaN
  // as well as a zero area.
  if (!(thickness > 0)) return;
  color = Fade(color, thickness);
  // Right normals point outward only when the signed area is positive, so this sign turns them
  // round for the other direction.
  const float winding = doubleArea > 0 ? 1 : -1;
  // A bar of 0.5 by 100 pixels has a thickness of 100 / 201, about 0.5: its colour is halved and
  // its edges move in by 0.25 and out by 0.75. At full thickness both are half a pixel.
  const float inset = thickness / 2;

  // Each point becomes a solid vertex just inside it and a clear one just outside.
  UsePlainColor(std::abs(doubleArea) / 2, perimeter);
  const uint32_t base = NextVertex();
  Vec2 before = RightNormal(points.back(), points.front());
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t next = i + 1 < count ? i + 1 : 0;
    const Vec2 after = RightNormal(points[i], points[next]);
    const Vec2 outward = Miter(before, after) * winding;
    before = after;
    m_List->vertices.push_back(Plain(points[i] - outward * inset, color));
    m_List->vertices.push_back(Plain(points[i] + outward * (1 - inset)));
    // Even offsets from the base are solid vertices, odd ones clear. This quad is the fringe of
    // one edge and may name vertices that the next round adds; the fills below use even offsets
    // only.
    Quad(base + 2 * i, base + 2 * i + 1, base + 2 * next + 1, base + 2 * next);
  }

  if (form == Form::Any) return ClipEars(points, winding, base);
  if (form == Form::Fan) {
    for (uint32_t i = 2; i < count; ++i) Triangle(base, base + 2 * (i - 1), base + 2 * i);
    return;
  }
  // Cutting off every other corner in turn gives a few fat triangles, not many slow slivers.
  for (uint32_t step = 1; 2 * step < count; step *= 2) {
    // Six corners give 0-1-2, 2-3-4 and 4-5-0 at step 1, then 0-2-4 at step 2. A triangle that
    // would run past the end closes on corner 0.
    for (uint32_t i = 0; i + step < count; i += 2 * step) {
      Triangle(base + 2 * i, base + 2 * (i + step),
               i + 2 * step < count ? base + 2 * (i + 2 * step) : base);
    }
  }
}

// Cuts off, one by one, corners whose triangle turns the outline's way and holds no other
// remaining corner. Each cut removes one corner, so n corners give n - 2 triangles, and a full
// round without an ear forces a cut, so the loop ends.
void Tessellator::ClipEars(std::span<const Vec2> points, float winding, uint32_t base) {
  m_Corners.resize(points.size());
  std::iota(m_Corners.begin(), m_Corners.end(), 0);
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return Cross(points[b] - points[a], points[c] - points[a]) * winding;
  };
  for (size_t at = 0, misses = 0; m_Corners.size() >= 3;) {
    const size_t count = m_Corners.size();
    at %= count;
    const uint32_t a = m_Corners[(at + count - 1) % count], b = m_Corners[at],
                   c = m_Corners[(at + 1) % count];
    const bool ear = turn(a, b, c) >= 0 && std::ranges::none_of(m_Corners, [&](uint32_t p) {
                       return p != a && p != b && p != c && turn(a, b, p) >= 0 &&
                              turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
                     });
    // An outline that crosses itself may have no ear; it is cut all the same.
    if (ear || ++misses > count) {
      Triangle(base + 2 * a, base + 2 * b, base + 2 * c);
      m_Corners.erase(m_Corners.begin() + at);
      misses = 0;
    } else {
      ++at;
    }
  }
}

void Tessellator::AddStrip(std::span<const Rib> ribs, bool closed) {
  const auto count = static_cast<uint32_t>(ribs.size());
  if (count < 2) return;
  float length = 0, travelled = 0;
  for (uint32_t i = 1; i < count; ++i) length += Distance(ribs[i - 1].center, ribs[i].center);
  UsePlainColor(2 * ribs[count / 2].reach.Length() * length, 2 * length);

  // The quads reach half a pixel beyond the strip all round, and the shader fades their rim.
  const uint32_t base = NextVertex();
  Vec2 before = closed ? RightNormal(ribs.back().center, ribs.front().center) : Vec2();
  for (uint32_t i = 0; i < count; ++i) {
    const Rib& rib = ribs[i];
    const uint32_t next = i + 1 < count ? i + 1 : 0;
    const bool continues = closed || next > 0;
    const Vec2 after = continues ? RightNormal(rib.center, ribs[next].center) : Vec2();
    const Vec2 fringe = Miter(before, after) / 2;
    // The fringe turned by a quarter is half a pixel along the way: an open strip's first rib
    // moves back by it and its last one ahead.
    const float overhang = !continues ? 1 : !closed && i == 0 ? -1 : 0;
    const Vec2 center = rib.center + Vec2(-fringe.y, fringe.x) * overhang;
    before = after;

    // The strip's width here in pixels. A hairline keeps a width of one and fades instead.
    const float width = rib.reach.Dot(fringe) / std::max(fringe.Dot(fringe), kTinyLength);
    const bool hairline = std::abs(width) < 1;
    // A reach that points left gives a negative width and is turned round, so the first vertex of
    // each pair stays on the left, where its distance across is 0.
    const Vec2 reach = hairline ? fringe : width < 0 ? -rib.reach : rib.reach;
    const PackedColor color = hairline ? Fade(rib.color, std::abs(width)) : rib.color;
    // Each vertex carries its distances to the two sides and the two ends. An open strip 10 long
    // and 4 wide is 5 across, with 0 behind and 11 ahead at the first rib and the reverse at the
    // last. A closed one has no ends and gives a constant 1.
    const float across = std::max(std::abs(width), 1.f) + 1;
    const float behind = closed ? 1 : travelled + (1 + overhang) / 2;
    const float ahead = closed ? 1 : length + 1 - behind;
    m_List->vertices.push_back(
        {center - reach - fringe, color, kWhiteTexel, 0, {0, across, behind, ahead}});
    m_List->vertices.push_back(
        {center + reach + fringe, color, kWhiteTexel, 0, {across, 0, behind, ahead}});
    if (!continues) break;
    Quad(base + 2 * i, base + 2 * i + 1, base + 2 * next + 1, base + 2 * next);
    travelled += Distance(rib.center, ribs[next].center);
  }
}

void Tessellator::AddSmoothTriangles(std::span<const DrawVertex> vertices) {
  AddTriangles(vertices, DrawBatch::Texture::None);
  if (vertices.size() > kLargestSmoothedMesh) return;

  const auto following = [&](size_t i) -> const DrawVertex& {
    return vertices[i % 3 == 2 ? i - 2 : i + 1];
  };
  const auto meet = [](Vec2 a, Vec2 b) { return (a - b).Dot(a - b) < 0.01f; };
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 from = vertices[i].position, to = following(i).position;
    bool shared = false;
    for (size_t k = 0; k < vertices.size() && !shared; ++k) {
      const Vec2 a = vertices[k].position, b = following(k).position;
      // The edge may run either way in the other triangle, since the mesh need not wind all its
      // triangles alike.
      shared = k != i && ((meet(a, to) && meet(b, from)) || (meet(a, from) && meet(b, to)));
    }
    // The triangle's third corner tells which side is inside. A flat triangle gives 0 and gets no
    // fringe.
    const float winding = Cross(to - from, vertices[i % 3 == 0 ? i + 2 : i - 1].position - from);
    if (shared || winding == 0) continue;
    const Vec2 outward = RightNormal(from, to) * (winding > 0 ? 1 : -1);
    AddQuad({vertices[i], following(i), Plain(to + outward), Plain(from + outward)},
            DrawBatch::Texture::None);
  }
}

void Tessellator::AddQuad(const DrawVertex (&corners)[4], DrawBatch::Texture texture) {
  UseTexture(texture);
  const uint32_t base = NextVertex();
  for (const DrawVertex& corner : corners) m_List->vertices.push_back(corner);
  Quad(base, base + 1, base + 2, base + 3);
}

void Tessellator::AddTriangles(std::span<const DrawVertex> vertices, DrawBatch::Texture texture) {
  UseTexture(texture);
  for (const DrawVertex& vertex : vertices) {
    m_List->indices.push_back(NextVertex());
    m_List->vertices.push_back(vertex);
  }
}

std::span<MaterialVertex> Tessellator::AddMaterialTriangles(size_t vertices, DrawBatch batch) {
  // A material batch counts vertices of its own stream, not indices, so the open batch must get
  // its count first. The next shape then starts a new batch, which keeps the order of drawing. The
  // returned span holds only until the stream grows again.
  End();
  std::vector<MaterialVertex>& stream = m_List->materialVertices;
  batch.clip = m_Clip;
  batch.first = static_cast<uint32_t>(stream.size());
  batch.count = static_cast<uint32_t>(vertices);
  m_List->batches.push_back(std::move(batch));
  stream.resize(stream.size() + vertices);
  return std::span(stream).last(vertices);
}

}  // namespace engine
