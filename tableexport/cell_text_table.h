// The texts that lie in the cells of a drawn table.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

#include <map>
#include <utility>

class CellTextTable {
public:
    // Joins every TEXT and MTEXT that lies in the rectangle or crosses it, in the order they are read: texts
    // on one line run on, and lines are joined as the lines of an MTEXT are.
    void AddCellTexts(const sds_point& corner1, const sds_point& corner2, int column, int row);
    // False, and `text` unchanged, when no such cell was added.
    bool GetCellText(int column, int row, CString& text) const;
    // At least one column and one row.
    void GetExtent(int& columns, int& rows) const;

private:
    // By column and row.
    std::map<std::pair<int, int>, CString> m_entries;
};

// Turns the %% codes into the signs that the drawing shows for them, and drops %%u, %%o and %%k, reading
// from left to right.
void ReplaceSpecialCodes(CString& text);

// Appends the MTEXT's content in plain words: without format codes or special codes, and its lines joined by
// a blank, but for two Chinese characters. The drawing is left as it was.
int ExplodeMTextToString(const sds_name& mtext, CString& text);
