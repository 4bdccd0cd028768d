/*
 * Moves the boundaries and the pattern of a hatch by a plane map, and reads or cuts its links to
 * the entities it follows. MapHatch splits the groups into runs, each opened by a group 92 or 75,
 * and hands every run to the function that knows what its codes mean. The order of the groups
 * therefore matters, since the same code can be a point in one edge and a vector in the next.
 */
#include "host/drawing/hatch_transform.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr int kAssociative = 71;
constexpr int kLinkCount = 97;
constexpr int kLink = 330;

// The edges of a boundary that is no polyline. Each begins with its kind, in group 72.
void MapHatchEdges(std::span<Group> groups, const PlaneMap& map, const Matrix& flat)
{
    constexpr int kArc = 2;
    constexpr int kEllipse = 3;
    int kind = 0;
    // The angles of an arc come before the group 73 that gives its direction, so they wait here
    // until the direction is known.
    std::vector<Group*> angles;
    for (Group& group : groups) {
        if (group.code == 72) {
            kind = group.value.Int();
        } else if (group.code == 10 || (group.code == 11 && kind != kEllipse)) {
            // Group 11 is the end point of a line, but in an ellipse it is the major axis relative
            // to the centre, which must not be translated.
            MapPoint(group, flat);
        } else if (11 <= group.code && group.code <= 13) {
            MapPoint(group, WithoutTranslation(flat));
        } else if (group.code == 40 && kind == kArc) {
            // Only an arc has its radius here. In an ellipse this code is the ratio of the axes,
            // which an even scale leaves alone.
            group.value = group.value.Real() * map.scale;
        } else if ((group.code == 50 || group.code == 51) && kind == kArc) {
            angles.push_back(&group);
        } else if (group.code == 73 && (kind == kArc || kind == kEllipse)) {
            // The angles of a clockwise edge are measured clockwise.
            const bool counterClockwise = (group.value.Int() != 0) != map.mirrors;
            // A mirror reverses the direction. Under a turn of 30 degrees a counter-clockwise arc
            // from 0 to 90 becomes 30 to 120, and a clockwise one -30 to 60. The angles of an
            // ellipse stay, being measured from its major axis, which has been mapped already.
            group.value = counterClockwise;
            for (Group* angle : std::exchange(angles, {}))
                angle->value = angle->value.Real() + (counterClockwise ? map.turn : -map.turn);
        }
    }
}

// A polyline boundary, or the pattern and the seed points that follow the last boundary.
void MapHatchRun(std::span<Group> groups, const PlaneMap& map, const Matrix& flat)
{
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        const double number = group->value.Real();
        if (group->code == 10) {
            MapPoint(*group, flat);
        } else if (group->code == 42 && map.mirrors) {
            group->value = -number;
        } else if (group->code == 41 || group->code == 49) {
            group->value = number * map.scale;
        } else if (group->code == 52 || group->code == 53) {
            group->value = map.MapAngle(number);
        } else if ((group->code == 43 || group->code == 45) && group + 1 != groups.end() &&
                   group[1].code == group->code + 1) {
            // A pattern line's base point and its offset, each as two reals.
            const Vec3 old{number, group[1].value.Real(), 0};
            // The base point moves with the hatch, while the offset between lines is only turned
            // and scaled. The second real of the pair matches no branch on the next pass, so it is
            // not mapped twice.
            const Vec3 mapped = group->code == 43 ? flat.MapPoint(old) : flat.MapVector(old);
            group[0].value = mapped.x;
            group[1].value = mapped.y;
        }
    }
}

} // namespace

void MapHatch(Record& hatch, const PlaneMap& map)
{
    constexpr int kBoundaryFlags = 92;
    constexpr int kPolylineBoundary = 2;
    constexpr int kHatchStyle = 75;
    const Matrix local = map.AtElevation(hatch.Point(10).z);
    // The first point of a hatch carries only its elevation. It lies before the first run, so the
    // loop below does not map it as a boundary point.
    hatch.Set(10, Vec3{0, 0, local.origin.z});

    const auto opensRun = [](const Group& g) { return g.code == kBoundaryFlags || g.code == kHatchStyle; };
    const auto end = hatch.groups.end();
    for (auto run = std::find_if(hatch.groups.begin(), end, opensRun); run != end;) {
        const auto next = std::find_if(run + 1, end, opensRun);
        // Flags of 7 contain bit 2 and mean a polyline, while flags of 1 mean separate edges. The
        // run from group 75 has no edges.
        const bool hasEdges = run->code == kBoundaryFlags && !(run->value.Int() & kPolylineBoundary);
        (hasEdges ? MapHatchEdges : MapHatchRun)({run, next}, map, WithinPlane(local));
        run = next;
    }
}

std::vector<Handle> BoundaryOf(const Record& hatch)
{
    std::vector<Handle> boundary;
    if (hatch.type != Type::Hatch || hatch.Int(kAssociative) == 0)
        return boundary;
    for (const Group& group : hatch.groups) {
        if (group.code == kLink)
            boundary.push_back(group.value.Pointer());
    }
    return boundary;
}

void Dissociate(Record& hatch)
{
    // The owner of the hatch is also a 330 in a file, but the record keeps it apart from its
    // groups, so this removes only links.
    std::erase_if(hatch.groups, [](const Group& group) { return group.code == kLink; });
    for (Group& group : hatch.groups) {
        if (group.code == kLinkCount)
            group.value = 0;
    }
    if (hatch.Has(kAssociative))
        hatch.Set(kAssociative, 0);
}

} // namespace host
