/*
 * Looks up translated texts, parses colours and computes points around a centre or along a curve.
 * Both colour functions go through ParseColor, which replaces a failed parse with clear white. The
 * shorter path functions only choose a control point and leave the sampling to the Bezier2Path
 * that takes one.
 */
#include "foundation/util_base.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/host/locale.h"

namespace ringfall::UtilBase {
namespace {

constexpr Color kRejectedColor = kWhite.WithAlpha(0);
// How far a random control point may stray, as a share of the way from the middle to an end.
constexpr float kControlSpread = 0.6f;
constexpr float kLeapControlHeight = 20;

Color ParseColor(std::string_view text) { return Color::Parse(text).value_or(kRejectedColor); }

}  // namespace

std::string LangUtil::GetStr(std::string_view key, const std::vector<std::string>& s) {
  return Locale::Lookup(kTable, key, s);
}

Color ColorUtil::TryParseHtmlString(std::string_view colorStr) {
  return ParseColor("#" + std::string(colorStr));
}

Color ColorUtil::WhitClear() { return ParseColor("FFFFFF00"); }

namespace Vector3Util {

Vec3 EulToV3(Vec3 center, float eulZ, float dist) {
  const float angle = eulZ * kDegToRad;
  // The sine is subtracted so that positive angles turn left: at distance 2, 0 degrees adds (0, 2)
  // and 90 degrees adds (-2, 0).
  return {center.x - std::sin(angle) * dist, center.y + std::cos(angle) * dist, 0};
}

Vec3 Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
  const float rest = 1 - t;
  // The weights add up to 1; at t 0.5 they are 0.25, 0.5 and 0.25.
  return startPos * (rest * rest) + controlPos * (2 * t * rest) + endPos * (t * t);
}

Vec3 GetBezier2ControlPoint(Vec3 pointA, Vec3 pointB) {
  Vec3 point = (pointA + pointB) * 0.5f;
  // The longer axis sets the reach for both, so even a level pair can get a bent path. For (0, 0)
  // and (10, 4) the middle is (5, 2) and the reach 3, which puts x in 2 to 8 and y in -1 to 5.
  const float reach =
      kControlSpread * std::max(std::abs(pointA.x - point.x), std::abs(pointA.y - point.y));
  point.x += CosmeticRandom().Range(-reach, reach);
  point.y += CosmeticRandom().Range(-reach, reach);
  return point;
}

std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int length) {
  std::vector<Vec3> path;
  // A length of 4 samples t at 0.25, 0.5, 0.75 and 1; zero or less gives an empty path.
  for (int i = 1; i <= length; ++i) {
    path.push_back(Bezier2(startPos, controlPos, endPos, static_cast<float>(i) / length));
  }
  return path;
}

std::vector<Vec3> Bezier2Path(Vec3 startPos, Vec3 endPos, int length) {
  return Bezier2Path(startPos, GetBezier2ControlPoint(startPos, endPos), endPos, length);
}

std::vector<Vec3> Bezier2PathFromUp(Vec3 startPos, Vec3 endPos, int length) {
  return Bezier2Path(startPos, startPos + kUp * kLeapControlHeight, endPos, length);
}

}  // namespace Vector3Util

}  // namespace ringfall::UtilBase
