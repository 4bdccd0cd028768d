/*
 * Checks the arithmetic of pages without a window, on a list of numbered pictures with nine cells
 * to a page at first. Start is the number, from 1, of the page's first picture, while cells count
 * from 0.
 */
#include "blocklib/browser/pager.h"

#include <gtest/gtest.h>

namespace {

struct Grid : Pager {
    explicit Grid(int count)
    {
        for (int picture = 1; picture <= count; ++picture)
            pictures.Add(std::to_string(picture), "");
        SetPictures(&pictures);
        SetRows(3);
        SetCols(3);
        FirstPage();
    }

    KeyedCollection pictures;
};

TEST(Pager, NeverTurnsToAnEmptyPage)
{
    // Each pair is a picture count and the start of the last page: 18 pictures fill two pages
    // exactly, so no page starts at 19.
    for (const auto& [count, last] : {std::pair{0, 1}, {9, 1}, {10, 10}, {18, 10}, {19, 19}}) {
        SCOPED_TRACE(count);
        Grid grid(count);
        EXPECT_FALSE(grid.FirstPage() || grid.PrevPage());
        EXPECT_EQ(grid.LastPage(), last > 1);
        EXPECT_FALSE(grid.LastPage() || grid.NextPage());
        EXPECT_EQ(grid.Start(), last);
        EXPECT_EQ(grid.PictureIn(count - last + 1), 0);
        EXPECT_EQ(grid.PrevPage() && grid.NextPage(), last > 1);
        EXPECT_EQ(grid.Start(), last);
    }
}

TEST(Pager, ShowsTheLastPageWhenTheOneShownWasEmptied)
{
    Grid grid(10);
    grid.LastPage();
    grid.pictures.Remove("10");
    grid.StayInList();
    EXPECT_EQ(grid.Start(), 1);
    EXPECT_EQ(grid.PictureIn(8), 9);

    grid.pictures.Remove("9");
    grid.StayInList();
    EXPECT_EQ(grid.Start(), 1);
}

TEST(Pager, KeepsTheSelectionInSightWhenTheGridChanges)
{
    Grid grid(40);
    grid.ShowPageOf(9);
    EXPECT_EQ(grid.Start(), 1);

    grid.Select(30);
    EXPECT_FALSE(grid.SetRows(0) || grid.SetRows(11) || grid.SetRows(3));
    EXPECT_TRUE(grid.SetRows(4) && grid.SetCols(6));
    // A page now has 24 cells, so picture 30 is in cell 5 of the page from 25.
    EXPECT_EQ(grid.Start(), 25);
    EXPECT_TRUE(grid.IsMarked(5));

    grid.Select(0);
    grid.SetCols(5);
    EXPECT_EQ(grid.Start(), 21);
}

} // namespace
