// One cell of a worksheet, kept as the records that store it.
#pragma once

#include "platform/office/shared_strings.h"

#include <compare>
#include <optional>

// Both count from 0.
struct CellAddress {
    int row = 0;
    int column = 0;

    auto operator<=>(const CellAddress&) const = default;
};

namespace biff {

class Cell {
public:
    // The cells that a record stores: one, a run of them, or none when it is no cell record.
    static std::vector<Cell> AllIn(const Record& record);
    static Cell Blank(CellAddress address, unsigned format);
    static Cell Label(CellAddress address, unsigned format, std::size_t sharedString);
    static Cell Number(CellAddress address, unsigned format, double number);

    CellAddress Address() const;
    unsigned Format() const;
    bool IsBlank() const { return m_record.type == Type::Blank; }
    // The value, or the last result of a formula, as a text.
    std::string Text(const SharedStrings& strings) const;

    // The cell that holds the formula when this one only refers to it: a shared or an array formula.
    std::optional<CellAddress> FormulaAnchor() const;
    void SetFormulaAnchor(CellAddress anchor);

    // Takes a record that belongs behind the cell's own: an array formula or the text that a formula gave.
    void Attach(Record record) { m_attached.push_back(std::move(record)); }
    void AppendTo(Records& records, const Record* sharedFormula) const;

private:
    explicit Cell(Record record);

    std::string FormulaResult() const;

    Record m_record;
    Records m_attached;
};

} // namespace biff
