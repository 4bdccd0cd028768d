/*
 * Keeps the first picture of the shown page in m_start, where 0 means that no page is open, and
 * moves it by whole pages.
 */
#include "blocklib/browser/pager.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMostCellsInLine = 10;

} // namespace

// With 6 cells, 8 pictures and a start of 7, cells 0 and 1 give 7 and 8, and cell 2 gives 0.
int Pager::PictureIn(int cell) const
{
    return m_start > 0 && m_start + cell <= Count() ? m_start + cell : 0;
}

bool Pager::FirstPage()
{
    return TurnIf(m_start != 1, 1);
}

bool Pager::PrevPage()
{
    return TurnIf(m_start > PageSize(), m_start - PageSize());
}

bool Pager::NextPage()
{
    return TurnIf(m_start + PageSize() <= Count(), StartOfPageWith(m_start + PageSize()));
}

bool Pager::LastPage()
{
    const int last = StartOfPageWith(std::max(Count(), 1));
    return TurnIf(m_start < last, last);
}

void Pager::StayInList()
{
    if (m_start > Count() && Count() > 0)
        m_start = StartOfPageWith(Count());
}

bool Pager::Select(int picture)
{
    return std::exchange(m_selected, picture) != picture;
}

void Pager::Clear()
{
    m_start = 0;
    m_selected = 0;
}

int Pager::StartOfPageWith(int picture) const
{
    return (picture - 1) / PageSize() * PageSize() + 1;
}

bool Pager::Resize(int& side, int cells)
{
    if (cells < 1 || cells > kMostCellsInLine || cells == side)
        return false;
    // The side must change first, since the page is worked out from the new size: picture 8 starts
    // page 7 with 6 cells, but page 5 with 4.
    side = cells;
    if (m_start > 0)
        ShowPageOf(m_selected > 0 ? m_selected : m_start);
    return true;
}

bool Pager::TurnIf(bool possible, int start)
{
    if (possible)
        m_start = start;
    return possible;
}
