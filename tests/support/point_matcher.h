// EXPECT_THAT(point, IsAt(1, 2)), for the points that the modules and the host exchange.
#pragma once

#include "host/include/sds_types.h"

#include <gmock/gmock.h>

inline void PrintTo(const sds_point& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

inline testing::Matcher<const sds_point&> IsAt(double x, double y, double z = 0)
{
    constexpr double kTolerance = 1e-6;
    using testing::DoubleNear;
    return testing::FieldsAre(DoubleNear(x, kTolerance), DoubleNear(y, kTolerance),
                              DoubleNear(z, kTolerance));
}
