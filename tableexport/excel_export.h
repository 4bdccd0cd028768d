// Writing a drawn table's cells into a workbook through the spreadsheet application.
#pragma once

#include "platform/com/dispatch.h"
#include "tableexport/cell_text_table.h"

enum class RowOrder { TopDown, BottomUp };

constexpr char kPartsListSheet[] = "mxb";

// 1 and the path that the user chose, or 0.
int AskExportFile(CString& path);
void FillPartsListHeaders(CStringArray& headers, int columns);

struct ExportHeaderSet {
    // They are not written: a template brings its own headings, and without one the table starts at A1.
    CStringArray names;

    // With template.xlt beside the module, the workbook is made from that and filled from row 3. Otherwise
    // the active sheet of the workbook at `path`, which is made if need be, is cleared and filled.
    // 1 on success. After a failure, which is reported, an existing file holds what it held.
    int ExportToExcel(const CellTextTable& table, const CString& path, const CString& sheetName,
                      RowOrder order) const;
};

bool FitsWorksheet(int columns, int rows);
CString TooLargeForWorksheet(int columns, int rows);
// Says why on the command line.
void ReportExportFailure(const CString& reason);

// Rows count from 1.
int WriteSheetRow(const COleDispatchDriver& cells, int sheetRow, const CStringArray& values);
// Sees to it that the file is a workbook with such a sheet. Rows that the sheet holds are kept in a backup
// sheet.
int CreateEmptyWorkbook(const CString& path, const CString& sheetName = kPartsListSheet);
