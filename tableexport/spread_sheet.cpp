#include "tableexport/spread_sheet.h"

#include "platform/office/database.h"
#include "platform/office/worksheet.h"
#include "platform/system/files.h"
#include "tableexport/row_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr char kExcelSeparator[] = ",;.?";
constexpr char kBackupSheet[] = "CSpreadSheetBackup";

CString SqlName(std::string_view name)
{
    return Enclose(name, '[', ']');
}

CString SqlLiteral(std::string_view text)
{
    return Enclose(text, '\'', '\'');
}

CString SheetRange(const CString& sheetName, int lastRow)
{
    return SqlName(sheetName + Format("$A1:IV%d", lastRow));
}

CString CreateStatement(const CString& table, const CStringArray& fieldNames)
{
    CStringArray columns;
    for (const CString& name : fieldNames)
        columns.push_back(SqlName(name) + " char(255)");
    return "CREATE TABLE " + table + " (" + Join(columns, ", ") + ")";
}

CString InsertStatement(const CString& table, const CStringArray& fieldNames, const CStringArray& values)
{
    CStringArray columns;
    CStringArray literals;
    for (std::size_t i = 0; i < std::min(fieldNames.size(), values.size()); ++i) {
        columns.push_back(SqlName(fieldNames[i]));
        literals.push_back(SqlLiteral(values[i]));
    }
    return "INSERT INTO " + table + " (" + Join(columns, ", ") + ") VALUES (" + Join(literals, ", ") + ")";
}

CString DuplicateFieldError(const CString& name)
{
    return Format("Duplicate header row field:%s\n", name.c_str());
}

} // namespace

bool CSpreadSheet::IsWorkbookName(std::string_view path)
{
    return EndsWithNoCase(path, ".xls");
}

CSpreadSheet::CSpreadSheet(CString path, const CString& name, bool backup)
    : m_backup(backup), excelMode(IsWorkbookName(path)), m_fileName(std::move(path)),
      m_separator(excelMode ? kExcelSeparator : name)
{
    if (excelMode) {
        m_sheetName = name;
        FindExcelDriver();
        m_connectString = Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=%s;DBQ=%s",
                                 excelDriver.c_str(), Enclose(m_fileName, '"', '"').c_str(),
                                 Enclose(m_fileName, '{', '}').c_str());
    }
    if (LoadSheet() && m_backup && appendMode)
        MakeBackup();
}

bool CSpreadSheet::Fail(CString error)
{
    lastError = std::move(error);
    return false;
}

void CSpreadSheet::FindExcelDriver()
{
    std::array<char, 2000> names{};
    if (!SQLGetInstalledDrivers(names)) {
        excelDriver.clear();
        return;
    }
    for (std::string_view name = names.data(); !name.empty(); name = name.data() + name.size() + 1) {
        if (Contains(name, "Excel")) {
            excelDriver = name;
            return;
        }
    }
}

void CSpreadSheet::MakeBackup()
{
    m_backup = excelMode ? WriteWorkbookSheet(kBackupSheet, false) : WriteTextRows(m_fileName + ".bak");
}

// ---- Rows ------------------------------------------------------------------------------------------------

bool CSpreadSheet::SetHeaderRow(const CStringArray& names, bool replace)
{
    if (!appendMode)
        totalColumns = names.size();
    if (!appendMode || replace)
        return PutRow(names, 1, true);

    CStringArray header;
    if (!GetRow(header, 1))
        return false;
    if (const auto known = std::ranges::find_first_of(names, header); excelMode && known != names.end())
        return Fail(DuplicateFieldError(*known));

    header.insert(header.end(), names.begin(), names.end());
    return PutRow(header, 1, true) || Fail("Problems with adding headers\n");
}

bool CSpreadSheet::AcceptHeader(const CStringArray& names)
{
    if (excelMode) {
        for (const CString& name : names) {
            if (std::ranges::count(names, name) > 1)
                return Fail(DuplicateFieldError(name));
        }
        if (names.size() < totalColumns)
            return Fail("Number of columns in new header row cannot be less than the number of columns in "
                        "previous header row");
    }
    m_fieldNames = names;
    return true;
}

bool CSpreadSheet::AcceptValues(const CStringArray& values)
{
    if (excelMode && totalColumns == 0)
        return Fail("No header row. Add header row first\n");
    if (excelMode && values.size() > m_fieldNames.size())
        return Fail("Number of columns to be added cannot be greater than the number of fields\n");
    return true;
}

bool CSpreadSheet::PutRow(const CStringArray& values, int row, bool replace)
{
    if (row < 0 || !(row == 1 ? AcceptHeader(values) : AcceptValues(values)))
        return false;
    totalColumns = std::max(totalColumns, values.size());

    const CString rowText = JoinRowText(values, m_separator);
    if (row == 0) {
        m_rows.push_back(rowText);
    } else if (row > TotalRows()) {
        m_rows.resize(row - 1, JoinRowText(CStringArray(totalColumns, excelMode ? " " : ""), m_separator));
        m_rows.push_back(rowText);
        currentRow = row;
    } else if (replace) {
        m_rows[row - 1] = rowText;
    } else {
        m_rows.insert(m_rows.begin() + row - 1, rowText);
    }

    if (!inTransaction)
        WriteSheet();
    return true;
}

bool CSpreadSheet::GetRow(CStringArray& values, int row)
{
    if (row > TotalRows())
        return Fail("Desired row is greater than total number of rows in spreadsheet\n");
    if (row < 0 || (row == 0 && currentRow > TotalRows()))
        return false;

    if (row != 0)
        currentRow = row;
    values = SplitRowText(m_rows[currentRow++ - 1], m_separator);
    return true;
}

// ---- The file --------------------------------------------------------------------------------------------

bool CSpreadSheet::LoadSheet()
{
    if (!(excelMode ? LoadWorkbookSheet() : LoadTextFile()))
        return false;
    appendMode = totalColumns != 0;
    currentRow = 1;
    return true;
}

bool CSpreadSheet::WriteSheet()
{
    if (!(excelMode ? WriteWorkbookSheet(m_sheetName, appendMode) : WriteTextRows(m_fileName)))
        return false;
    if (excelMode) {
        appendMode = true;
        totalColumns = m_fieldNames.size();
    }
    inTransaction = false;
    return true;
}

bool CSpreadSheet::LoadWorkbookSheet()
{
    try {
        CDatabase database(m_connectString);
        return LoadRecords(database);
    } catch (const CDBException& error) {
        return Fail(error.what());
    }
}

// Takes all of the sheet or none of it: rows that are missing here would be lost by the next write.
bool CSpreadSheet::LoadRecords(CDatabase& database)
{
    std::optional<CRecordset> recordset;
    CStringArray rows;
    try {
        const CString selectSql = "SELECT * FROM " + SheetRange(m_sheetName, Worksheet::kMaxRows);
        recordset.emplace(database, selectSql);
        if (!recordset->FieldNames().empty())
            rows.push_back(JoinRowText(recordset->FieldNames(), m_separator));
        for (; !recordset->IsEOF(); recordset->MoveNext())
            rows.push_back(JoinRowText(recordset->FieldValues(), m_separator));
    } catch (const CDBException&) {
        // A sheet that does not exist yet is no error to speak of.
        return recordset ? Fail("Error reading row\n") : false;
    }

    m_fieldNames = recordset->FieldNames();
    totalColumns = m_fieldNames.size();
    m_rows = std::move(rows);
    return true;
}

bool CSpreadSheet::WriteWorkbookSheet(const CString& sheetName, bool replace)
{
    // With a colon, the name would address a range of another sheet.
    if (Contains(sheetName, ":"))
        return Fail("Invalid sheet name\n");

    try {
        CDatabase database(m_connectString);
        const CString table = replace ? SheetRange(sheetName, Worksheet::kMaxRows) : SqlName(sheetName);
        if (replace)
            database.ExecuteSQL("DROP TABLE " + table);
        database.ExecuteSQL(CreateStatement(table, m_fieldNames));
        for (int row = 1; row < TotalRows(); ++row) {
            const CStringArray rowValues = SplitRowText(m_rows[row], m_separator);
            const CString sqlText = InsertStatement(SheetRange(sheetName, row), m_fieldNames, rowValues);
            database.ExecuteSQL(sqlText);
        }
        database.CommitTrans();
        return true;
    } catch (const CDBException& error) {
        return Fail(error.what());
    }
}

bool CSpreadSheet::LoadTextFile()
{
    const auto text = ReadTextFile(m_fileName);
    if (!text)
        return Fail("Error in opening file\n");

    m_rows = SplitLines(*text);
    m_fieldNames = m_rows.empty() ? CStringArray() : SplitRowText(m_rows.front(), m_separator);
    totalColumns = 0;
    for (const CString& rowText : m_rows)
        totalColumns = std::max(totalColumns, SplitRowText(rowText, m_separator).size());
    return true;
}

bool CSpreadSheet::WriteTextRows(const CString& path)
{
    CString text;
    for (const CString& rowText : m_rows)
        text += rowText + '\n';
    return WriteTextFile(path, text) || Fail("Error writing file\n");
}
