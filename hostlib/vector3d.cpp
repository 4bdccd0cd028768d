#include "hostlib/vector3d.h"

#include "hostlib/angles.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the archive image is a copy of the memory");

CVector3d CVector3d::operator+(const CVector3d& other) const
{
    return {X() + other.X(), Y() + other.Y(), Z() + other.Z()};
}

CVector3d CVector3d::operator-(const CVector3d& other) const
{
    return *this + -other;
}

CVector3d CVector3d::operator*(double factor) const
{
    return {factor * X(), factor * Y(), factor * Z()};
}

double CVector3d::Dot(const CVector3d& other) const
{
    return Z() * other.Z() + Y() * other.Y() + X() * other.X();
}

CVector3d CVector3d::Cross(const CVector3d& other) const
{
    return {Y() * other.Z() - other.Y() * Z(), other.X() * Z() - X() * other.Z(),
            other.Y() * X() - Y() * other.X()};
}

double CVector3d::Length() const
{
    return std::sqrt(X() * X() + Y() * Y() + Z() * Z());
}

int CVector3d::Normalize()
{
    const double length = Length();
    if (length <= kTolerance)
        return ZERO_LENGTH_VECTOR;
    *this /= length;
    return 0;
}

void CVector3d::RotateRandom()
{
    const double cosine = static_cast<double>(std::rand()) / RAND_MAX - 0.5;
    const double sine = std::sqrt(1 - cosine * cosine);
    *this = CVector3d(cosine * X() - sine * Y(), sine * X() + cosine * Y(), Z());
}

bool CVector3d::IsEqual(const CVector3d& other, double tolerance) const
{
    const CVector3d gap = *this - other;
    return std::abs(gap.X()) < tolerance && std::abs(gap.Y()) < tolerance && std::abs(gap.Z()) < tolerance;
}

int CVector3d::WriteTo(char*& cursor) const
{
    std::memcpy(cursor, m_xyz, sizeof m_xyz);
    cursor += sizeof m_xyz;
    return 0;
}

int CVector3d::ReadFrom(const char*& cursor)
{
    std::memcpy(m_xyz, cursor, sizeof m_xyz);
    cursor += sizeof m_xyz;
    return 0;
}

CVector3d operator*(double factor, const CVector3d& vector)
{
    return vector * factor;
}

CVector3d operator-(const CVector3d& vector)
{
    return vector * -1;
}

int VectorAngleXY(const CVector3d& from, const CVector3d& to, double& angle)
{
    const CVector3d step = to - from;
    angle = step.X() == 0 && step.Y() == 0 ? 0 : std::atan2(step.Y(), step.X());
    if (angle < 0)
        angle += kTwoPi;
    return 0;
}

int VectorCosAngle(const CVector3d& a, const CVector3d& b, double& cosine)
{
    const double lengths = a.Length() * b.Length();
    if (lengths <= CVector3d::kTolerance)
        return ZERO_LENGTH_VECTOR;
    cosine = a.Dot(b) / lengths;
    return 0;
}

double ScalarTripleProduct(const CVector3d& a, const CVector3d& b, const CVector3d& c)
{
    return a.X() * b.Y() * c.Z() + a.Z() * b.X() * c.Y() + a.Y() * b.Z() * c.X() - a.Z() * b.Y() * c.X() -
           a.Y() * b.X() * c.Z() - a.X() * b.Z() * c.Y();
}

double TripleProduct(const CVector3d& a, const CVector3d& b, const CVector3d* c)
{
    return ScalarTripleProduct(a, b, CVector3d(c));
}

double VectorDistance(const CVector3d& a, const CVector3d& b)
{
    return (a - b).Length();
}

bool IsPointNearLine(const CVector3d& a, const CVector3d& b, const CVector3d& p, double tolerance)
{
    const double length = VectorDistance(a, b);
    return length <= tolerance || std::abs(TripleProduct(b - a, p - a, nullptr)) <= 2 * length * tolerance;
}
