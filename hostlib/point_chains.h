// Chains of RT3DPOINT nodes. A closed chain repeats its first point as its last.
#pragma once

#include "hostlib/owners.h"

// The points by ascending X; of several with one X only the first.
ResbufList SortPointsByX(const resbuf* chain);

// Points from start to end, `stepsPerTurn` to a full turn, of the oval with the half-axes a and b that
// stands upright through the centre in the direction `rotation`. Null when there is no end to the steps.
ResbufList OvalPoints(const sds_point& centre, double a, double b, double start, double end,
                      double stepsPerTurn, double rotation);

// The topmost, lowest, leftmost and rightmost point, in that order.
ResbufList ExtremePoints(const resbuf* chain);

// 1 inside, 0 outside, -1 for fewer than two nodes. The boundary is inside in mode 1 and else outside.
int PointInPolygon(const resbuf* closedChain, const sds_point& p, int mode);
