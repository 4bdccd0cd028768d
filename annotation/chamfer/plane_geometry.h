// The plane geometry behind picking a chamfer line: relative comparisons, bulges and distances to segments.
#pragma once

#include "hostlib/arc_geometry.h"
#include "hostlib/geometry.h"

constexpr double kChamferTolerance = 1e-11;

struct Segment {
    sds_point from;
    sds_point to;

    double Angle() const { return sds_angle(from, to); }
    // `from` on a tie.
    const sds_point& EndNearer(const sds_point& p) const
    {
        return Distance3D(p, to) < Distance3D(p, from) ? to : from;
    }
};

// Relative to the second value, or absolute where that is within the tolerance of 0.
bool RealsEqual(double a, double b, double tolerance = kChamferTolerance);
bool PointsEqual(const sds_point& p, const sds_point& q, double tolerance = kChamferTolerance);

// 1 when the foot lies on the segment, 0 when beyond it, -1 for a segment of no length, whose foot is a.
int PerpendicularFootOnSegment(const sds_point& p, const sds_point& a, const sds_point& b, double& distance,
                               sds_point& foot);

enum class BulgeKind { DifferentHeights = -2, NoChord = -1, Arc = 0, Straight = 1 };

// The arc is written only for BulgeKind::Arc.
BulgeKind ArcFromBulge(const sds_point& s, const sds_point& t, double bulge, ArcGeometry& arc);

// 0 when p faces the straight or curved segment, 1 when the distance is that to its nearer end.
int DistanceToPolylineSegment(const sds_point& p, const sds_point& s, const sds_point& t, double bulge,
                              double& distance);
