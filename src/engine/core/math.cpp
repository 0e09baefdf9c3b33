/*
 * Does the vector, rotation and affine maths that is too long for the header. Blend and Slerp
 * differ only in the weights they compute: both leave the choice of the short way and the
 * rescaling to unit length to Weighted.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

Quat Weighted(const Quat& a, float weightA, const Quat& b, float weightB) {
  // A quaternion and its negative are the same rotation; a negative dot product means the other
  // sign is nearer.
  if (a.Dot(b) < 0) weightB = -weightB;
  return Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
              a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB}
      .Normalized();
}

float Along(Vec3 v, Vec3 axis) {
  const float squared = axis.Dot(axis);
  return squared > 0 ? v.Dot(axis) / squared : 0;
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Distance(from, to);
  // The test for 0 keeps a negative step from dividing by zero. From 0 to 10 with step 4, the
  // factor is 0.4.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Quat Quat::AboutAxis(Vec3 unitAxis, float degrees) {
  const float half = degrees * kDegToRad / 2;
  const Vec3 v = unitAxis * std::sin(half);
  return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::FromEuler(Vec3 degrees) {
  return AboutAxis(kUp, degrees.y) * AboutAxis(kRight, degrees.x) * AboutZ(degrees.z);
}

Quat Quat::UpAlong(Vec3 direction) {
  if (direction.x == 0 && direction.y == 0) return {};
  // For (1, 0) this is atan2(-1, 0), or -90 degrees: a clockwise quarter turn takes up to right.
  return AboutZ(std::atan2(-direction.x, direction.y) * kRadToDeg);
}

Quat Quat::Normalized() const {
  const float length = std::sqrt(Dot(*this));
  return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

float Quat::AngleZ() const {
  const Vec3 up = *this * kUp;
  return std::atan2(-up.x, up.y) * kRadToDeg;
}

Quat Blend(const Quat& from, const Quat& to, float t) {
  if (to == Quat::Zero()) return from;
  t = Clamp01(t);
  return Weighted(from, 1 - t, to, t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  if (to == Quat::Zero()) return from;
  // Rounding can push the dot product just above 1, where acos gives NaN.
  const float angle = std::acos(Clamp01(std::abs(from.Dot(to))));
  // At angle 0 both sines are 0, and Normalized would turn the empty sum into no rotation.
  if (angle < 1e-3f) return Weighted(from, 1 - t, to, t);
  // The usual division by sin(angle) is left out, since Weighted normalizes anyway.
  return Weighted(from, std::sin((1 - t) * angle), to, std::sin(t * angle));
}

Vec3 Affine::InverseDirection(Vec3 v) const {
  const float volume = x.Dot(y.Cross(z));
  // Flattened axes have no inverse, so each coordinate is a projection onto its own axis.
  if (volume == 0) return {Along(v, x), Along(v, y), Along(v, z)};
  return Vec3{v.Dot(y.Cross(z)), v.Dot(z.Cross(x)), v.Dot(x.Cross(y))} / volume;
}

}  // namespace engine
