/*
 * Drags the texts with the cursor, while a callback works out the leader and the text transform
 * for each position it is given. DragTexts lends its request to that callback through a file-level
 * pointer for the length of the drag. A right-button event flips the shared text direction, which
 * the next placement picks up.
 */
#include "annotation/chamfer/drag.h"

#include "annotation/chamfer/quindo.h"
#include "modulekit/guards.h"
#include "modulekit/matrix.h"
#include "modulekit/string_table.h"
#include "modulekit/ucs.h"

namespace {

constexpr short kSnapsSuspended = 0x4000;
constexpr int kNoCrosshair = 1;

// The host's callbacks carry no context.
const LeaderRequest* runningDrag = nullptr;
TextDirection textDirection = TextDirection::Horizontal;

// Clears the pointer on every way out of DragTexts, as the request belongs to the caller. PlaceAt
// may run only within this scope.
struct RunningDragScope {
    explicit RunningDragScope(const LeaderRequest& request) { runningDrag = &request; }
    ~RunningDragScope() { runningDrag = nullptr; }
};

int QuadrantOf(const char* axisVariable, int fallback)
{
    sds_point axis;
    GetSysVarPoint(axisVariable, axis);
    // An axis belongs to the quadrant it opens: (1, 0) gives 1, (0, 1) gives 2, (-1, 0) gives 3
    // and (0, -1) gives 4. Only a zero vector gives the fallback.
    if (axis.x > 0 && axis.y >= 0)
        return 1;
    if (axis.x <= 0 && axis.y > 0)
        return 2;
    if (axis.x < 0 && axis.y <= 0)
        return 3;
    return axis.y < 0 ? 4 : fallback;
}

bool UcsTurnsAnticlockwise()
{
    const int x = QuadrantOf("UCSXDIR", 1);
    const int y = QuadrantOf("UCSYDIR", 2);
    // The second test covers the wrap from 4 to 1, as with X along (0, -1) and Y along (1, 0).
    return y >= x || (y == 1 && x == 4);
}

sds_matrix TextTransform(const sds_point& cursor)
{
    if (textDirection == TextDirection::Horizontal)
        return {{{1, 0, 0, cursor.x}, {0, 1, 0, cursor.y + 0.05}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    const double sine = UcsTurnsAnticlockwise() ? 1 : -1;
    // With the cursor at (10, 5), a sine of 1 takes the text point (3, 0) to (10, 8), and a sine
    // of -1 takes it to (10, 2).
    return {{{0, -sine, 0, cursor.x}, {sine, 0, 0, cursor.y}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

Placement PlaceAt(const sds_point& cursor)
{
    return {ShapeLeader(*runningDrag, cursor, textDirection), textDirection, TextTransform(cursor)};
}

int DaoJiaoDragCallback(const sds_point& cursor, sds_matrix& transform)
{
    const Placement placement = PlaceAt(cursor);
    for (const Segment& line : placement.leader.lines) {
        if (!DrawPreviewLine(line.from, line.to))
            return RTERROR;
    }
    transform = MultiplyMatrix(UcsToWorldMatrix(), placement.transform);
    return RTNORM;
}

} // namespace

std::optional<Placement> DragTexts(const SelectionSet& texts, const LeaderRequest& request)
{
    const CSysVarGuard<short> osMode("OSMODE");
    osMode.Set(osMode.Saved() | kSnapsSuspended);
    const RunningDragScope scope(request);
    const CString prompt = LoadResString(kPlaceText);
    for (sds_point point;;) {
        const int status = sds_draggen(texts.Name(), prompt, kNoCrosshair, DaoJiaoDragCallback, point);
        // The placement is worked out again from the picked point, since the callback keeps none.
        // A status that is handled neither here nor below starts the drag again.
        if (status == RTNORM)
            return PlaceAt(point);
        if (status == RTCAN || status == RTERROR)
            return std::nullopt;
    }
}

int DaoJiaoHostCallback(int event)
{
    using enum TextDirection;
    if (event == SDS_CBRBUTTONDN && runningDrag)
        textDirection = textDirection == Horizontal ? Vertical : Horizontal;
    return RTNORM;
}
