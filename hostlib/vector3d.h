// CVector3d, a point or vector in space as a value, and the free functions on it.
#pragma once

#include "host/include/sds_types.h"

// The status of an operation whose length, or product of lengths, is not above 1e-7. Success is 0.
constexpr int ZERO_LENGTH_VECTOR = 2103;

class CVector3d {
public:
    CVector3d() = default;
    CVector3d(double x, double y, double z) : m_xyz{x, y, z} {}
    CVector3d(const sds_point& point) : m_xyz{point.x, point.y, point.z} {}
    explicit CVector3d(const double xyz[3]) : m_xyz{xyz[0], xyz[1], xyz[2]} {}
    explicit CVector3d(const int xy[2]) : CVector3d(xy[0], xy[1], 0) {}
    // Null is the Z axis.
    explicit CVector3d(const CVector3d* vector) : CVector3d(vector ? *vector : CVector3d(0, 0, 1)) {}

    CVector3d& operator=(const double xyz[3]) { return *this = CVector3d(xyz); }

    explicit operator double*() { return m_xyz; }
    explicit operator const double*() const { return m_xyz; }
    sds_point Point() const { return {X(), Y(), Z()}; }

    double X() const { return m_xyz[0]; }
    double Y() const { return m_xyz[1]; }
    double Z() const { return m_xyz[2]; }
    void SetX(double x) { m_xyz[0] = x; }
    void SetY(double y) { m_xyz[1] = y; }
    void SetZ(double z) { m_xyz[2] = z; }

    CVector3d operator+(const CVector3d& other) const;
    CVector3d operator-(const CVector3d& other) const;
    CVector3d operator*(double factor) const;
    CVector3d operator/(double divisor) const { return *this * (1 / divisor); }
    void operator+=(const CVector3d& other) { *this = *this + other; }
    void operator-=(const CVector3d& other) { *this = *this - other; }
    void operator*=(double factor) { *this = *this * factor; }
    void operator/=(double divisor) { *this = *this / divisor; }

    double Dot(const CVector3d& other) const;
    CVector3d Cross(const CVector3d& other) const;
    double Length() const;
    int Normalize();
    // Becomes axis x this; null is the Z axis.
    void AxisCross(const CVector3d* axis) { *this = CVector3d(axis).Cross(*this); }
    // Turns counter-clockwise about Z by some angle from 60 to 120 degrees.
    void RotateRandom();

    // Each coordinate differs by less than the tolerance.
    bool IsEqual(const CVector3d& other, double tolerance = kTolerance) const;
    bool operator==(const CVector3d& other) const { return IsEqual(other); }

    // The archive image: three little-endian doubles. Both move the cursor past it and answer 0.
    int WriteTo(char*& cursor) const;
    int ReadFrom(const char*& cursor);
    static constexpr int ArchiveSize() { return sizeof m_xyz; }

    static constexpr double kTolerance = 1e-7;

private:
    double m_xyz[3] = {};
};

CVector3d operator*(double factor, const CVector3d& vector);
CVector3d operator-(const CVector3d& vector);

// The direction in [0, 2 pi); answers 0.
int VectorAngleXY(const CVector3d& from, const CVector3d& to, double& angle);
int VectorCosAngle(const CVector3d& a, const CVector3d& b, double& cosine);
double ScalarTripleProduct(const CVector3d& a, const CVector3d& b, const CVector3d& c);
// Null is the Z axis.
double TripleProduct(const CVector3d& a, const CVector3d& b, const CVector3d* c);
double VectorDistance(const CVector3d& a, const CVector3d& b);
// Whether p is at most two tolerances from the line a-b in XY. A line within the tolerance takes any point.
bool IsPointNearLine(const CVector3d& a, const CVector3d& b, const CVector3d& p, double tolerance);
