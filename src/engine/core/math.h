#pragma once

#include <cmath>

// The world has x to the right, y up and z away from the viewer. Angles are in degrees unless a
// name says otherwise, and a positive turn about z is counter-clockwise on screen.
namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// Vectors no longer than this have no direction.
inline constexpr float kTinyLength = 1e-5f;

constexpr float Clamp(float v, float low, float high) {
  return v < low ? low : v > high ? high : v;
}
constexpr float Clamp01(float v) { return Clamp(v, 0, 1); }

// Not clamped: a `t` outside 0..1 extrapolates.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return a * (1 - t) + b * t;
}

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float Dot(Vec2 v) const { return x * v.x + y * v.y; }
  float Length() const { return std::sqrt(Dot(*this)); }
  // The zero vector when there is no direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec2{};
  }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr explicit Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
  static constexpr Vec3 All(float s) { return {s, s, s}; }

  constexpr Vec2 XY() const { return {x, y}; }

  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
  constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 Cross(Vec3 v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  float Length() const { return std::sqrt(Dot(*this)); }
  // The zero vector when there is no direction.
  Vec3 Normalized() const {
    const float length = Length();
    return length > kTinyLength ? *this / length : Vec3{};
  }
};

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline bool NearlyEqual(Vec2 a, Vec2 b) { return Distance(a, b) < kTinyLength; }
inline bool NearlyEqual(Vec3 a, Vec3 b) { return Distance(a, b) < kTinyLength; }

// Steps toward `to` by at most `step`, landing exactly on it.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// A rotation; the default one turns nothing.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  // Stands for "no rotation chosen yet": blending toward it changes nothing.
  static constexpr Quat Zero() { return {0, 0, 0, 0}; }
  static Quat AboutAxis(Vec3 unitAxis, float degrees);
  static Quat AboutZ(float degrees) { return AboutAxis(kForward, degrees); }
  // Turns about z, then x, then y.
  static Quat FromEuler(Vec3 degrees);
  // The turn about z that points the up axis along `direction`; none without an x-y direction.
  static Quat UpAlong(Vec3 direction);

  constexpr Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vec3 operator*(Vec3 v) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = axis.Cross(v) * 2;
    return v + twice * w + axis.Cross(twice);
  }
  constexpr bool operator==(const Quat&) const = default;

  constexpr float Dot(const Quat& q) const { return x * q.x + y * q.y + z * q.z + w * q.w; }
  constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // The angle in -180..180 from straight up to this rotation's up axis, as seen on screen.
  float AngleZ() const;
};

// Both take the short way round. Blend is cheap and clamps `t`; Slerp keeps an even pace.
Quat Blend(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

// A linear map and an offset: the images of the three axes and of the origin.
struct Affine {
  Vec3 x = kRight, y = kUp, z = kForward, origin;

  static constexpr Affine From(Vec3 position, const Quat& rotation, Vec3 scale) {
    if (rotation.w == 1) return {kRight * scale.x, kUp * scale.y, kForward * scale.z, position};
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, rotation * kForward * scale.z,
            position};
  }

  constexpr Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
  // Undo Direction and Point. An axis scaled to nothing reads as 0.
  Vec3 InverseDirection(Vec3 v) const;
  Vec3 InversePoint(Vec3 p) const { return InverseDirection(p - origin); }
};

// An upright rectangle.
struct Bounds {
  Vec2 min, max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace engine
