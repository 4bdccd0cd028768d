/*
 * Drives the picture grid with scripted clicks and checks which page shows, which picture is
 * marked and in what order the events come. Six pictures on pages of four put e and f on the
 * second page.
 */
#include "blocklib/browser/browse.h"

#include "tests/blocklib/browser/window_test.h"

namespace {

class Grid : public WindowTest {
protected:
    Grid()
    {
        grid.SetPictureRow(2);
        grid.SetPictureCol(2);
        grid.SetPictureFiles(&pictures);
        grid.ClickBlock.handler = [this] { events += "click "; };
        grid.DblClickBlock.handler = [this] { events += "double "; };
        grid.ChangeBlock.handler = [this] { events += "change "; };
        grid.ChangePage.handler = [this] { events += "page "; };
        grid.setWindowModality(Qt::ApplicationModal);
        grid.show();
        List("abcdef");
    }

    void List(std::string_view letters)
    {
        pictures.Clear();
        for (const char letter : letters)
            pictures.Add(CString(1, letter), CString(1, letter));
    }

    // The page's pictures, with a star behind the marked one.
    CString Page() const
    {
        CString page;
        for (const QObject* child : grid.children()) {
            if (const auto* cell = dynamic_cast<const ShowPicture*>(child))
                page += cell->FileName() + (cell->Selected() ? "*" : "");
        }
        return page;
    }

    KeyedCollection pictures;
    Browse grid{nullptr};
    CString events;
};

TEST_F(Grid, MarksAndReportsWhatIsChosen)
{
    // Choosing f by name raises click and change; F is the same picture and adds nothing, and the
    // click on f raises a click alone. Cells count from 0, so cell 2 of this page is empty and its
    // double click is ignored.
    grid.SetCurBlock("f");
    grid.SetCurBlock("F");
    Click("shwPictures(1)");
    Do(host::DoubleClickControl("shwPictures(2)"));
    grid.NextPage();
    EXPECT_EQ(Page(), "ef*");
    EXPECT_EQ(std::exchange(events, ""), "click change click ");

    grid.PrevPage();
    EXPECT_EQ(Page(), "abcd");
    EXPECT_EQ(grid.CurBlock(), "f");
    Do(host::DoubleClickControl("shwPictures(2)"));
    EXPECT_EQ(Page(), "abc*d");
    EXPECT_EQ(events, "page click change double ");
}

TEST_F(Grid, WhatTheUserDoesWhileAPageFillsHasTheLastWord)
{
    // The queued step runs while FirstPage is still filling the cells, when a is the sole picture
    // shown.
    Soon([this] {
        EXPECT_EQ(Page(), "a");
        grid.NextPage();
    });
    grid.FirstPage();
    EXPECT_EQ(Page(), "ef");

    // The list is replaced in the middle of SetCurBlock, which must then neither mark d nor bring
    // the old pictures back.
    Soon([this] {
        grid.Clear();
        List("xy");
        grid.FirstPage();
        Click("shwPictures(1)");
    });
    grid.SetCurBlock("d");
    EXPECT_EQ(Page(), "xy*");
    EXPECT_EQ(grid.CurBlock(), "y");
}

} // namespace
