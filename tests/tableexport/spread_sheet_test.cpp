/*
 * Checks the sheet class on both of its forms, a workbook's sheet and a delimited text file, by
 * writing through one object and reading back through another. The second constructor argument is
 * the sheet name for a workbook and the separator for text; the third asks for a backup. Rows
 * count from 1, the header being row 1, and row 0 means the next one: the end when putting, the
 * following row when reading.
 */
#include "tableexport/spread_sheet.h"

#include "platform/office/workbook.h"
#include "platform/system/files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Rows = std::vector<CStringArray>;

namespace {

Rows RowsOf(CSpreadSheet sheet)
{
    Rows rows;
    for (CStringArray values; sheet.GetRow(values, 0);)
        rows.push_back(values);
    return rows;
}

// The function returns void because ASSERT_TRUE needs that. A failed assertion leaves only this
// function, and the calling test goes on. There must be at least one row, the header.
void PutRows(CSpreadSheet sheet, const Rows& rows)
{
    sheet.BeginBatch();
    ASSERT_TRUE(sheet.SetHeaderRow(rows[0], false));
    for (std::size_t i = 1; i < rows.size(); ++i)
        ASSERT_TRUE(sheet.PutRow(rows[i], 0, false));
    ASSERT_TRUE(sheet.WriteSheet()) << sheet.LastError();
}

class SpreadSheet : public testing::Test {
protected:
    const TemporaryFolder folder;
    const CString book = folder.Path() + "\\book.XLS";
    const CString text = folder.Path() + "\\list.csv";
};

TEST_F(SpreadSheet, RowsAreInsertedReplacedAndPutBeyondTheEnd)
{
    for (const auto& [path, name, filler] : {std::tuple{book, "mxb", " "}, {text, ";", ""}}) {
        CSpreadSheet sheet(path, name, true);
        ASSERT_TRUE(sheet.SetHeaderRow({"a"}, false));
        ASSERT_TRUE(sheet.SetHeaderRow({"a", "b"}, true));
        // This becomes row 2. Putting at 4 leaves row 3 as filler, inserting at 2 moves the first
        // values to row 3, and the last call, which replaces, overwrites them there.
        ASSERT_TRUE(sheet.PutRow({"1", "2"}, 0, false));
        ASSERT_TRUE(sheet.PutRow({"3", "4"}, 4, false));
        ASSERT_TRUE(sheet.PutRow({"5", "6"}, 2, false));
        ASSERT_TRUE(sheet.PutRow({"7", "8"}, 3, true));

        EXPECT_EQ(RowsOf({path, name, false}),
                  (Rows{{"a", "b"}, {"5", "6"}, {"7", "8"}, {filler, filler}, {"3", "4"}}));
    }
    EXPECT_EQ(ReadFileBytes(text),
              "\"a\";\"b\"\r\n\"5\";\"6\"\r\n\"7\";\"8\"\r\n\"\";\"\"\r\n\"3\";\"4\"\r\n");
}

TEST_F(SpreadSheet, NoTextNameOrPathIsTakenForSyntax)
{
    // Quotes, brackets and separators that mean something in SQL or in delimited text must come
    // back unchanged, and so must values that look like a formula or a number.
    const Rows rows{{"a] char(255), [b", "名称"},
                    {"'); DROP TABLE [x", "a\",;.?\"b"},
                    {",;.?", "\""},
                    {"", "12\" \",\" pipe"},
                    {"=1+1", "007"}};
    const CString path = folder.Path() + "\\a\";DBQ={b};c'.xls";
    PutRows({path, "it's $A1", false}, rows);
    PutRows({text, ",", false}, rows);

    EXPECT_EQ(RowsOf({path, "it's $A1", false}), rows);
    EXPECT_EQ(RowsOf({text, ",", false}), rows);
    // A path cut at its quote or semicolon would have left a file of another name here.
    EXPECT_THAT(FindFiles(folder.Path() + "\\*"), ElementsAre("a\";DBQ={b};c'.xls", "list.csv"));

    const auto before = ReadFileBytes(path);
    for (const char* name : {"x] ([y", "it's $A1$A1:IV65536"}) {
        CSpreadSheet sheet(path, name, false);
        sheet.SetHeaderRow({"a"}, false);
        EXPECT_FALSE(sheet.WriteSheet()) << name;
    }
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(SpreadSheet, TheFirstBackupOfASheetStays)
{
    const Rows first{{"a", "b"}, {"it's", "2"}};
    PutRows({book, "mxb", true}, first);

    CSpreadSheet second(book, "mxb", true);
    EXPECT_TRUE(second.KeepsBackup());
    // With false the header is extended, not replaced: A1 becomes the third column, and the row
    // below gets an empty value in it.
    EXPECT_TRUE(second.SetHeaderRow({"A1"}, false));

    CSpreadSheet third(book, "mxb", true);
    // The backup sheet is already there. A new one would hold column A1 and so lose the first
    // state.
    EXPECT_FALSE(third.KeepsBackup());
    EXPECT_FALSE(third.SetHeaderRow({"A1"}, false));
    EXPECT_EQ(third.LastError(), "Duplicate header row field:A1\n");

    EXPECT_THAT(Workbook::Open(book)->SheetNames(), ElementsAre("mxb", "CSpreadSheetBackup"));
    EXPECT_EQ(RowsOf({book, "CSpreadSheetBackup", false}), first);
    EXPECT_EQ(RowsOf({book, "mxb", false}), (Rows{{"a", "b", "A1"}, {"it's", "2", ""}}));
}

TEST_F(SpreadSheet, ReadsAndBacksUpTextThatOthersWrote)
{
    // In the second line the quotes stay part of the value, yet the comma between them does not
    // split it. The third line is quoted throughout, so its outer quotes go and the inch mark
    // stays.
    const CString content = "序号,名称\n1,\"a,b\",3\n\"12\" pipe\",\"x\"\n\"one\"\n";
    ASSERT_TRUE(WriteTextFile(text, content));

    EXPECT_EQ(RowsOf({text, ",", true}),
              (Rows{{"序号", "名称"}, {"1", "\"a,b\"", "3"}, {"12\" pipe", "x"}, {"one"}}));
    EXPECT_EQ(ReadTextFile(text + ".bak"), content);
}

TEST_F(SpreadSheet, SaysWhyItRefuses)
{
    CSpreadSheet sheet(book, "mxb", false);
    const auto error = [&sheet](bool succeeded) { return succeeded ? "" : sheet.LastError(); };
    CStringArray values;

    EXPECT_EQ(error(sheet.PutRow({"1"}, 0, false)), "No header row. Add header row first\n");
    EXPECT_EQ(error(sheet.SetHeaderRow({"a", "a"}, false)), "Duplicate header row field:a\n");
    EXPECT_EQ(error(sheet.SetHeaderRow({"a", "b"}, false)), "");
    // The header exists by now, so a name repeated within the new names gets a different message
    // than it did above.
    EXPECT_EQ(error(sheet.SetHeaderRow({"c", "c"}, false)), "Problems with adding headers\n");
    EXPECT_THAT(error(sheet.SetHeaderRow({"c"}, true)),
                testing::StartsWith("Number of columns in new header"));
    EXPECT_THAT(error(sheet.PutRow({"1", "2", "3"}, 2, false)),
                testing::StartsWith("Number of columns to be added"));
    EXPECT_THAT(error(sheet.GetRow(values, 2)), testing::StartsWith("Desired row is greater"));

    CSpreadSheet nowhere(folder.Path() + "\\missing\\list.csv", ",", false);
    // The constructor reports failure only through LastError; the failed write then replaces that
    // message.
    EXPECT_EQ(nowhere.LastError(), "Error in opening file\n");
    EXPECT_FALSE(nowhere.WriteSheet());
    EXPECT_EQ(nowhere.LastError(), "Error writing file\n");
}

TEST_F(SpreadSheet, ARejectedStatementLeavesTheWorkbookAsItWas)
{
    PutRows({book, "mxb", false}, {{"a"}, {"1"}});
    const auto before = ReadFileBytes(book);

    CSpreadSheet sheet(book, "mxb", false);
    sheet.BeginBatch();
    // An Excel cell holds at most 32,767 characters. The outcome is checked at WriteSheet, which
    // ends the batch.
    sheet.PutRow({std::string(40000, 'x')}, 0, false);
    EXPECT_FALSE(sheet.WriteSheet());
    EXPECT_EQ(ReadFileBytes(book), before);
}

} // namespace
