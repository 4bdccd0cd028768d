/*
 * Turns the groups of a spline into points that can be joined by straight lines. FlattenSpline
 * collects the groups and chooses the way: fit points alone go to RunThrough, sound control data
 * goes to Flatten, and unsound data comes back as the bare control points. Both kinds of curve are
 * evaluated by Nurbs::At, which checks nothing itself and relies on its callers for a sound curve
 * and a span of some length.
 */
#include "host/display/spline.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

// Sets the size of the arrays in At, so a degree must be clamped to it before a curve is
// evaluated.
constexpr int kHighestDegree = 15;

struct Nurbs {
    std::size_t degree;
    std::vector<double> knots{};
    std::vector<Vec3> controls{};
    std::vector<double> weights{};

    bool IsSound() const
    {
        // Four control points of degree 3 need eight knots. Positive weights keep the final
        // division in At away from zero.
        return degree >= 1 && controls.size() > degree && knots.size() == controls.size() + degree + 1 &&
               std::ranges::is_sorted(knots) && std::ranges::all_of(weights, [](double w) { return w > 0; });
    }

    // De Boor's algorithm, for t in the span that starts at that knot.
    Vec3 At(std::size_t span, double t) const
    {
        std::array<Vec3, kHighestDegree + 1> point;
        std::array<double, kHighestDegree + 1> weight{};
        const std::size_t first = span - degree;
        for (std::size_t j = 0; j <= degree; ++j) {
            // Points are blended multiplied by their weights, and the division at the end undoes
            // this.
            weight[j] = weights[first + j];
            point[j] = controls[first + j] * weight[j];
        }
        for (std::size_t round = 1; round <= degree; ++round) {
            // Runs downward because each step needs the value that j - 1 had in the round before.
            for (std::size_t j = degree; j >= round; --j) {
                // The left knot is at or before the start of the span and the right one at or
                // after its end, so the divisor is positive in any span that has length.
                const double share =
                    (t - knots[first + j]) / (knots[span + j + 1 - round] - knots[first + j]);
                point[j] = point[j - 1] * (1 - share) + point[j] * share;
                weight[j] = weight[j - 1] * (1 - share) + weight[j] * share;
            }
        }
        return point[degree] / weight[degree];
    }
};

int StepsPerSpan(std::size_t spans)
{
    return spans < 10 ? 48 : spans < 1000 ? 16 : 2;
}

std::vector<Vec3> Flatten(const Nurbs& curve)
{
    const int steps = StepsPerSpan(curve.controls.size());
    std::vector<Vec3> points;
    for (std::size_t span = curve.degree; span < curve.controls.size(); ++span) {
        const double length = curve.knots[span + 1] - curve.knots[span];
        // Only the first span gives its starting point; later ones would repeat the end of the one
        // before. Repeated knots make spans without length, which are skipped. Four control points
        // of degree 3 give one span and 49 points.
        for (int step = points.empty() ? 0 : 1; step <= steps && length > 0; ++step)
            points.push_back(curve.At(span, curve.knots[span] + length * step / steps));
    }
    return points;
}

// Cubic pieces, each point's tangent being parallel to the line between its neighbours.
std::vector<Vec3> RunThrough(const std::vector<Vec3>& fit)
{
    if (fit.size() < 3)
        return fit;
    const auto tangent = [&](std::size_t i) {
        // At either end the point itself stands in for the missing neighbour, so the curve sets
        // out straight towards the next point.
        return Normalized(fit[std::min(i + 1, fit.size() - 1)] - fit[i > 0 ? i - 1 : 0]);
    };
    const int steps = StepsPerSpan(fit.size());
    std::vector<Vec3> points{fit.front()};
    for (std::size_t i = 0; i + 1 < fit.size(); ++i) {
        const double reach = Distance(fit[i], fit[i + 1]) / 3;
        // With these knots and equal weights the piece is a Bezier curve whose inner control
        // points lie a third of the chord along the tangents. Neighbouring pieces share a tangent
        // and so join without a corner.
        const Nurbs piece{
            3,
            {0, 0, 0, 0, 1, 1, 1, 1},
            {fit[i], fit[i] + tangent(i) * reach, fit[i + 1] - tangent(i + 1) * reach, fit[i + 1]},
            {1, 1, 1, 1}};
        for (int step = 1; step <= steps; ++step)
            points.push_back(piece.At(3, static_cast<double>(step) / steps));
    }
    return points;
}

} // namespace

std::vector<Vec3> FlattenSpline(std::span<const Group> groups, int degree, int weightCode)
{
    Nurbs curve{static_cast<std::size_t>(std::clamp(degree, 0, kHighestDegree))};
    std::vector<Vec3> fit;
    for (const Group& group : groups) {
        if (group.code == 40)
            curve.knots.push_back(group.value.Real());
        else if (group.code == 10)
            curve.controls.push_back(group.value.Point());
        else if (group.code == 11)
            fit.push_back(group.value.Point());
        else if (group.code == weightCode)
            curve.weights.push_back(group.value.Real());
    }
    if (curve.controls.empty())
        return RunThrough(fit);
    // Missing weights become 1 and surplus ones are dropped, so At finds one for each control
    // point.
    curve.weights.resize(curve.controls.size(), 1);
    return curve.IsSound() ? Flatten(curve) : curve.controls;
}

} // namespace host
