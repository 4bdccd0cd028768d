/*
 * Runs SQL against a workbook file through a connection string and reads the result back through a
 * recordset. The fixture offers two strings for one path: one that opens an existing file and one
 * that creates it. Changes stay in memory until CommitTrans, so a second connection sees just what
 * was committed.
 */
#include "platform/office/database.h"
#include "platform/system/files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Database : public testing::Test {
protected:
    const TemporaryFolder folder;
    const CString path = folder.Path() + "\\book.xls";
    const CString existing = "DRIVER={Velda Excel Driver (*.xls)};DBQ=" + path;
    const CString creating = existing + ";CREATE_DB=\"" + path + "\"";
};

TEST_F(Database, NothingReachesTheFileBeforeTheCommit)
{
    CDatabase database(creating);
    // Within brackets "]]" stands for one "]", so the second column is named "b]". Two columns
    // share the name "a".
    database.ExecuteSQL("CREATE TABLE [t] ([a] char(255), [b]]] char(255), [a] char(255))");
    // A repeated name fills its columns from left to right: '1' goes to the first column and '2'
    // to the third.
    database.ExecuteSQL("INSERT INTO [t$A1:IV1] ([b]]], [a], [a]) VALUES ('it''s', '1', '2')");
    EXPECT_THROW(CDatabase{existing}, CDBException);
    database.CommitTrans();
    // Dropped without a commit, so the table is still there when the file is reopened.
    CDatabase(existing).ExecuteSQL("DROP TABLE [t$A1:IV65536]");

    CDatabase reopened(existing);
    CRecordset records(reopened, "SELECT * FROM [T$A1:IV65536]");
    EXPECT_THAT(records.FieldNames(), ElementsAre("a", "b]", "a"));
    EXPECT_THAT(records.FieldValues(), ElementsAre("1", "it's", "2"));
    records.MoveNext();
    EXPECT_TRUE(records.IsEOF());
}

TEST_F(Database, RejectsWhatItCannotDo)
{
    EXPECT_THROW(CDatabase{"DRIVER={};" + creating}, CDBException);

    CDatabase database(creating);
    database.ExecuteSQL("CREATE TABLE [t] ([a] char(255))");
    // Table t exists with the single column a, and each statement breaks one rule. The range to
    // row 65536 is refused for INSERT, though SELECT and DROP accept it.
    for (const char* sql : {
             "CREATE TABLE [t] ([a] char(255))",
             "CREATE TABLE [u] ()",
             "CREATE TABLE [u$A1:IV65536] ([a] char(255))",
             "DROP TABLE [t]; DROP TABLE [t]",
             "DROP TABLE [t",
             "INSERT INTO [t$A1:IV1] ([b]) VALUES ('1')",
             "INSERT INTO [t$A1:IV1] ([a]) VALUES ('1', '2')",
             "INSERT INTO [t$A1:IV0] ([a]) VALUES ('1')",
             "INSERT INTO [t$A1:IV65536] ([a]) VALUES ('1')",
             "UPDATE [t]",
         })
        EXPECT_THROW(database.ExecuteSQL(sql), CDBException) << sql;
}

} // namespace
