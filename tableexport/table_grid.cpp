#include "tableexport/table_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Lines that lean less than this are upright or level, and lines that lie less than this apart are one:
// a line drawn in pieces seldom has them exactly in line, and a shorter segment is no table line at all.
constexpr double kTolerance = 0.05;

} // namespace

void TableGrid::AddSegment(const sds_point& first, const sds_point& second)
{
    const double across = std::abs(first.x - second.x);
    const double up = std::abs(first.y - second.y);
    if (std::hypot(across, up) < kTolerance)
        return;
    if (across < kTolerance)
        m_verticals.push_back({first, second});
    else if (up < kTolerance)
        m_horizontals.push_back({first, second});
}

void TableGrid::BuildCells()
{
    SortAndMerge(m_horizontals, &sds_point::y);
    SortAndMerge(m_verticals, &sds_point::x);
}

void TableGrid::SortAndMerge(std::vector<Segment>& lines, double sds_point::*coordinate)
{
    const auto position = [coordinate](const Segment& line) { return line.first.*coordinate; };
    std::ranges::stable_sort(lines, {}, position);

    std::vector<Segment> distinct;
    for (const Segment& line : lines) {
        if (distinct.empty() || position(line) - position(distinct.back()) >= kTolerance)
            distinct.push_back(line);
    }
    lines = std::move(distinct);
}

void TableGrid::GetSize(int& columns, int& rows) const
{
    columns = static_cast<int>(m_verticals.size()) - 1;
    rows = static_cast<int>(m_horizontals.size()) - 1;
}

bool TableGrid::GetCellCorners(int column, int row, sds_point& corner1, sds_point& corner2) const
{
    if (column < 0 || column >= std::ssize(m_verticals) - 1 || row < 0 ||
        row >= std::ssize(m_horizontals) - 1)
        return false;
    corner1 = Crossing(m_verticals[column], m_horizontals[row + 1]);
    corner2 = Crossing(m_verticals[column + 1], m_horizontals[row]);
    return true;
}

sds_point TableGrid::Crossing(const Segment& vertical, const Segment& horizontal)
{
    sds_point crossing;
    if (sds_inters(vertical.first, vertical.second, horizontal.first, horizontal.second, false, crossing) ==
        RTNORM)
        return crossing;
    // Lines at different elevations, or one without length, do not meet but still bound the cell.
    return {vertical.first.x, horizontal.first.y};
}
