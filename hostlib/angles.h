// Directions, and the normalisation and comparison of angles. Angles are radians unless named degrees.
#pragma once

#include "host/include/sds.h"

#include <numbers>

// The library has pi in several precisions. Which one a function uses shows at the edges of its ranges (a
// point straight behind a line's start is half a turn away, which is more than kCoarsePi), so they stay
// apart.
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kCoarsePi = 3.1415926535;
constexpr double kCoarseHalfPi = kCoarsePi / 2;
constexpr double kCoarseThreeHalvesPi = 4.71238898025;
constexpr double kCoarseTwoPi = 2 * kCoarsePi;
constexpr double kRoughPi = 3.1415926;
constexpr double kRoughHalfPi = kRoughPi / 2;
constexpr double kRoughTwoPi = 2 * kRoughPi;

// What counts as nothing in an angle or a length.
constexpr double kFineTolerance = 1e-10;

// The direction from a to b in the plane of the two axes, the first of which is at angle 0.
double AngleXY(const sds_point& a, const sds_point& b);
double AngleXZ(const sds_point& a, const sds_point& b);
double AngleYZ(const sds_point& a, const sds_point& b);
double AngleZY(const sds_point& a, const sds_point& b);

// How steeply b lies above a. Where they coincide in XY, the second one always answers straight up.
double ElevationAngle(const sds_point& a, const sds_point& b);
double ElevationAngleUp(const sds_point& a, const sds_point& b);

double Atan2Safe(double y, double x);

// Into [0, kCoarseTwoPi). An angle that is not finite becomes 0, here and below.
double NormalizeAngle(double& angle);
// Takes whole turns off while it is more than one; the sign stays.
void NormalizeDegrees(double& degrees);
// Brings `first` into one turn and `second`, which may be null, into the turn that begins at `first`.
void NormalizeAnglePair(double& first, double* second, double turn = kTwoPi);

bool AnglesEqual(double a, double b);
// Whether the sweep from start to end is one turn or more: the whole circle.
bool IsWholeTurn(double start, double end);
// Whether the counter-clockwise sweep from start to end holds the angle. AngleInArc gives 0.01 at each end.
bool IsAngleBetween(double angle, double start, double end);
bool AngleInArc(double angle, double start, double end);
