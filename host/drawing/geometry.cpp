/*
 * Works out unit vectors, angles and affine matrices, with no state shared between calls.
 * Direction feeds Matrix::Rotation, so that quarter turns give matrices without rounding noise,
 * and WorldToOcs inverts what OcsToWorld builds. Degenerate input gets a plain answer instead of
 * an exception: a zero vector comes back as it is, a zero normal gives the identity, and a matrix
 * that flattens space has no inverse.
 */
#include "host/drawing/geometry.h"

namespace host {

Vec3 Normalized(const Vec3& v)
{
    const double length = Length(v);
    return length > 0 ? v / length : v;
}

Vec3 Direction(double angle)
{
    // The computed cosine of a quarter turn is about 6e-17 instead of 0, so anything this small is
    // taken for noise.
    constexpr double kNoise = 1e-15;
    const auto clean = [](double value) { return std::abs(value) < kNoise ? 0 : value; };
    return {clean(std::cos(angle)), clean(std::sin(angle)), 0};
}

double AngleOf(const Vec3& v)
{
    return v.x == 0 && v.y == 0 ? 0 : NormalizedAngle(std::atan2(v.y, v.x));
}

double NormalizedAngle(double angle)
{
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0)
        angle += kTwoPi;
    // Adding a full turn to a tiny negative angle such as -1e-20 rounds to 2 pi itself, which lies
    // outside the range.
    return angle == 0 || angle == kTwoPi ? 0 : angle;
}

double Degrees(double radians)
{
    constexpr double kSteps = 1e10;
    const double degrees = radians / kPi * 180;
    const double rounded = std::round(degrees * kSteps) / kSteps;
    // Only a difference the size of a rounding error is dropped: 30.000000000000004 becomes 30,
    // but 30.00000000004 stays.
    return std::abs(rounded - degrees) <= 1e-15 * std::abs(degrees) ? rounded : degrees;
}

Matrix Matrix::Scaling(double factor, const Vec3& centre)
{
    return Translation(centre) * Scaling(factor, factor, factor) * Translation(-centre);
}

Matrix Matrix::Rotation(double angle, const Vec3& centre)
{
    const Vec3 direction = Direction(angle);
    return Matrix{direction, Cross(kZAxis, direction), kZAxis, centre} * Translation(-centre);
}

std::optional<Matrix> Matrix::Inverse() const
{
    const double determinant = Determinant();
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Vec3 a = Cross(yAxis, zAxis) / determinant;
    const Vec3 b = Cross(zAxis, xAxis) / determinant;
    const Vec3 c = Cross(xAxis, yAxis) / determinant;
    Matrix inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // The origin is still zero here, but MapVector uses only the axes, which are complete. The old
    // origin, mapped by them and negated, cancels the offset.
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

bool Matrix::ScalesEvenly() const
{
    constexpr double kTolerance = 1e-6;
    const double scale = Length(xAxis);
    return std::isnormal(scale) && IsFinite(zAxis) && IsFinite(origin) &&
           std::abs(Length(yAxis) - scale) <= kTolerance * scale &&
           std::abs(Dot(xAxis, yAxis)) <= kTolerance * scale * scale;
}

Matrix OcsToWorld(const Vec3& normal)
{
    if (normal == kZAxis || !std::isnormal(Length(normal)))
        return {};
    // The rule by which every DXF program picks the X axis.
    constexpr double kNearPole = 1.0 / 64;
    const Vec3 z = Normalized(normal);
    const Vec3 x =
        Normalized(Cross(std::abs(z.x) < kNearPole && std::abs(z.y) < kNearPole ? kYAxis : kZAxis, z));
    return {x, Cross(z, x), z, {}};
}

Matrix WorldToOcs(const Vec3& normal)
{
    return normal == kZAxis ? Matrix{} : OcsToWorld(normal).Inverse().value_or(Matrix{});
}

} // namespace host
