/*
 * Makes entities and table records by building a group list and handing it to sds_entmake, or to
 * sds_entmakex where the caller wants the name. The lists end in Make, which owns them from then
 * on, so no caller releases one. MakeOrFail and MakeReportedArc add messages on the command line,
 * while the functions for a given layer pass on Make's status in silence. A block takes several
 * calls in order: MakeBlockHeader, the makers of its contents, then MakeBlockEnd.
 */
#include "hostlib/entity_builders.h"

#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/owners.h"

#include <cmath>

using namespace dxf;

namespace {

// Takes over the list, which may be null. `made` is null where the name is not wanted.
int Make(resbuf* groups, sds_name* made = nullptr)
{
    // Owns the list from here, so it is released on each way out, whether or not the host accepts
    // it.
    const ResbufList list(groups);
    if (!list)
        return RTERROR;
    return made ? sds_entmakex(list.get(), *made) : sds_entmake(list.get());
}

int Fail(const char* message)
{
    sds_fail(message);
    return RTERROR;
}

// The list is tested before Make sees it, because Make answers RTERROR both for a missing list and
// for a refused one, and the two have different messages.
int MakeOrFail(resbuf* groups, const char* cannotBuild, const char* cannotMake, sds_name* made = nullptr)
{
    if (!groups)
        return Fail(cannotBuild);
    return Make(groups, made) == RTNORM ? RTNORM : Fail(cannotMake);
}

int MakeReportedLine(const sds_point& p1, const sds_point& p2, sds_name* made)
{
    return MakeOrFail(sds_buildlist(RTDXF0, "LINE", kPoint, p1, kSecondPoint, p2),
                      "\nError: Can't bulid line entity list!", "\nError: Can't make line entity", made);
}

// Only negative angles are changed; one of 7 stays 7. For example, -0.5 becomes 5.783.
double RaiseToPositive(double angle)
{
    if (angle >= 0)
        return angle;
    const double rest = std::fmod(angle, kTwoPi);
    // For a negative multiple of the turn fmod gives -0.0, which abs makes a plain 0.
    return rest < 0 ? rest + kTwoPi : std::abs(rest);
}

int RefuseArc(const char* message)
{
    sds_printf("%s", message);
    return RTERROR;
}

// The angles are raised before they are compared, so -pi and pi are refused as equal. The
// comparison is exact: 0 and 2 pi differ and pass.
int MakeReportedArc(const sds_point& centre, double radius, double start, double end, sds_name* made)
{
    start = RaiseToPositive(start);
    end = RaiseToPositive(end);
    if (radius < 0)
        return RefuseArc("\n Raidus Must Not Be Less Than 0.0!! ");
    if (start == end)
        return RefuseArc("\n Start Angle & End Angle Are Same!! ");

    resbuf* groups = nullptr;
    // NaN gets past both tests above, since its comparisons are false, and RaiseToPositive turns
    // minus infinity into NaN. Without this check such angles would reach the host; with it, they
    // are reported as a list that could not be built.
    if (std::isfinite(start) && std::isfinite(end))
        groups =
            sds_buildlist(RTDXF0, "ARC", kPoint, centre, kRadius, radius, kStartAngle, start, kEndAngle, end);
    if (!groups)
        return RefuseArc("\n Buildlist Error!!");
    return Make(groups, made) == RTNORM ? RTNORM : RefuseArc("\n Entmake Error!!");
}

resbuf* LineOnLayer(const sds_point& p1, const sds_point& p2, const CString& layer, int color)
{
    return sds_buildlist(RTDXF0, "line", kLayer, layer, kColor, color, kPoint, p1, kSecondPoint, p2);
}

// Takes radius and angles as they come, without the raising and the checks of MakeReportedArc.
resbuf* ArcOnLayer(const char* type, const sds_point& centre, double radius, double start, double end,
                   const CString& layer, int color)
{
    return sds_buildlist(RTDXF0, type, kLayer, layer, kColor, color, kPoint, centre, kRadius, radius,
                         kStartAngle, start, kEndAngle, end);
}

// Null when the points give no circle, which Make then turns into RTERROR.
resbuf* ArcThrough(const sds_point& p1, const sds_point& p2, const sds_point& p3, const CString& layer,
                   int color)
{
    sds_point centre;
    if (!CircleCentreFrom3Points(p1, p2, p3, centre))
        return nullptr;
    // The points (1,0), (0,1) and (-1,0) give centre (0,0), radius 1 and an arc from 0 to a
    // quarter turn, which does not reach the third point. Swapping p1 and p2 gives the other three
    // quarters of the circle.
    return ArcOnLayer("ARC", centre, Distance3D(centre, p1), sds_angle(centre, p1), sds_angle(centre, p2),
                      layer, color);
}

} // namespace

int MakeLine(const sds_point& p1, const sds_point& p2)
{
    return MakeReportedLine(p1, p2, nullptr);
}

int MakeLineX(const sds_point& p1, const sds_point& p2, sds_name& made)
{
    return MakeReportedLine(p1, p2, &made);
}

// The radius is not checked here, unlike that of MakeArc; a refusal by the host is reported as an
// entity that cannot be made.
int MakeCircle(const sds_point& centre, double radius)
{
    return MakeOrFail(sds_buildlist(RTDXF0, "CIRCLE", kPoint, centre, kRadius, radius),
                      "\nError: Can't bulid circle entity list!", "\nError: Can't make circle entity");
}

int MakeText(const sds_point& point, double height, double rotation, const CString& text)
{
    return MakeOrFail(
        sds_buildlist(RTDXF0, "TEXT", kText, text, kPoint, point, kHeight, height, kRotation, rotation),
        "\nError: Can't bulid text entity list!", "\nError: Can't make text entity");
}

int MakeArc(const sds_point& centre, double radius, double start, double end)
{
    return MakeReportedArc(centre, radius, start, end, nullptr);
}

int MakeArcX(const sds_point& centre, double radius, double start, double end, sds_name& made)
{
    return MakeReportedArc(centre, radius, start, end, &made);
}

int MakeBlockHeader(const CString& name, const sds_point& base)
{
    // In DXF, bit 1 of a block's flags marks an anonymous block, so the flag has to agree with the
    // asterisk in the name.
    const int anonymous = name.starts_with('*') ? 1 : 0;
    return MakeOrFail(sds_buildlist(RTDXF0, "BLOCK", kName, name, kPoint, base, kFlags, anonymous),
                      "\nError: Can't bulid block list!", "\nError: Can't make block entity");
}

int MakeBlockEnd(CString& name)
{
    resbuf* groups = sds_buildlist(RTDXF0, "ENDBLK");
    if (!groups)
        return Fail("\nError: Can't bulid  block tail!");
    // Closing a block succeeds with RTKWORD, not RTNORM, which is why MakeOrFail does not serve
    // here. The block's name then waits as input and has to be fetched at once, before another
    // call that takes input replaces it.
    if (Make(groups) != RTKWORD || sds_getinput(name) != RTNORM)
        return Fail("\nError: Can't make block tail!");
    return RTNORM;
}

// In DXF, a 1 for attributesFollow announces attribute entities after the insert, closed by a
// SEQEND. The caller has to make those.
int MakeInsert(const CString& block, const sds_point& point, double rotation, int attributesFollow)
{
    return MakeOrFail(sds_buildlist(RTDXF0, "INSERT", kName, block, kPoint, point, kRotation, rotation,
                                    kAttributesFollow, attributesFollow),
                      "\nError: Can't bulid insert block list!", "\nError: Can't insert block entity");
}

int MakeLineOnLayer(const sds_point& p1, const sds_point& p2, const CString& layer, int color)
{
    return Make(LineOnLayer(p1, p2, layer, color));
}

int MakeLineOnLayerX(sds_name& made, const sds_point& p1, const sds_point& p2, const CString& layer,
                     int color)
{
    return Make(LineOnLayer(p1, p2, layer, color), &made);
}

int MakeArcOnLayer(const sds_point& centre, double radius, double start, double end, const CString& layer,
                   int color)
{
    return Make(ArcOnLayer("arc", centre, radius, start, end, layer, color));
}

int MakeArcOnLayerX(sds_name& made, const sds_point& centre, double radius, double start, double end,
                    const CString& layer, int color)
{
    return Make(ArcOnLayer("arc", centre, radius, start, end, layer, color), &made);
}

// Points on one line fix no circle, so they end as RTERROR without a message.
int MakeArcThrough3Points(const sds_point& p1, const sds_point& p2, const sds_point& p3, const CString& layer,
                          int color)
{
    return Make(ArcThrough(p1, p2, p3, layer, color));
}

int MakeArcThrough3PointsX(sds_name& made, const sds_point& p1, const sds_point& p2, const sds_point& p3,
                           const CString& layer, int color)
{
    return Make(ArcThrough(p1, p2, p3, layer, color), &made);
}

bool CreateLayerIfMissing(const CString& name, int color, const CString& linetype, int lineweight, int flags)
{
    // The search result is a list of its own, and the temporary ResbufList releases it. A layer
    // that exists keeps its colour, linetype and lineweight, whatever is passed here.
    if (ResbufList(sds_tblsearch("LAYER", name)))
        return false;
    return Make(sds_buildlist(RTDXF0, "LAYER", kFlags, flags, kLinetype, linetype, kColor, color, kName, name,
                              kLineWeight, lineweight)) == RTNORM;
}
