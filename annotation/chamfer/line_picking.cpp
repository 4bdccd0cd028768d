/*
 * Turns a pick on the screen into the two ends of a straight line in the UCS. A pick on a block
 * reference is narrowed to the entity inside it, that entity is read as a LINE or as the nearest
 * segment of a polyline, and the ends go through the block's matrix into the world and from there
 * into the UCS. Status codes steer the flow, and kAskAgain repeats the prompt.
 */
#include "annotation/chamfer/line_picking.h"

#include "annotation/chamfer/polyline.h"
#include "hostlib/entity_queries.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"
#include "modulekit/matrix.h"
#include "modulekit/polylines.h"
#include "modulekit/ucs.h"

namespace {

constexpr int kAskAgain = OL_ENTSELPICK;

struct Pick {
    sds_name entity;
    sds_point point; // in the UCS
    sds_matrix toWorld = kIdentityMatrix;
};

// RTNORM, or what the host gave as the reason for picking nothing.
int PickInnermost(const CString& prompt, Pick& pick)
{
    int status = sds_entsel(prompt, pick.entity, pick.point);
    // Passing true reuses the point just picked, so the draftsman is not prompted twice. The call
    // also fills the matrix, which stays the identity outside a block.
    if (status == RTNORM && GetEntityType(pick.entity) == kEntityInsert)
        status = sds_nentselp("", pick.entity, pick.point, true, pick.toWorld, nullptr);
    // ERRNO tells a miss, which asks again, from an empty answer, which may skip the line.
    return status == RTERROR ? GetSysVarShort("ERRNO") : status;
}

// The pick point in the coordinates of the block that holds the picked entity.
sds_point PointInBlock(const Pick& pick)
{
    const sds_matrix& m = pick.toWorld;
    const auto column = [&m](int i) { return CVector3d(m[0][i], m[1][i], m[2][i]); };
    const CVector3d x = column(0), y = column(1), z = column(2);
    // Solves offset = a * x + b * y + c * z by Cramer's rule. In a block scaled by 2, an offset of
    // (4, 0, 0) gives 16 / 8 = 2 for a.
    const CVector3d offset = CVector3d(UcsToWorld(pick.point)) - column(3);
    const CVector3d scaled(ScalarTripleProduct(offset, y, z), ScalarTripleProduct(x, offset, z),
                           ScalarTripleProduct(x, y, offset));
    return (scaled / ScalarTripleProduct(x, y, z)).Point();
}

// The line in the coordinates of its block, or of the world.
int ReadPickedLine(const Pick& pick, Segment& line)
{
    const ResbufList list = ReadEntity(pick.entity);
    if (!list)
        return RTERROR;
    if (HasType(list.get(), "LINE"))
        return GetLineEndPoints(pick.entity, line.from, line.to);
    const ResbufList outline = ReadAsLwPolyline(pick.entity);
    if (!outline)
        return kAskAgain;

    const Polyline polyline(outline.get());
    const auto segment = polyline.NearestPolylineSegment(PointInBlock(pick));
    if (!segment)
        return kAskAgain;
    line = polyline.Chord(*segment);
    return RTNORM;
}

int PickOnce(const CString& prompt, Segment& line)
{
    Pick pick;
    int status = PickInnermost(prompt, pick);
    if (status == RTNORM)
        status = ReadPickedLine(pick, line);
    if (status == RTNORM) {
        // The matrix leads to the world, so it has to come before the change to the UCS.
        for (sds_point* end : {&line.from, &line.to})
            *end = WorldToUcs(TransformPoint(pick.toWorld, *end));
    }
    return status;
}

} // namespace

int PickChamferLine(const CString& prompt, Segment& line, PickKind kind)
{
    int status = kAskAgain;
    while (status == kAskAgain)
        status = PickOnce(prompt, line);
    const bool skipped = kind == PickKind::Optional && (status == OL_ENTSELNULL || status == RTNONE);
    return status == RTNORM || skipped ? status : RTERROR;
}
