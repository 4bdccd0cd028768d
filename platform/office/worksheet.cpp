/*
 * Splits a sheet's records into rows and cells, which are kept in maps for lookup and change, and
 * the others, which keep their stored order in two lists before and behind the cells. The
 * constructor loads a substream once; the readers and setters then work on the maps. ToRecords
 * joins the parts again with a newly computed extent and with shared formulas attached to cells
 * that still use them. The shared strings are held by reference, so they must outlive the sheet.
 */
#include "platform/office/worksheet.h"

#include "platform/office/workbook_error.h"

#include <algorithm>

using biff::Cell;
using biff::Record;
using biff::Records;
using biff::Type;

namespace {

constexpr std::size_t kRowFlagsField = 12;
// This field counts only while the flag kRowHasFormat is set, and only its low 12 bits are the
// format: a word of 0x1012 means format 0x012.
constexpr std::size_t kRowFormatField = 14;
constexpr unsigned kRowHasFormat = 0x0080;
constexpr unsigned kRowFormatMask = 0x0FFF;

constexpr std::size_t kFirstColumnField = 0;
constexpr std::size_t kLastColumnField = 2;
constexpr std::size_t kColumnFormatField = 6;

// Such a record belongs to the formula cell loaded before it, so LoadCellRecord passes it on
// together with that cell.
bool IsFormulaPart(Type type)
{
    return type == Type::SharedFormula || type == Type::ArrayFormula || type == Type::DataTable ||
           type == Type::FormulaString;
}

// Clear drops these types from the records behind the cells; records of other types stay there.
bool DecoratesCells(const Record& record)
{
    constexpr Type kTypes[] = {Type::MergedCells,       Type::Hyperlink,          Type::HyperlinkTip,
                               Type::Validations,       Type::Validation,         Type::ConditionalRange,
                               Type::Condition,         Type::ConditionalRange12, Type::Condition12,
                               Type::ConditionExtension};
    return std::ranges::count(kTypes, record.type) > 0;
}

} // namespace

Worksheet::Worksheet(const Records& substream, biff::SharedStrings& strings) : m_strings(strings)
{
    if (biff::KindOfSubstream(substream) != biff::kWorksheet)
        throw WorkbookError("The sheet has no cells.");
    Load(substream);
}

void Worksheet::Load(const Records& substream)
{
    Records others;
    std::optional<std::size_t> dimensionsAt;
    std::optional<std::size_t> cellsAt;
    Cell* lastCell = nullptr;
    int depth = 0;

    for (const Record& record : substream) {
        // An embedded chart has cell records of its own.
        depth += (record.type == Type::Bof) - (record.type == Type::Eof);
        // The sheet's own Bof raises the depth to 1 and a chart's Bof to 2. The Eof that closes
        // the sheet brings it back to 0, so it is kept with the other records.
        const bool isOwn = depth == 1;
        if (isOwn && LoadCellRecord(record, lastCell)) {
            // Only the first row or cell record sets the place; other records found between cells
            // end up behind them.
            cellsAt = cellsAt.value_or(others.size());
            continue;
        }
        if (isOwn && record.type == Type::Dimensions)
            dimensionsAt = others.size();
        if (isOwn && record.type == Type::Protect)
            m_protected = record.Word(0) != 0;
        others.push_back(record);
    }
    // ToRecords writes the new extent over this record, so a sheet without one cannot be loaded.
    if (!dimensionsAt)
        throw WorkbookError::Damaged();

    m_dimensionsAt = *dimensionsAt;
    // The split never comes before the record after Dimensions, so m_dimensionsAt stays a valid
    // index into m_beforeCells. With Dimensions at 5 and no cells, the first six records go before
    // the split.
    const auto cells = others.begin() + std::max(cellsAt.value_or(0), m_dimensionsAt + 1);
    m_beforeCells.assign(others.begin(), cells);
    m_afterCells.assign(cells, others.end());
}

// False for a record that belongs to no row or cell.
bool Worksheet::LoadCellRecord(const Record& record, Cell*& lastCell)
{
    if (record.type == Type::Row)
        m_rows.insert_or_assign(static_cast<int>(record.Word(0)), record);
    else if (IsFormulaPart(record.type))
        LoadFormulaPart(lastCell, record);
    else if (Cell* cell = LoadCells(record))
        lastCell = cell;
    else
        return false;
    return true;
}

// Gives the last cell of the record, or null when it holds none, which tells LoadCellRecord that
// the record is something else.
Cell* Worksheet::LoadCells(const Record& record)
{
    Cell* last = nullptr;
    for (Cell& cell : Cell::AllIn(record)) {
        const CellAddress address = cell.Address();
        if (address.column >= kMaxColumns)
            throw WorkbookError::Damaged();
        // A later cell with the same address replaces the earlier one. Map elements do not move,
        // so the pointer stays valid while more cells are loaded.
        last = &m_cells.insert_or_assign(address, std::move(cell)).first->second;
    }
    return last;
}

void Worksheet::LoadFormulaPart(Cell* formula, const Record& record)
{
    if (!formula)
        throw WorkbookError::Damaged();
    // Stored under the anchor that the cell names, or under the cell's own address if it names
    // none. The first formula for an anchor wins.
    if (record.type == Type::SharedFormula)
        m_sharedFormulas.emplace(formula->FormulaAnchor().value_or(formula->Address()), record);
    else
        formula->Attach(record);
}

Worksheet::Extent Worksheet::UsedExtent() const
{
    Extent extent;
    // Relies on the map going through the rows in ascending order: the last cell with a value sets
    // the rows, while the columns need a maximum. Values in D1 and A3 give 3 rows and 4 columns.
    for (const auto& [address, cell] : m_cells) {
        if (!cell.IsBlank())
            extent = {address.row + 1, std::max(extent.columns, address.column + 1)};
    }
    return extent;
}

std::string Worksheet::Text(CellAddress address) const
{
    const auto cell = m_cells.find(address);
    return cell == m_cells.end() ? std::string() : cell->second.Text(m_strings);
}

void Worksheet::SetText(CellAddress address, std::string_view text)
{
    // Asked before the cell is replaced, because the format comes from the old cell, and because a
    // refusal then leaves the sheet unchanged.
    const unsigned format = FormatForValueAt(address);
    m_cells.insert_or_assign(address, text.empty() ? Cell::Blank(address, format)
                                                   : Cell::Label(address, format, m_strings.IndexOf(text)));
}

void Worksheet::SetNumber(CellAddress address, double number)
{
    const unsigned format = FormatForValueAt(address);
    m_cells.insert_or_assign(address, Cell::Number(address, format, number));
}

unsigned Worksheet::FormatForValueAt(CellAddress address) const
{
    if (address.row < 0 || address.row >= kMaxRows || address.column < 0 || address.column >= kMaxColumns)
        throw WorkbookError("The cell lies outside the sheet.");
    if (IsPartOfArray(address))
        throw WorkbookError("The cell is part of an array formula.");
    return FormatAt(address);
}

// The cell's own format comes first, then that of its row, then that of its column, then the
// default.
unsigned Worksheet::FormatAt(CellAddress address) const
{
    if (const auto cell = m_cells.find(address); cell != m_cells.end())
        return cell->second.Format();

    const auto row = m_rows.find(address.row);
    if (row != m_rows.end() && row->second.Word(kRowFlagsField) & kRowHasFormat)
        return row->second.Word(kRowFormatField) & kRowFormatMask;

    const unsigned column = address.column;
    // The ranges include both ends, and the first one that holds the column decides.
    for (const Record& record : m_beforeCells) {
        if (record.type == Type::ColumnInfo && record.Word(kFirstColumnField) <= column &&
            column <= record.Word(kLastColumnField))
            return record.Word(kColumnFormatField);
    }
    return biff::kDefaultFormat;
}

// An anchor without an entry in m_sharedFormulas is taken for that of an array, so cells of a
// shared formula can be overwritten one by one.
bool Worksheet::IsPartOfArray(CellAddress address) const
{
    const auto cell = m_cells.find(address);
    const auto anchor = cell == m_cells.end() ? std::nullopt : cell->second.FormulaAnchor();
    return anchor && !m_sharedFormulas.contains(*anchor);
}

void Worksheet::RefuseIfProtected() const
{
    if (m_protected)
        throw WorkbookError("The sheet is protected.");
}

void Worksheet::ClearContents()
{
    RefuseIfProtected();
    // The shared formulas stay in their map, but AppendCells writes one only behind a cell that
    // still names it.
    for (auto& [address, cell] : m_cells)
        cell = Cell::Blank(address, cell.Format());
}

void Worksheet::Clear()
{
    RefuseIfProtected();
    m_cells.clear();
    std::erase_if(m_afterCells, DecoratesCells);

    // The row records stay because they hold the heights. The old format number stays too, but
    // FormatAt ignores it without the flag.
    for (auto& [index, row] : m_rows)
        row.SetWord(kRowFlagsField, row.Word(kRowFlagsField) & ~kRowHasFormat);
    for (Record& record : m_beforeCells) {
        if (record.type == Type::ColumnInfo)
            record.SetWord(kColumnFormatField, biff::kDefaultFormat);
    }
}

Records Worksheet::ToRecords() const
{
    Records records = m_beforeCells;
    // Computed anew on the copy, since cells may have been added or removed since loading.
    records[m_dimensionsAt] = Dimensions();
    for (const auto& [index, row] : m_rows)
        records.push_back(row);
    AppendCells(records);
    records.insert(records.end(), m_afterCells.begin(), m_afterCells.end());
    return records;
}

// Blank cells count here, unlike in UsedExtent, because they are written as well.
Record Worksheet::Dimensions() const
{
    unsigned rows = 0;
    unsigned columns = 0;
    for (const auto& [address, cell] : m_cells) {
        rows = address.row + 1;
        columns = std::max<unsigned>(columns, address.column + 1);
    }
    // The row count takes two words because a full sheet has 65536 rows, which is 0 in the low
    // word and 1 in the high one.
    return {Type::Dimensions, biff::Words({0, 0, rows & 0xFFFF, rows >> 16, 0, columns, 0})};
}

// A shared formula is stored behind the first cell that still uses it, and the others name that cell.
void Worksheet::AppendCells(Records& records) const
{
    // From the stored anchor to the first cell that still uses it. If B2 to B4 share a formula
    // anchored at B2 and B2 is overwritten, the formula goes behind B3, and B3 and B4 name B3.
    std::map<CellAddress, CellAddress> newAnchors;
    // The cell is a copy, so the new anchor does not reach m_cells, whose anchors must go on
    // matching the keys of m_sharedFormulas.
    for (auto [address, cell] : m_cells) {
        const Record* sharedFormula = nullptr;
        if (const auto anchor = cell.FormulaAnchor(); anchor && m_sharedFormulas.contains(*anchor)) {
            const auto [entry, isFirst] = newAnchors.emplace(*anchor, address);
            cell.SetFormulaAnchor(entry->second);
            if (isFirst)
                sharedFormula = &m_sharedFormulas.at(*anchor);
        }
        cell.AppendTo(records, sharedFormula);
    }
}
