// Points along a spline.
#pragma once

#include "host/include/sds_types.h"

#include <vector>

namespace host {

struct Spline {
    int degree = 3;
    std::vector<double> knots;
    std::vector<sds_point> controls;
    std::vector<double> weights;
    // Used when there are no control points.
    std::vector<sds_point> fitPoints;
    bool closed = false;

    // A spline whose knots do not suit its control points gives just those points.
    std::vector<sds_point> Flatten() const;
};

} // namespace host
