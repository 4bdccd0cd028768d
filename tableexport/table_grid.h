// The cells between the horizontal and vertical lines of a drawn table.
#pragma once

#include "host/include/sds.h"

#include <vector>

// Column 0 is the leftmost and row 0 the lowest. Every two neighbouring lines bound cells along their whole
// length, so a merged cell of the drawing counts as several.
class TableGrid {
public:
    // A slanted segment is dropped.
    void AddSegment(const sds_point& first, const sds_point& second);
    // Puts the lines in order and removes duplicates; the two getters need that done.
    void BuildCells();

    // -1 where there is no line at all.
    void GetSize(int& columns, int& rows) const;
    // The upper left and the lower right corner; false when there is no such cell.
    bool GetCellCorners(int column, int row, sds_point& corner1, sds_point& corner2) const;

private:
    struct Segment {
        sds_point first;
        sds_point second;
    };

    static void SortAndMerge(std::vector<Segment>& lines, double sds_point::*coordinate);
    static sds_point Crossing(const Segment& vertical, const Segment& horizontal);

    std::vector<Segment> m_horizontals;
    std::vector<Segment> m_verticals;
};
