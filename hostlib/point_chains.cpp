#include "hostlib/point_chains.h"

#include "hostlib/geometry.h"
#include "hostlib/resbuf_list.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<sds_point> PointsOf(const resbuf* chain)
{
    std::vector<sds_point> points;
    for (; chain; chain = chain->rbnext)
        points.push_back(chain->resval.rpoint);
    return points;
}

ResbufList ChainOf(const std::vector<sds_point>& points)
{
    ResbufListBuilder chain;
    for (const sds_point& point : points) {
        if (!chain.Append(sds_buildlist(RT3DPOINT, point))) {
            sds_fail(" \n 内存不够 no enough memory !");
            return nullptr;
        }
    }
    return chain.Take();
}

} // namespace

ResbufList SortPointsByX(const resbuf* chain)
{
    if (!chain)
        sds_printf("\n chain1 is null");
    std::vector<sds_point> points = PointsOf(chain);
    std::stable_sort(points.begin(), points.end(),
                     [](const sds_point& a, const sds_point& b) { return a.x < b.x; });
    const auto sameX = [](const sds_point& a, const sds_point& b) { return a.x == b.x; };
    points.erase(std::unique(points.begin(), points.end(), sameX), points.end());
    return ChainOf(points);
}

ResbufList OvalPoints(const sds_point& centre, double a, double b, double start, double end,
                      double stepsPerTurn, double rotation)
{
    constexpr double kMostSteps = 1000000;
    if (!(stepsPerTurn > 0))
        return nullptr;
    const double step = kRoughTwoPi / stepsPerTurn;
    const double steps = (end - start) / step;
    if (!std::isfinite(steps) || steps > kMostSteps)
        return nullptr;

    const auto pointAt = [&](double angle) {
        const double radius = std::hypot(a * std::cos(angle), b * std::sin(angle));
        const sds_point flat = sds_polar({}, angle, radius);
        return sds_polar(centre, rotation, flat.x) + sds_point{0, 0, flat.y};
    };
    std::vector<sds_point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(pointAt(start + i * step));
    points.push_back(pointAt(end));
    return ChainOf(points);
}

ResbufList ExtremePoints(const resbuf* chain)
{
    if (!chain) {
        sds_printf("\n 链表为空！");
        return nullptr;
    }
    using std::ranges::max, std::ranges::min;
    const std::vector<sds_point> points = PointsOf(chain);
    return ChainOf({max(points, {}, &sds_point::y), min(points, {}, &sds_point::y),
                    min(points, {}, &sds_point::x), max(points, {}, &sds_point::x)});
}

int PointInPolygon(const resbuf* closedChain, const sds_point& p, int mode)
{
    if (!closedChain || !closedChain->rbnext)
        return -1;

    int crossings = 0;
    int crossingsToTheLeft = 0;
    for (const resbuf* node = closedChain; node->rbnext; node = node->rbnext) {
        const sds_point from = InPlan(node->resval.rpoint);
        const sds_point to = InPlan(node->rbnext->resval.rpoint);
        if (IsPointOnSegment(from, to, InPlan(p)))
            return mode == 1 ? 1 : 0;
        // An edge owns its lower end only, so a vertex that the outline passes through counts once.
        if ((from.y <= p.y) == (to.y <= p.y))
            continue;
        ++crossings;
        if (std::lerp(from.x, to.x, (p.y - from.y) / (to.y - from.y)) < p.x)
            ++crossingsToTheLeft;
    }
    if (crossings == 0)
        sds_printf("\n para1 null");
    return crossingsToTheLeft % 2;
}
