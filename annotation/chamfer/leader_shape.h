// Where the leaders and the shelf of a chamfer annotation run. The drag shows what the command then draws.
#pragma once

#include "annotation/chamfer/plane_geometry.h"

#include <optional>
#include <vector>

// The shelf and its texts run along X, or are turned a quarter turn to run along Y.
enum class TextDirection { Horizontal = 0, Vertical = 1 };

struct ShelfAxes {
    explicit ShelfAxes(TextDirection direction);

    double sds_point::*along = &sds_point::x;
    double sds_point::*across = &sds_point::y;
};

// The picked lines in the UCS, and the room that the texts take on the shelf.
struct LeaderRequest {
    Segment chamfer;
    std::optional<Segment> opposite = {};
    double textWidth = 0;
    double underTextWidth = 0;
};

enum class LeaderShape {
    SingleLine,
    AtCrossing,    // both leaders end where the chamfer lines cross, and the shelf begins there
    AlongOpposite, // the opposite line's leader runs on through the crossing to the shelf
    AlongChamfer,  // the chamfer line's leader does
    TwoKnees,      // each leader ends on the shelf
};

struct Leader {
    LeaderShape shape;
    std::vector<Segment> lines; // in drawing order
    std::size_t shelfIndex;

    // It begins at the knee, which is the annotation's base point.
    const Segment& Shelf() const { return lines[shelfIndex]; }
};

// The leader for texts that begin at the cursor. Parallel lines give the single-line form.
Leader ShapeLeader(const LeaderRequest& request, const sds_point& cursor, TextDirection direction);
