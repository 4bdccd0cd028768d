#include "platform/office/cell.h"

#include "platform/office/workbook_error.h"
#include "platform/system/text.h"

#include <algorithm>
#include <bit>

namespace biff {
namespace {

// The fields of every cell record
constexpr std::size_t kRowField = 0;
constexpr std::size_t kColumnField = 2;
constexpr std::size_t kFormatField = 4;
constexpr std::size_t kValueField = 6;

// The fields of a formula
constexpr std::size_t kResultMarkField = 12;
constexpr std::size_t kTokensSizeField = 20;
constexpr std::size_t kTokensField = 22;
constexpr std::size_t kAnchorRowField = 23;
constexpr std::size_t kAnchorColumnField = 25;

std::string CellHeader(CellAddress address, unsigned format)
{
    return Words({static_cast<unsigned>(address.row), static_cast<unsigned>(address.column), format});
}

// A run holds the row, the first column, an entry for each cell, and the last column.
Records SplitRun(const Record& run, Type type, std::size_t entrySize)
{
    const unsigned row = run.Word(kRowField);
    unsigned column = run.Word(kColumnField);

    Records cells;
    for (std::size_t entry = kFormatField; entry + entrySize + 2 <= run.data.size(); entry += entrySize)
        cells.emplace_back(type, Words({row, column++}) + run.data.substr(entry, entrySize));
    return cells;
}

Records SingleCellRecords(const Record& record)
{
    switch (record.type) {
    case Type::MultipleBlank:
        return SplitRun(record, Type::Blank, 2);
    case Type::MultipleRk:
        return SplitRun(record, Type::Rk, 6);
    case Type::Blank:
    case Type::BooleanOrError:
    case Type::Formula:
    case Type::Label:
    case Type::Number:
    case Type::RichLabel:
    case Type::Rk:
    case Type::SharedLabel:
        return {record};
    default:
        return {};
    }
}

std::string NumberText(double number)
{
    return Format("%.15g", number);
}

// A number in 30 bits; the other two say whether it is an integer, and whether it counts hundredths.
double DecodeRk(std::uint32_t rk)
{
    const double number =
        rk & 2U ? static_cast<std::int32_t>(rk) >> 2 : std::bit_cast<double>(std::uint64_t{rk & ~3U} << 32U);
    return rk & 1U ? number / 100 : number;
}

std::string BooleanOrErrorText(unsigned value, bool isError)
{
    if (!isError)
        return value ? "TRUE" : "FALSE";

    constexpr std::pair<unsigned, const char*> kErrors[] = {{0x00, "#NULL!"},  {0x07, "#DIV/0!"},
                                                            {0x0F, "#VALUE!"}, {0x17, "#REF!"},
                                                            {0x1D, "#NAME?"},  {0x24, "#NUM!"}};
    for (const auto& [code, text] : kErrors) {
        if (code == value)
            return text;
    }
    return "#N/A";
}

} // namespace

Cell::Cell(Record record) : m_record(std::move(record))
{
    if (m_record.data.size() < kValueField)
        throw WorkbookError::Damaged();
}

std::vector<Cell> Cell::AllIn(const Record& record)
{
    std::vector<Cell> cells;
    for (Record& single : SingleCellRecords(record))
        cells.push_back(Cell(std::move(single)));
    return cells;
}

Cell Cell::Blank(CellAddress address, unsigned format)
{
    return Cell({Type::Blank, CellHeader(address, format)});
}

Cell Cell::Label(CellAddress address, unsigned format, std::size_t sharedString)
{
    Record record(Type::SharedLabel, CellHeader(address, format) + Words({0, 0}));
    record.SetLong(kValueField, sharedString);
    return Cell(std::move(record));
}

Cell Cell::Number(CellAddress address, unsigned format, double number)
{
    std::string value(sizeof(number), '\0');
    const auto bits = std::bit_cast<std::uint64_t>(number);
    for (std::size_t byte = 0; byte < value.size(); ++byte)
        value[byte] = static_cast<char>(bits >> (8 * byte) & 0xFFU);
    return Cell({Type::Number, CellHeader(address, format) + value});
}

CellAddress Cell::Address() const
{
    return {static_cast<int>(m_record.Word(kRowField)), static_cast<int>(m_record.Word(kColumnField))};
}

unsigned Cell::Format() const
{
    return m_record.Word(kFormatField);
}

std::string Cell::Text(const SharedStrings& strings) const
{
    Reader value(m_record, kValueField);
    switch (m_record.type) {
    case Type::SharedLabel:
        return strings.At(value.Long());
    case Type::Label:
    case Type::RichLabel:
        return value.String(value.Word());
    case Type::Number:
        return NumberText(value.Real());
    case Type::Rk:
        return NumberText(DecodeRk(value.Long()));
    case Type::BooleanOrError: {
        const unsigned code = value.Byte();
        return BooleanOrErrorText(code, value.Byte() != 0);
    }
    case Type::Formula:
        return FormulaResult();
    default:
        return {};
    }
}

std::string Cell::FormulaResult() const
{
    constexpr unsigned kNotANumber = 0xFFFF;
    constexpr unsigned kBoolean = 1;
    constexpr unsigned kError = 2;

    Reader result(m_record, kValueField);
    if (m_record.Word(kResultMarkField) != kNotANumber)
        return NumberText(result.Real());

    const unsigned kind = result.Word() & 0xFF;
    if (kind == kBoolean || kind == kError)
        return BooleanOrErrorText(result.Byte(), kind == kError);

    const auto text = std::ranges::find(m_attached, Type::FormulaString, &Record::type);
    if (text == m_attached.end())
        return {};
    Reader reader(*text);
    return reader.String(reader.Word());
}

std::optional<CellAddress> Cell::FormulaAnchor() const
{
    constexpr unsigned kReferenceSize = 5;
    constexpr unsigned kFormulaReference = 0x01;
    constexpr unsigned kTableReference = 0x02;

    if (m_record.type != Type::Formula || m_record.Word(kTokensSizeField) != kReferenceSize)
        return std::nullopt;
    const unsigned token = m_record.Word(kTokensField) & 0xFF;
    if (token != kFormulaReference && token != kTableReference)
        return std::nullopt;
    return CellAddress{static_cast<int>(m_record.Word(kAnchorRowField)),
                       static_cast<int>(m_record.Word(kAnchorColumnField))};
}

void Cell::SetFormulaAnchor(CellAddress anchor)
{
    m_record.SetWord(kAnchorRowField, anchor.row);
    m_record.SetWord(kAnchorColumnField, anchor.column);
}

void Cell::AppendTo(Records& records, const Record* sharedFormula) const
{
    records.push_back(m_record);
    if (sharedFormula)
        records.push_back(*sharedFormula);
    records.insert(records.end(), m_attached.begin(), m_attached.end());
}

} // namespace biff
