// The spreadsheet database driver: the sheets of a workbook as tables of texts, whose first row names the
// columns. The statements that it knows are in sql.h.
#pragma once

#include "platform/system/text.h"

#include <memory>
#include <span>
#include <stdexcept>

class Workbook;
class Worksheet;

// What every operation of CDatabase and CRecordset throws when it fails.
class CDBException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the drivers' names, each ended by a NUL and the list by an empty name. False when they do not fit.
bool SQLGetInstalledDrivers(std::span<char> names);

// A connection, which is one transaction: nothing reaches the file before CommitTrans.
class CDatabase {
public:
    // DRIVER names the driver and DBQ the workbook, which need not exist if CREATE_DB names it too.
    explicit CDatabase(std::string_view connectString);
    ~CDatabase();

    // DROP empties the sheet and CREATE takes a new or an empty one. INSERT fills the row below its range.
    void ExecuteSQL(std::string_view sql);
    void CommitTrans();

private:
    friend class CRecordset;

    CString m_path;
    std::unique_ptr<Workbook> m_workbook;
};

// The result of a SELECT, read forwards. It must not outlive its database.
class CRecordset {
public:
    CRecordset(CDatabase& database, std::string_view sql);

    // Exactly the texts of the first row, so a name may be empty or occur twice.
    const CStringArray& FieldNames() const { return m_fieldNames; }
    bool IsEOF() const { return m_row >= m_rowCount; }
    CStringArray FieldValues() const;
    void MoveNext() { ++m_row; }

private:
    const Worksheet* m_sheet = nullptr;
    CStringArray m_fieldNames;
    int m_rowCount = 0;
    int m_row = 1;
};
