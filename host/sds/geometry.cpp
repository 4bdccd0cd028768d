// Geometry, coordinate systems and numbers as text.
#include "host/drawing/variables.h"
#include "host/sds/status.h"
#include "platform/system/text.h"

using namespace host;

namespace {

constexpr int kMaxDecimals = 16;

// The other types have their points in world coordinates, whatever their normal.
bool HasOwnCoordinates(Type type)
{
    return type != Type::Line && type != Type::Point && type != Type::Ellipse && type != Type::Spline &&
           type != Type::MText && type != Type::Leader;
}

// Takes the three ways a caller can name a system: the short 0 for world or 1 for the current UCS,
// a 3D point read as a normal, or an entity name. Any other type, another short or the name of an
// erased entity gives nothing, which sds_trans turns into RTERROR.
std::optional<Matrix> SystemToWorld(const resbuf& system)
{
    if (system.restype == RTSHORT && (system.resval.rint == 0 || system.resval.rint == 1))
        return system.resval.rint == 0 ? Matrix{} : UcsToWorld(CurrentDrawing());
    if (system.restype == RT3DPOINT)
        return OcsToWorld(ToVec3(system.resval.rpoint));
    // An entity whose points are already in world coordinates is given the Z axis, so that a
    // normal it happens to carry does not turn them.
    if (const Object* entity = system.restype == RTENAME ? ObjectNamed(system.resval.rlname) : nullptr)
        return OcsToWorld(HasOwnCoordinates(entity->type) ? entity->Point(code::kNormal) : kZAxis);
    return std::nullopt;
}

bool IsWritable(double value, int decimals)
{
    // NaN and infinities are refused, for printf would write them as words.
    return std::isfinite(value) && 0 <= decimals && decimals <= kMaxDecimals;
}

// What rounds to zero has no sign. The drawing's DIMZIN drops trailing zeros, with a point that is left
// bare, and a leading zero, as it does in dimension texts.
std::string Decimal(double value, int decimals)
{
    constexpr int kNoLeadingZero = 4;
    constexpr int kNoTrailingZeros = 8;
    std::string text = Format("%.*f", decimals, value);
    // With two decimals -0.001 prints as "-0.00"; nothing but sign, zeros and point is left, so
    // zero is printed anew as "0.00".
    if (text.find_first_not_of("-0.") == std::string::npos)
        text = Format("%.*f", decimals, 0.0);

    const int zeroRule = CurrentDrawing().Variable("DIMZIN").Int();
    // Without decimals there is no point to stop the erasing, and "100" would shrink to "1".
    if (zeroRule & kNoTrailingZeros && decimals > 0) {
        // "2.500" becomes "2.5"; "3.000" becomes "3." and then loses its point.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    // The search starts behind a minus sign, so "-0.5" becomes "-.5". Because "0." must match, a
    // plain "0" left by the step above stays.
    const std::size_t digits = text.starts_with('-') ? 1 : 0;
    if (zeroRule & kNoLeadingZero && text.compare(digits, 2, "0.") == 0)
        text.erase(digits, 1);
    return text;
}

} // namespace

double sds_angle(const sds_point& from, const sds_point& to)
{
    return AngleOf(ToVec3(to) - ToVec3(from));
}

double sds_distance(const sds_point& a, const sds_point& b)
{
    return Distance(ToVec3(a), ToVec3(b));
}

sds_point sds_polar(const sds_point& from, double angle, double distance)
{
    return ToSdsPoint(ToVec3(from) + Direction(angle) * distance);
}

// The lines cross as they do in the plan view; the crossing has the height of the first.
int sds_inters(const sds_point& from1, const sds_point& to1, const sds_point& from2, const sds_point& to2,
               bool onSegments, sds_point& crossing)
{
    constexpr double kTolerance = 1e-10;
    const Vec3 first = ToVec3(to1) - ToVec3(from1);
    const Vec3 second = ToVec3(to2) - ToVec3(from2);
    const Vec3 between = ToVec3(from2) - ToVec3(from1);
    const double area = Cross(first, second).z;
    // The bound grows with both lengths, so it judges the angle and not the size of the lines.
    // Parallel lines, a line of no length and NaN all fail the comparison, which also keeps the
    // divisions below from a zero area.
    if (!(std::abs(area) > kTolerance * Length(first) * Length(second)))
        return RTERROR;

    // Both are fractions of their own line, 0 at its start and 1 at its end. For (0,0)-(4,0) and
    // (1,-1)-(1,1) the area is 8, the fractions are 2/8 = 0.25 and 4/8 = 0.5, and the crossing is
    // (1,0).
    const double alongFirst = Cross(between, second).z / area;
    const double alongSecond = Cross(between, first).z / area;
    // The slack lets segments that just touch at an end count as crossing in spite of rounding.
    const auto within = [](double along) { return -kTolerance <= along && along <= 1 + kTolerance; };
    if (onSegments && !(within(alongFirst) && within(alongSecond)))
        return RTERROR;
    crossing = ToSdsPoint(ToVec3(from1) + first * alongFirst);
    return RTNORM;
}

int sds_trans(const sds_point& point, const resbuf& from, const resbuf& to, bool displacement,
              sds_point& result)
{
    const auto source = SystemToWorld(from);
    const auto target = SystemToWorld(to);
    if (!source || !target)
        return RTERROR;
    // The right factor applies first: from the source to world, then from world to the target. A
    // target without an inverse leaves the result in world coordinates.
    const Matrix transform = target->Inverse().value_or(Matrix{}) * *source;
    result =
        ToSdsPoint(displacement ? transform.MapVector(ToVec3(point)) : transform.MapPoint(ToVec3(point)));
    return RTNORM;
}

int sds_rtos(double value, int unit, int decimals, std::string& text)
{
    constexpr int kScientific = 1;
    constexpr int kDecimal = 2;
    if (!IsWritable(value, decimals) || (unit != kScientific && unit != kDecimal))
        return RTERROR;
    // The scientific form does not pass through Decimal, so DIMZIN has no effect on it.
    text = unit == kScientific ? Format("%.*E", decimals, value) : Decimal(value, decimals);
    return RTNORM;
}

int sds_angtos(double radians, int unit, int decimals, std::string& text)
{
    constexpr int kDegrees = 0;
    constexpr int kRadians = 3;
    if (!IsWritable(radians, decimals) || (unit != kDegrees && unit != kRadians))
        return RTERROR;
    const double angle = NormalizedAngle(radians);
    text = Decimal(unit == kDegrees ? Degrees(angle) : angle, decimals);
    return RTNORM;
}
