// A worksheet whose cells can be read and written as texts. Whatever else it holds is kept as it was stored.
#pragma once

#include "platform/office/cell.h"

#include <map>

// Every operation may throw WorkbookError.
class Worksheet {
public:
    static constexpr int kMaxRows = 65536;
    static constexpr int kMaxColumns = 256;

    struct Extent {
        int rows = 0;
        int columns = 0;
    };

    Worksheet(const biff::Records& substream, biff::SharedStrings& strings);

    // From A1 to the last row and the last column that hold a value.
    Extent UsedExtent() const;
    std::string Text(CellAddress address) const;

    // The text is never taken for a number or a formula, and the cell keeps its format. An empty text
    // leaves the cell blank.
    void SetText(CellAddress address, std::string_view text);
    // The cell keeps its format.
    void SetNumber(CellAddress address, double number);
    // Empties the cells and keeps their formats.
    void ClearContents();
    // Also takes away formats, merged ranges, links and input checks; rows and columns keep their sizes.
    void Clear();

    biff::Records ToRecords() const;

private:
    void Load(const biff::Records& substream);
    bool LoadCellRecord(const biff::Record& record, biff::Cell*& lastCell);
    biff::Cell* LoadCells(const biff::Record& record);
    void LoadFormulaPart(biff::Cell* formula, const biff::Record& record);
    // The format that a new value of the cell takes.
    unsigned FormatForValueAt(CellAddress address) const;
    unsigned FormatAt(CellAddress address) const;
    bool IsPartOfArray(CellAddress address) const;
    void RefuseIfProtected() const;
    biff::Record Dimensions() const;
    void AppendCells(biff::Records& records) const;

    biff::SharedStrings& m_strings;
    biff::Records m_beforeCells;
    biff::Records m_afterCells;
    // The place in m_beforeCells of the record that states the cells' extent.
    std::size_t m_dimensionsAt = 0;
    bool m_protected = false;
    std::map<int, biff::Record> m_rows;
    std::map<CellAddress, biff::Cell> m_cells;
    // By the anchor that their cells name; they outlive the overwriting of that cell.
    std::map<CellAddress, biff::Record> m_sharedFormulas;
};
