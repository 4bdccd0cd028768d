/*
 * Runs the parsed statements of sql.h against a workbook held in memory. The CDatabase constructor
 * opens or creates the workbook, ExecuteSQL changes its sheets through Execute, and CommitTrans
 * writes the whole workbook to the path it came from. A CRecordset keeps a pointer to a sheet of
 * that same workbook and reads its rows on demand. Rows and columns count from 0 here, with the
 * field names in row 0, while the last row in a table's range counts from 1.
 */
#include "platform/office/database.h"

#include "platform/office/sql.h"
#include "platform/office/workbook.h"
#include "platform/system/files.h"

#include <algorithm>

namespace {

constexpr std::string_view kDriverName = "Velda Excel Driver (*.xls)";

// Turns a WorkbookError into the CDBException that callers of this driver expect. Other exceptions
// pass through unchanged.
template <class Work>
auto AsDatabaseWork(const Work& work)
{
    try {
        return work();
    } catch (const WorkbookError& error) {
        throw CDBException(error.what());
    }
}

Worksheet& ExistingSheet(Workbook& workbook, const SqlTable& table)
{
    Worksheet* sheet = workbook.FindSheet(table.sheet);
    if (!sheet)
        throw CDBException("The table '" + table.sheet + "' does not exist.");
    return *sheet;
}

CStringArray ReadRow(const Worksheet& sheet, int row, int columns)
{
    CStringArray texts;
    for (int column = 0; column < columns; ++column)
        texts.push_back(sheet.Text({row, column}));
    return texts;
}

void CreateTable(Workbook& workbook, const SqlStatement& statement)
{
    const SqlTable& table = statement.table;
    // With a range the sheet must exist already: ExistingSheet then throws instead of a sheet
    // being added.
    const bool isNew = !table.lastRow && !workbook.FindSheet(table.sheet);
    Worksheet& sheet = isNew ? workbook.AddSheet(table.sheet) : ExistingSheet(workbook, table);
    if (sheet.UsedExtent().rows > 0)
        throw CDBException("The table '" + table.sheet + "' already exists.");

    for (int column = 0; column < std::ssize(statement.columns); ++column)
        sheet.SetText({0, column}, statement.columns[column]);
}

// A name that is given twice stands for the first and then the second column of that name.
std::vector<int> FindColumns(const Worksheet& sheet, const CStringArray& names)
{
    std::vector<int> columns;
    // Holds the header cells that were read but not yet asked for, so each cell is read once at
    // most. With the header A, B, A and the names A, A, the first A takes column 0; the second
    // reads on past B and takes column 2.
    std::multimap<CString, int> unused;
    int searched = 0;
    for (const CString& name : names) {
        for (; !unused.contains(name); ++searched) {
            if (searched == Worksheet::kMaxColumns)
                throw CDBException("The field '" + name + "' does not exist.");
            unused.emplace(sheet.Text({0, searched}), searched);
        }
        // Equal keys stay in the order of insertion, so lower_bound gives the leftmost column.
        // Extracting it keeps a later duplicate from getting the same one.
        columns.push_back(unused.extract(unused.lower_bound(name)).mapped());
    }
    return columns;
}

void InsertRow(Workbook& workbook, const SqlStatement& statement)
{
    if (statement.values.size() != statement.columns.size())
        throw CDBException("The numbers of fields and of values differ.");

    Worksheet& sheet = ExistingSheet(workbook, statement.table);
    // A last row of 5, counted from 1, is also the index, counted from 0, of the row below it. In
    // the same way the number of used rows is the index of the first row after them.
    const int row = statement.table.lastRow ? *statement.table.lastRow : sheet.UsedExtent().rows;
    // All names are resolved before the first cell is written, so an unknown field leaves the
    // sheet as it was.
    const std::vector<int> columns = FindColumns(sheet, statement.columns);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An empty value writes nothing, and whatever the cell holds stays.
        if (!statement.values[i].empty())
            sheet.SetText({row, columns[i]}, statement.values[i]);
    }
}

void Execute(Workbook& workbook, const SqlStatement& statement)
{
    switch (statement.verb) {
    case SqlStatement::Verb::Create:
        return CreateTable(workbook, statement);
    case SqlStatement::Verb::Drop:
        return ExistingSheet(workbook, statement.table).ClearContents();
    case SqlStatement::Verb::Insert:
        return InsertRow(workbook, statement);
    case SqlStatement::Verb::Select:
        throw CDBException("A query needs a recordset.");
    }
}

} // namespace

bool SQLGetInstalledDrivers(std::span<char> names)
{
    // The first NUL ends the name and the second is the empty name that ends the list; both count
    // towards the size needed.
    const CString list = CString(kDriverName) + '\0' + '\0';
    if (list.size() > names.size())
        return false;
    std::ranges::copy(list, names.begin());
    return true;
}

CDatabase::CDatabase(std::string_view connectString)
{
    auto attributes = ParseConnectionString(connectString);
    if (attributes["DRIVER"] != kDriverName)
        throw CDBException("The driver '" + attributes["DRIVER"] + "' is not installed.");

    m_path = attributes["DBQ"];
    // CREATE_DB must equal DBQ exactly. A file that exists is opened, not replaced, and a new one
    // appears on disk only with CommitTrans.
    const bool isNew = attributes["CREATE_DB"] == m_path && !FileExists(m_path);
    m_workbook = AsDatabaseWork([&] { return isNew ? Workbook::New() : Workbook::Open(m_path); });
}

// Defined here because the header only declares Workbook, and unique_ptr needs the complete type
// to delete it.
CDatabase::~CDatabase() = default;

void CDatabase::ExecuteSQL(std::string_view sql)
{
    AsDatabaseWork([&] { Execute(*m_workbook, ParseSqlStatement(sql)); });
}

void CDatabase::CommitTrans()
{
    AsDatabaseWork([&] { m_workbook->Save(m_path); });
}

CRecordset::CRecordset(CDatabase& database, std::string_view sql)
{
    const SqlStatement statement = ParseSqlStatement(sql);
    if (statement.verb != SqlStatement::Verb::Select)
        throw CDBException("The statement is no query.");

    AsDatabaseWork([&] {
        m_sheet = &ExistingSheet(*database.m_workbook, statement.table);
        const Worksheet::Extent extent = m_sheet->UsedExtent();
        // The count includes the header row, and reading starts at row 1. A range up to row 3 in a
        // sheet of 10 rows thus yields rows 1 and 2, and an empty sheet is at its end at once.
        m_rowCount = std::min(extent.rows, statement.table.lastRow.value_or(extent.rows));
        m_fieldNames = ReadRow(*m_sheet, 0, extent.columns);
    });
}

// Reads the cells at the time of the call, so later changes to them show, while the row count and
// the field names stay as the constructor found them. Check IsEOF first, as nothing here does.
CStringArray CRecordset::FieldValues() const
{
    return AsDatabaseWork([&] { return ReadRow(*m_sheet, m_row, std::ssize(m_fieldNames)); });
}
