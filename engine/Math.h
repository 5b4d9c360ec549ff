/*
 * Gives plain float vectors, a quaternion rotation, a colour and a rectangle, all passed by value
 * with no shared state. Angles go in and come out in degrees and turn into radians only inside the
 * functions. Rotations start from AngleAxis, which Euler chains and LookRotation reaches through
 * Euler; in a product the right-hand factor acts first. Rotating a vector, Inverse and EulerAngles
 * count on unit length, which the constructors do not check.
 */
#pragma once
// Small value types for positions, rotations and colours.
#include <cmath>

namespace engine {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
constexpr float kRad2Deg = 180.0f / 3.14159265358979f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vector2&) const = default;
  float Magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 Scale(Vector3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so the
  // result can have length 0.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-6f ? *this / m : Vector3{};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // t is not clamped: 2 lands as far beyond b as b is from a.
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
};

// Rotation as a unit quaternion; Euler angles in degrees applied z, then x, then y.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  static constexpr Quaternion identity() { return {}; }

  // The axis may have any length Normalized accepts. The half angle goes in: 90 degrees about up
  // gives y and w of about 0.7071 each.
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  static Quaternion Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  Vector3 EulerAngles() const {
    // Inverse of Euler() for the y-x-z order.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
    float ex = std::asin(sinx);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    // Brings the negative half of the range round to positive angles: -90 comes back as 270.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
  }

  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // The matrix-free form v + 2w(u×v) + 2u×(u×v), true only for a unit quaternion. With 90 degrees
  // about up and v = +z, t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross takes away
  // the z, leaving +x.
  constexpr Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // The conjugate, which equals the inverse only at unit length.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  constexpr bool operator==(const Quaternion&) const = default;

  // Part way from a to b along the shorter arc; t is clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so a negative dot means the long way round; flipping b takes
    // the short one.
    if (dot < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      dot = -dot;
    }
    float wa = 1 - t, wb = t;
    if (dot < 0.9995f) {  // nearly equal rotations blend linearly, safely
      // Halfway between rotations with dot 0, theta is 90 degrees and both weights are 0.7071.
      // Near dot 1 the division by s would approach 0/0, hence the limit above.
      float theta = std::acos(dot);
      float s = std::sin(theta);
      wa = std::sin((1 - t) * theta) / s;
      wb = std::sin(t * theta) / s;
    }
    // Linear weights cut across the arc and leave the length slightly under 1, so the sum is
    // scaled back to unit length.
    Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 1e-6f ? Quaternion{q.x / len, q.y / len, q.z / len, q.w / len} : b;
  }

  // Rotation that turns +z toward the given direction, keeping up as close to +y as possible.
  static Quaternion LookRotation(Vector3 forward) {
    Vector3 f = forward.Normalized();
    // Normalized returned zero, so there is no direction to face and the identity stands in.
    if (f.SqrMagnitude() < 1e-12f) return {};
    float yaw = std::atan2(f.x, f.z) * kRad2Deg;
    // A positive turn about +x tips +z downward, hence the minus: straight up (0, 1, 0) gives
    // pitch -90 and yaw 0.
    float pitch = -std::asin(f.y < -1 ? -1 : (f.y > 1 ? 1 : f.y)) * kRad2Deg;
    return Euler(pitch, yaw, 0);
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  // The left and top-of-range edges differ: x = 0 is inside a rectangle of x 0 and width 10, x =
  // 10 is not, so neighbours sharing an edge never both claim a point.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Whether the two share any area (touching edges do not count).
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

}  // namespace engine
