// One sheet of a workbook, reached through the spreadsheet database driver, or a file of separated text.
#pragma once

#include "platform/system/text.h"

class CDatabase;

// The rows are held in memory and count from 1, the header row. Every change rewrites the whole sheet, unless
// BeginBatch holds it back until WriteSheet.
class CSpreadSheet {
public:
    // Whether a file of that name is taken for a workbook rather than for text.
    static bool IsWorkbookName(std::string_view path);

    // `name` is the sheet of a workbook, or the separator of a text file. With `backup`, rows that are found
    // are copied at once: into the sheet CSpreadSheetBackup, or into the file's name with ".bak" added.
    CSpreadSheet(CString path, const CString& name, bool backup);

    // Without `replace` the names are added behind those of an existing header.
    bool SetHeaderRow(const CStringArray& names, bool replace);
    // Row 0 is behind the last one. Without `replace` the row is inserted.
    bool PutRow(const CStringArray& values, int row, bool replace);
    // Row 0 is the one after the row last read.
    bool GetRow(CStringArray& values, int row);

    void BeginBatch() { inTransaction = true; }
    bool WriteSheet();
    bool LoadSheet();

    const CString& LastError() const { return lastError; }
    // False when no backup was asked for, or when it could not be made.
    bool KeepsBackup() const { return m_backup; }

private:
    int TotalRows() const { return static_cast<int>(m_rows.size()); }
    bool Fail(CString error);

    void FindExcelDriver();
    void MakeBackup();
    bool AcceptHeader(const CStringArray& names);
    bool AcceptValues(const CStringArray& values);

    bool LoadWorkbookSheet();
    bool LoadRecords(CDatabase& database);
    bool LoadTextFile();
    bool WriteWorkbookSheet(const CString& sheetName, bool replace);
    bool WriteTextRows(const CString& path);

    bool appendMode = false;
    bool m_backup;
    bool excelMode;
    bool inTransaction = false;
    int currentRow = 1;
    std::size_t totalColumns = 0;
    CString m_connectString;
    CString m_sheetName;
    CString excelDriver;
    CString m_fileName;
    CString m_separator;
    CString lastError;
    CStringArray m_fieldNames;
    CStringArray m_rows;
};
