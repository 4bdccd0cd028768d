// Which page of a picture list a grid of cells shows, and which picture is selected.
#pragma once

#include "blocklib/browser/keyed_collection.h"

// Pictures count from 1, and 0 stands for none. Cells count from 0, row by row.
// Whatever returns a flag tells whether it changed anything.
class Pager {
public:
    // The list stays its owner's, who may change it at any time.
    void SetPictures(const KeyedCollection* pictures) { m_pictures = pictures; }
    const KeyedCollection* Pictures() const { return m_pictures; }

    int Rows() const { return m_rows; }
    int Cols() const { return m_cols; }
    int PageSize() const { return m_rows * m_cols; }
    // These take 1 to 10. The page follows the selected picture, or else its own first one.
    bool SetRows(int rows) { return Resize(m_rows, rows); }
    bool SetCols(int cols) { return Resize(m_cols, cols); }

    // The picture in the first cell.
    int Start() const { return m_start; }
    int PictureIn(int cell) const;
    bool FirstPage();
    bool PrevPage();
    bool NextPage();
    bool LastPage();
    void ShowPageOf(int picture) { m_start = StartOfPageWith(picture); }
    // After pictures were taken out the page shown may lie past the end: the last page is shown instead.
    void StayInList();

    int Selected() const { return m_selected; }
    bool IsMarked(int cell) const { return m_selected > 0 && PictureIn(cell) == m_selected; }
    bool Select(int picture);
    void Clear();

private:
    int Count() const { return m_pictures ? m_pictures->Count() : 0; }
    int StartOfPageWith(int picture) const;
    bool Resize(int& side, int cells);
    bool TurnIf(bool possible, int start);

    const KeyedCollection* m_pictures = nullptr;
    int m_rows = 1;
    int m_cols = 1;
    int m_start = 0;
    int m_selected = 0;
};
