// The texts that lie in the cells of a drawn table.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

#include <map>
#include <utility>

class CellTextTable {
public:
    // Joins every TEXT and MTEXT that lies in the rectangle or crosses it.
    void AddCellTexts(const sds_point& corner1, const sds_point& corner2, int column, int row);
    // False, and `text` unchanged, when no such cell was added.
    bool GetCellText(int column, int row, CString& text) const;
    // At least one column and one row.
    void GetExtent(int& columns, int& rows) const;

private:
    // By column and row.
    std::map<std::pair<int, int>, CString> m_entries;
};

// Turns %%c, %%d and %%p into the signs that they stand for.
void ReplaceSpecialCodes(CString& text);

// Appends the MTEXT's content without its format codes and line breaks. The drawing is left as it was.
int ExplodeMTextToString(const sds_name& mtext, CString& text);
