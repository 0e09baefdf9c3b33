#include <algorithm>

#include "engine/render/painter.h"

// Lines, arcs and boxes: each is traced as a path, which is then filled, stroked or dashed.
namespace engine {
namespace {

// How far, in pixels, the straight pieces of a curve may stray from it.
constexpr float kCurveTolerance = 0.12f;
constexpr float kFinestCurveStep = 0.02f;
constexpr float kCoarsestCurveStep = kPi / 4;
// A rounding of fewer pixels than this is left square.
constexpr float kSmallestRounding = 0.75f;
// Points closer than this many pixels count as one.
constexpr float kSamePoint = 0.02f;
// Finer or more dashes than this are drawn as the even tone that they would add up to.
constexpr float kShortestDashPeriod = 2;
constexpr float kMostDashes = 2000;

// Calls `draw(from, to)` for each dash on a path, with distances along it. On a closed path
// the pattern is fitted to meet itself, and a dash may run on past the end. Returns false, with
// the colour to use, when the path is to be drawn whole instead.
template <class Draw>
bool DrawDashes(const Dashes& dashes, float length, bool closed, float pixelsPerUnit, Color& color,
                Draw draw) {
  if (!dashes.enabled || dashes.size <= 0 || dashes.gap <= 0) return false;
  float count = dashes.counted ? dashes.size : length / dashes.size;
  if (closed) count = std::max(std::round(count), 1.f);
  const float period = length / count, solid = 1 - Clamp01(dashes.gap);
  if (!(period * pixelsPerUnit >= kShortestDashPeriod) || count > kMostDashes) {
    color.a *= solid;
    return false;
  }
  const float phase = dashes.offset - std::floor(dashes.offset);
  for (int i = closed ? 0 : -1; i < count; ++i) {
    const float from = (i + phase) * period, to = from + solid * period;
    const float first = std::max(from, 0.f), last = closed ? to : std::min(to, length);
    if (last > first) draw(first, last);
  }
  return true;
}

}  // namespace

void Painter::TraceArc(Vec2 center, float radius, float from, float to) {
  const float fitting = std::sqrt(8 * kCurveTolerance / (radius * PixelsPerUnit()));
  const float longest = std::max(kFinestCurveStep, std::min(fitting, kCoarsestCurveStep));
  const int steps = std::max(static_cast<int>(std::ceil((to - from) / longest)), 1);
  const float cos = std::cos((to - from) / steps), sin = std::sin((to - from) / steps);
  Vec2 spoke = Vec2(std::cos(from), std::sin(from)) * radius;
  for (int i = 0; i <= steps; ++i) {
    m_Path.push_back(center + spoke);
    spoke = {spoke.x * cos - spoke.y * sin, spoke.x * sin + spoke.y * cos};
  }
}

void Painter::TraceBox(const Bounds& box, float cornerRadius) {
  const Vec2 half{std::abs(box.Size().x) / 2, std::abs(box.Size().y) / 2};
  const float radius = std::min({cornerRadius, half.x, half.y});
  float angle = 0;
  m_Path.clear();
  for (Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 corner = box.Center() + half * side;
    if (radius * PixelsPerUnit() < kSmallestRounding) {
      m_Path.push_back(corner);
    } else {
      TraceArc(corner - side * radius, radius, angle, angle + kPi / 2);
    }
    angle += kPi / 2;
  }
}

void Painter::FillPath(std::span<const Vec2> path, Color color, Tessellator::Form form) {
  m_ScreenPath.clear();
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec2 onward = path[i + 1 < path.size() ? i + 1 : 0] - path[i];
    if (OffsetToScreen(onward).Length() > kSamePoint) m_ScreenPath.push_back(ToScreen(path[i]));
  }
  m_Out.AddPolygon(m_ScreenPath, Pack(color), form);
}

void Painter::StrokePath(std::span<const Vec2> path, float width, bool closed, Color color) {
  // The ribs hold the path's distinct points until each is moved to the screen.
  m_Ribs.clear();
  const PackedColor packed = Pack(color);
  const float nearest = kSamePoint / PixelsPerUnit();
  for (Vec2 point : path) {
    if (m_Ribs.empty() || Distance(point, m_Ribs.back().center) > nearest)
      m_Ribs.push_back({point, {}, packed});
  }
  if (m_Ribs.size() < 2) return;
  const Vec2 start = m_Ribs.front().center;
  if (closed && Distance(start, m_Ribs.back().center) <= nearest) m_Ribs.pop_back();

  const Vec2 closing = closed ? RightNormal(m_Ribs.back().center, start) : Vec2();
  Vec2 before = closing;
  for (size_t i = 0; i < m_Ribs.size(); ++i) {
    Tessellator::Rib& rib = m_Ribs[i];
    const Vec2 after =
        i + 1 < m_Ribs.size() ? RightNormal(rib.center, m_Ribs[i + 1].center) : closing;
    rib.center = ToScreen(rib.center);
    rib.reach = OffsetToScreen(Miter(before, after) * (width / 2));
    before = after;
  }
  m_Out.AddStrip(m_Ribs, closed);
}

void Painter::DrawPolyline(std::span<const Vec2> points, float width, bool closed, Color color,
                           const Dashes& dashes) {
  if (points.size() < 2 || width <= 0) return;
  const auto point = [&](size_t i) { return points[i % points.size()]; };
  const size_t pieces = closed ? points.size() : points.size() - 1;
  float length = 0;
  for (size_t i = 0; i < pieces; ++i) length += Distance(point(i), point(i + 1));
  if (!Shows({points[0], points[0]}, length + width, color)) return;

  // Dashes come in order, so one walk along the path serves them all.
  size_t piece = 0;
  float pieceStart = 0;
  const auto walkTo = [&](float distance) {
    for (;; m_Dash.push_back(point(++piece))) {
      const Vec2 along = point(piece + 1) - point(piece);
      if (distance <= pieceStart + along.Length() || (!closed && piece + 1 == pieces)) {
        return point(piece) + along.Normalized() * (distance - pieceStart);
      }
      pieceStart += along.Length();
    }
  };
  const bool dashed =
      DrawDashes(dashes, length, closed, PixelsPerUnit(), color, [&](float from, float to) {
        m_Dash.assign(1, walkTo(from));
        m_Dash.push_back(walkTo(to));
        StrokePath(m_Dash, width, false, color);
      });
  if (!dashed) StrokePath(points, width, closed, color);
}

void Painter::StrokeAlongX(float from, float to, float width, bool roundCaps, Color color) {
  const float radius = width / 2;
  if (!Shows({{from, -radius}, {to, radius}}, 0, color)) return;
  if (!roundCaps || radius * PixelsPerUnit() < kSmallestRounding) {
    const Vec2 ends[] = {{from, 0}, {to, 0}};
    return StrokePath(ends, width, false, color);
  }
  TraceBox({{from, -radius}, {to, radius}}, radius);
  FillPath(m_Path, color, Tessellator::Form::Convex);
}

void Painter::DrawLine(Vec3 start, Vec3 end, float width, Color color, bool roundCaps,
                       const Dashes& dashes) {
  const Vec3 from = m_Transform.Point(start), to = m_Transform.Point(end);
  if (width <= 0 || !m_Projection.Sees(from.z) || !m_Projection.Sees(to.z)) return;

  // For the moment, draw in a space where the line runs along x from the origin.
  const Affine outer = m_Transform;
  const float length = Distance(start, end);
  const bool dot = NearlyEqual(start.XY(), end.XY());
  const Vec2 along = dot ? Vec2(1, 0) : (end - start).XY().Normalized();
  SetTransform(outer * Affine{Vec3(along), {-along.y, along.x}, kForward, start});
  if (!dot && from.z != to.z) m_AxisX = (m_Projection.ToScreen(to) - m_Origin) / length;

  const auto stroke = [&](float a, float b) { StrokeAlongX(a, b, width, roundCaps, color); };
  if (!DrawDashes(dashes, length, false, m_AxisX.Length(), color, stroke)) {
    const float cap = roundCaps ? width / 2 : 0;
    stroke(-cap, length + cap);
  }
  SetTransform(outer);
}

void Painter::DrawArc(Vec2 center, float radius, float thickness, float startAngle, float endAngle,
                      Color color, const Dashes& dashes) {
  const float sweep = std::min(std::abs(endAngle - startAngle), 2 * kPi);
  if (!(radius > 0 && sweep > 0) || !Shows({center, center}, radius + thickness, color)) return;
  const bool whole = sweep > 2 * kPi - 1e-4f;
  const float from = std::min(startAngle, endAngle);
  const bool filled = thickness <= 0 || thickness >= 2 * radius;
  if (filled) radius += std::max(thickness, 0.f) / 2;

  m_Path.clear();
  if (filled && !whole) m_Path.push_back(center);
  TraceArc(center, radius, from, from + sweep);
  if (whole) m_Path.pop_back();
  if (!filled) return DrawPolyline(m_Path, thickness, whole, color, dashes);
  FillPath(m_Path, color, whole ? Tessellator::Form::Convex : Tessellator::Form::Fan);
}

void Painter::DrawBox(const Bounds& box, float cornerRadius, float thickness, Color color,
                      const Dashes& dashes) {
  if (!Shows(box, thickness, color)) return;
  // A corner tighter than half the outline's width would fold its inner edge over itself.
  TraceBox(box, cornerRadius > 0 ? std::max(cornerRadius, thickness / 2) : 0);
  if (thickness > 0) return DrawPolyline(m_Path, thickness, true, color, dashes);
  FillPath(m_Path, color, Tessellator::Form::Convex);
}

}  // namespace engine
