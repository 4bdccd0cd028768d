// Points, vectors and affine transforms for the whole host.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace host {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(const Vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(const Vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(const Vec3& v) { return *this = *this + v; }
    constexpr Vec3& operator-=(const Vec3& v) { return *this = *this - v; }
};

constexpr Vec3 kXAxis{1, 0, 0};
constexpr Vec3 kYAxis{0, 1, 0};
constexpr Vec3 kZAxis{0, 0, 1};

constexpr double Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(const Vec3& v)
{
    return std::sqrt(Dot(v, v));
}

inline double Distance(const Vec3& a, const Vec3& b)
{
    return Length(b - a);
}

inline bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The zero vector stays as it is.
Vec3 Normalized(const Vec3& v);
// The unit vector of the XY plane at that angle; exact at the quarter turns.
Vec3 Direction(double angle);
// The direction of the vector in the XY plane, in [0, 2 pi).
double AngleOf(const Vec3& v);
// The same direction in [0, 2 pi).
double NormalizedAngle(double angle);

constexpr double Radians(double degrees)
{
    return degrees / 180 * kPi;
}

// Gives a round number back as it was: Degrees(Radians(30)) is exactly 30.
double Degrees(double radians);

// An affine transform, held as the images of the three axes and of the origin. The default is the identity.
struct Matrix {
    Vec3 xAxis = kXAxis;
    Vec3 yAxis = kYAxis;
    Vec3 zAxis = kZAxis;
    Vec3 origin;

    static Matrix Translation(const Vec3& offset) { return {kXAxis, kYAxis, kZAxis, offset}; }
    static Matrix Scaling(double factor, const Vec3& centre = {});
    static Matrix Scaling(double x, double y, double z) { return {kXAxis * x, kYAxis * y, kZAxis * z, {}}; }
    // Counter-clockwise about a parallel to the Z axis.
    static Matrix Rotation(double angle, const Vec3& centre = {});

    constexpr Vec3 MapVector(const Vec3& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 MapPoint(const Vec3& p) const { return MapVector(p) + origin; }
    // `first`, then this one.
    constexpr Matrix operator*(const Matrix& first) const
    {
        return {MapVector(first.xAxis), MapVector(first.yAxis), MapVector(first.zAxis),
                MapPoint(first.origin)};
    }
    bool operator==(const Matrix&) const = default;

    constexpr double Determinant() const { return Dot(Cross(xAxis, yAxis), zAxis); }
    std::optional<Matrix> Inverse() const;
    // Whether it is finite and takes a circle of the XY plane to a circle.
    bool ScalesEvenly() const;
};

// From the object coordinate system of an extrusion direction (group 210) to the world.
Matrix OcsToWorld(const Vec3& normal);
Matrix WorldToOcs(const Vec3& normal);

} // namespace host
