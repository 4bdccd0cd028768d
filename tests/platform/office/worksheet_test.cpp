/*
 * Feeds hand-made BIFF records to Worksheet and SharedStrings and checks the texts read from them
 * and the records written back. SheetWith puts the cell records into a blank sheet, FormulaCell
 * and ReferringCell build formula cells, and DataOf picks the data of one record type out of the
 * output. Each Worksheet is given a SharedStrings to work with, declared before it so that it
 * lives longer.
 */
#include "platform/office/blank_workbook.h"
#include "platform/office/workbook.h"

#include <gmock/gmock.h>

using namespace biff;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

// A sheet with these records in the place of its cells.
Records SheetWith(const Records& cells)
{
    Records records = BlankWorksheet(true);
    // The cells belong right after the Dimensions record, which the blank sheet must therefore
    // contain.
    records.insert(std::ranges::find(records, Type::Dimensions, &Record::type) + 1, cells.begin(),
                   cells.end());
    return records;
}

// The result must be eight bytes: the four words of a double with the highest last, or a last word
// of 0xFFFF when the value is no number. The last word before the tokens is their length in bytes.
Record FormulaCell(unsigned row, unsigned column, const std::string& result, const std::string& tokens)
{
    const auto size = static_cast<unsigned>(tokens.size());
    return {Type::Formula, Words({row, column, 15}) + result + Words({0, 0, 0, size}) + tokens};
}

// A cell of column A whose formula is held by the cell in `anchorRow`.
Record ReferringCell(unsigned row, unsigned anchorRow)
{
    // Token 0x01 followed by a row and a column says where the formula itself is stored. The
    // column is 0 in all these cells.
    return FormulaCell(row, 0, Words({0, 0, 0, 0}), "\x01" + Words({anchorRow, 0}));
}

std::vector<std::string> DataOf(const Records& records, Type type)
{
    std::vector<std::string> data;
    for (const Record& record : records) {
        if (record.type == type)
            data.push_back(record.data);
    }
    return data;
}

TEST(Worksheet, ReadsEveryKindOfValueAsText)
{
    // A formula that consists of the integer constant 1.
    const std::string one = "\x1E" + Words({1});
    SharedStrings strings;
    // The two low bits of an Rk value choose its form. 0xFFFFFFE6 has bit 1 set, an integer in the
    // upper 30 bits: -26 shifted right by 2 is -7. 1234 * 4 + 3 also has bit 0 set, which divides
    // by 100: 12.34. With neither bit, 0x3FE00000 is the upper half of the double 0.5. In
    // BooleanOrError the high byte tells an error, 1, from a boolean, 0.
    const Worksheet sheet(SheetWith({
                              {Type::Number, Words({0, 0, 15, 0, 0, 0, 0x4004})},
                              {Type::MultipleRk, Words({0, 1, 15, 0xFFE6, 0xFFFF, 15, 1234 * 4 + 3, 0, 2})},
                              {Type::Rk, Words({0, 3, 15, 0, 0x3FE0})},
                              {Type::Label, Words({0, 4, 15, 2}) + "\0\xB1\x31"s},
                              {Type::BooleanOrError, Words({0, 5, 15, 0x0001})},
                              {Type::BooleanOrError, Words({0, 6, 15, 0x0107})},
                              FormulaCell(0, 7, Words({0, 0, 0, 0x4008}), one),
                              FormulaCell(0, 8, Words({0, 0, 0, 0xFFFF}), one),
                              {Type::FormulaString, Words({1}) + "\x01" + Words({u'轴'})},
                              {Type::MultipleBlank, Words({4, 9, 15, 15, 10})},
                          }),
                          strings);

    std::vector<std::string> texts;
    for (int column = 0; column < sheet.UsedExtent().columns; ++column)
        texts.push_back(sheet.Text({0, column}));
    // Column 7 reads "3" although its formula is 1: the stored result is shown and nothing is
    // recalculated. The blanks in row 4 reach column 10 but do not widen the extent.
    EXPECT_THAT(texts, ElementsAre("2.5", "-7", "12.34", "0.5", "±1", "TRUE", "#DIV/0!", "3", "轴"));
    EXPECT_EQ(sheet.UsedExtent().rows, 1);
}

TEST(Worksheet, ANewTextTakesTheFormatOfItsCellRowOrColumn)
{
    // Row 1 has format 22, which bit 0x0080 of its flags puts into force, and its first two cells
    // have formats 20 and 21.
    Records records = SheetWith({{Type::Row, Words({1, 0, 0, 255, 0, 0, 0x0180, 22})},
                                 {Type::MultipleBlank, Words({1, 0, 20, 21, 1})}});
    // Columns 0 to 2 have format 23.
    records.insert(records.begin() + 1, {Type::ColumnInfo, Words({0, 2, 2000, 23, 0, 0})});
    SharedStrings strings;
    Worksheet sheet(records, strings);

    for (const CellAddress address : {CellAddress{1, 1}, {1, 2}, {2, 2}, {2, 3}})
        sheet.SetText(address, "x");
    // The cell's own format wins, then that of the row, then that of the column, then the default
    // 15. All four cells share text index 0, since their text is the same.
    EXPECT_THAT(DataOf(sheet.ToRecords(), Type::SharedLabel),
                ElementsAre(Words({1, 1, 21, 0, 0}), Words({1, 2, 22, 0, 0}), Words({2, 2, 23, 0, 0}),
                            Words({2, 3, 15, 0, 0})));
    // Writing to column 1 splits the record of two blanks; column 0 stays blank and keeps format
    // 20.
    EXPECT_THAT(DataOf(sheet.ToRecords(), Type::Blank), ElementsAre(Words({1, 0, 20})));
}

TEST(Worksheet, ASharedFormulaOutlivesItsFirstCell)
{
    // Covers rows 0 to 2 of column 0 and has three bytes of tokens.
    const Record shared(Type::SharedFormula, Words({0, 2, 0, 0x0300, 3}) + "\x1E" + Words({1}));
    SharedStrings strings;
    Worksheet sheet(SheetWith({ReferringCell(0, 0), shared, ReferringCell(1, 0), ReferringCell(2, 0)}),
                    strings);

    sheet.SetText({0, 0}, "x");
    const Records records = sheet.ToRecords();
    // With the cell in row 0 overwritten, row 1 becomes the new anchor, and both remaining cells
    // must refer to it.
    EXPECT_THAT(DataOf(records, Type::Formula),
                ElementsAre(ReferringCell(1, 1).data, ReferringCell(2, 1).data));
    // The shared formula has to stand directly after the cell that now holds it.
    EXPECT_EQ(std::ranges::find(records, Type::Formula, &Record::type)[1].data, shared.data);
}

TEST(Worksheet, ClearingSparesAnEmbeddedChart)
{
    // Placed between the chart's begin and end records, so it is the chart's data and not cell A1,
    // which reads as empty.
    const Record chartValue(Type::Number, Words({0, 0, 15, 0, 0, 0, 0x4004}));
    SharedStrings strings;
    Worksheet sheet(SheetWith({{Type::Rk, Words({0, 1, 15, 6, 0})},
                               BeginSubstream(0x0020),
                               chartValue,
                               {Type::Eof},
                               {Type::MergedCells, Words({1, 0, 0, 0, 1})}}),
                    strings);
    EXPECT_EQ(sheet.Text({0, 0}), "");

    sheet.Clear();
    EXPECT_EQ(sheet.UsedExtent().rows, 0);
    EXPECT_THAT(DataOf(sheet.ToRecords(), Type::Number), ElementsAre(chartValue.data));
    EXPECT_THAT(DataOf(sheet.ToRecords(), Type::MergedCells), ElementsAre());
}

TEST(Worksheet, RefusesWhatASpreadsheetCannotHoldOrAllow)
{
    Records records = SheetWith({ReferringCell(0, 0), {Type::ArrayFormula, "array"}, ReferringCell(1, 0)});
    records.insert(records.begin() + 1, {Type::Protect, Words({1})});
    SharedStrings strings;
    Worksheet sheet(records, strings);

    // The first four addresses are one step outside rows 0 to 65535 and columns 0 to 255. The last
    // one refers to the array formula held in row 0 and cannot be changed by itself.
    for (const CellAddress address : {CellAddress{-1, 1}, {65536, 1}, {0, -1}, {0, 256}, {1, 0}})
        EXPECT_THROW(sheet.SetText(address, "x"), WorkbookError) << address.row << ' ' << address.column;
    EXPECT_THROW(sheet.SetText({5, 5}, std::string(32768, 'x')), WorkbookError);
    EXPECT_THROW(sheet.Clear(), WorkbookError);
    EXPECT_NO_THROW(sheet.SetText({65535, 255}, std::string(32767, 'x')));
}

TEST(SharedStrings, ReadsFormattedTextsThatChangeWidthInAContinuation)
{
    constexpr char kRichAndPhonetic = 0x0C;
    // Two texts follow, the first of three characters. Its flags announce one format run of four
    // bytes and two bytes of phonetic data, which come after the characters.
    Record record(Type::SharedStrings, Words({2, 0, 2, 0, 3}) + kRichAndPhonetic + Words({1, 2, 0}) + "M8");
    // A continuation that cuts the characters starts with a new flag byte: 0x01 switches from one
    // byte each to two for 钢. The next one cuts the format run "runs" and has no such byte. After
    // the phonetic "ph" comes the second text, with length 1 and flag 0.
    record.continuations = {"\x01" + Words({u'钢'}) + "ru", "nsph" + Words({1}) + "\0z"s};

    SharedStrings strings;
    strings.Load(record);
    EXPECT_EQ(strings.At(0), "M8钢");
    EXPECT_EQ(strings.At(1), "z");
    EXPECT_EQ(strings.IndexOf("new"), 2U);
}

} // namespace
