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
    : m_backup(backup), m_excelMode(IsWorkbookName(path)), m_fileName(std::move(path)),
      m_separator(m_excelMode ? kExcelSeparator : name)
{
    if (m_excelMode) {
        m_sheetName = name;
        FindExcelDriver();
        m_connectString = Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=%s;DBQ=%s",
                                 m_excelDriver.c_str(), Enclose(m_fileName, '"', '"').c_str(),
                                 Enclose(m_fileName, '{', '}').c_str());
    }
    if (LoadSheet() && m_backup && m_appendMode)
        MakeBackup();
}

bool CSpreadSheet::Fail(CString error)
{
    m_lastError = std::move(error);
    return false;
}

void CSpreadSheet::FindExcelDriver()
{
    std::array<char, 2000> names{};
    if (!SQLGetInstalledDrivers(names)) {
        m_excelDriver.clear();
        return;
    }
    for (std::string_view name = names.data(); !name.empty(); name = name.data() + name.size() + 1) {
        if (Contains(name, "Excel")) {
            m_excelDriver = name;
            return;
        }
    }
}

void CSpreadSheet::MakeBackup()
{
    m_backup = m_excelMode ? WriteWorkbookSheet(kBackupSheet, false) : WriteTextRows(m_fileName + ".bak");
}

// ---- Rows ------------------------------------------------------------------------------------------------

bool CSpreadSheet::SetHeaderRow(const CStringArray& names, bool replace)
{
    if (!m_appendMode)
        m_totalColumns = names.size();
    if (!m_appendMode || replace)
        return PutRow(names, 1, true);

    CStringArray header;
    if (!GetRow(header, 1))
        return false;
    if (const auto known = std::ranges::find_first_of(names, header); m_excelMode && known != names.end())
        return Fail(DuplicateFieldError(*known));

    header.insert(header.end(), names.begin(), names.end());
    return PutRow(header, 1, true) || Fail("Problems with adding headers\n");
}

bool CSpreadSheet::AcceptHeader(const CStringArray& names)
{
    if (m_excelMode) {
        for (const CString& name : names) {
            if (std::ranges::count(names, name) > 1)
                return Fail(DuplicateFieldError(name));
        }
        if (names.size() < m_totalColumns)
            return Fail("Number of columns in new header row cannot be less than the number of columns in "
                        "previous header row");
    }
    m_fieldNames = names;
    return true;
}

bool CSpreadSheet::AcceptValues(const CStringArray& values)
{
    if (m_excelMode && m_totalColumns == 0)
        return Fail("No header row. Add header row first\n");
    if (m_excelMode && values.size() > m_fieldNames.size())
        return Fail("Number of columns to be added cannot be greater than the number of fields\n");
    return true;
}

bool CSpreadSheet::PutRow(const CStringArray& values, int row, bool replace)
{
    if (row < 0 || !(row == 1 ? AcceptHeader(values) : AcceptValues(values)))
        return false;
    m_totalColumns = std::max(m_totalColumns, values.size());

    const CString rowText = JoinRowText(values, m_separator);
    if (row == 0) {
        m_rows.push_back(rowText);
    } else if (row > TotalRows()) {
        m_rows.resize(row - 1,
                      JoinRowText(CStringArray(m_totalColumns, m_excelMode ? " " : ""), m_separator));
        m_rows.push_back(rowText);
        m_currentRow = row;
    } else if (replace) {
        m_rows[row - 1] = rowText;
    } else {
        m_rows.insert(m_rows.begin() + row - 1, rowText);
    }

    if (!m_inTransaction)
        WriteSheet();
    return true;
}

bool CSpreadSheet::GetRow(CStringArray& values, int row)
{
    if (row > TotalRows())
        return Fail("Desired row is greater than total number of rows in spreadsheet\n");
    if (row < 0 || (row == 0 && m_currentRow > TotalRows()))
        return false;

    if (row != 0)
        m_currentRow = row;
    values = SplitRowText(m_rows[m_currentRow++ - 1], m_separator);
    return true;
}

// ---- The file --------------------------------------------------------------------------------------------

bool CSpreadSheet::LoadSheet()
{
    if (!(m_excelMode ? LoadWorkbookSheet() : LoadTextFile()))
        return false;
    m_appendMode = m_totalColumns != 0;
    m_currentRow = 1;
    return true;
}

bool CSpreadSheet::WriteSheet()
{
    if (!(m_excelMode ? WriteWorkbookSheet(m_sheetName, m_appendMode) : WriteTextRows(m_fileName)))
        return false;
    if (m_excelMode) {
        m_appendMode = true;
        m_totalColumns = m_fieldNames.size();
    }
    m_inTransaction = false;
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
        recordset.emplace(database, "SELECT * FROM " + SheetRange(m_sheetName, Worksheet::kMaxRows));
        if (!recordset->FieldNames().empty())
            rows.push_back(JoinRowText(recordset->FieldNames(), m_separator));
        for (; !recordset->IsEOF(); recordset->MoveNext())
            rows.push_back(JoinRowText(recordset->FieldValues(), m_separator));
    } catch (const CDBException&) {
        // A sheet that does not exist yet is no error to speak of.
        return recordset ? Fail("Error reading row\n") : false;
    }

    m_fieldNames = recordset->FieldNames();
    m_totalColumns = m_fieldNames.size();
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
            const CStringArray values = SplitRowText(m_rows[row], m_separator);
            database.ExecuteSQL(InsertStatement(SheetRange(sheetName, row), m_fieldNames, values));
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
    m_totalColumns = 0;
    for (const CString& rowText : m_rows)
        m_totalColumns = std::max(m_totalColumns, SplitRowText(rowText, m_separator).size());
    return true;
}

bool CSpreadSheet::WriteTextRows(const CString& path)
{
    CString text;
    for (const CString& rowText : m_rows)
        text += rowText + '\n';
    return WriteTextFile(path, text) || Fail("Error writing file\n");
}
