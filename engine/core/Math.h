/*
 * Provides float vectors and a colour as plain values whose operators return new objects. Distance
 * and MoveTowards are built from subtraction and Magnitude, and equality is exact, with no
 * tolerance.
 */
#pragma once
// Small value types for positions, sizes and colours.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    Vector2() = default;
    Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3() = default;
    Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vector2 can be passed where a Vector3 is wanted. The way back loses z and has
    // to be written out.
    Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    bool operator==(const Vector3&) const = default;
    explicit operator Vector2() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float dist = d.Magnitude();
        // A target within reach is returned itself, so repeated steps end exactly on it. The zero
        // test matters for a negative maxDelta, where the division below would otherwise be by
        // zero.
        if (dist <= maxDelta || dist == 0) return target;
        // From (0,0,0) to (3,4,0) dist is 5, so a maxDelta of 2 gives (1.2, 1.6, 0).
        return current + d / dist * maxDelta;
    }
};

// Colour channels as floats; stored as given, clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    Color() = default;
    Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color&) const = default;
};

}  // namespace engine
