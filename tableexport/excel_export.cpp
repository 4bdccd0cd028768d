#include "tableexport/excel_export.h"

#include "hostlib/owners.h"
#include "modulekit/module_frame.h"
#include "platform/com/classes.h"
#include "platform/office/excel_members.h"
#include "platform/office/worksheet.h"
#include "platform/system/files.h"
#include "platform/ui/boxes.h"
#include "tableexport/messages.h"
#include "tableexport/spread_sheet.h"

#include <optional>
#include <tuple>

namespace {

constexpr int kFirstRowBelowHeadings = 3;

struct ExportJob {
    const CellTextTable& table;
    CString path;
    RowOrder order;
    std::optional<CString> templatePath;
};

std::optional<CString> FindTemplate()
{
    const CString path = ModuleFile("template.xlt");
    return FileExists(path) ? std::optional(path) : std::nullopt;
}

// Null for a version that is not accepted.
const excel::FileMembers* FileMembersOf(const CString& version)
{
    if (version == "10.0" || version == "11.0")
        return &excel::kVersion10Files;
    return version == "9.0" ? &excel::kVersion9Files : nullptr;
}

std::vector<Variant> PathThenMissing(const CString& path, std::size_t count)
{
    std::vector<Variant> arguments(count, MissingArgument{});
    arguments.front() = path;
    return arguments;
}

COleDispatchDriver OpenWorkbook(const COleDispatchDriver& workbooks, const excel::FileMembers& members,
                                const ExportJob& job)
{
    if (job.templatePath)
        return COleDispatchDriver(workbooks.Call(excel::kAdd, {*job.templatePath}));
    return COleDispatchDriver(workbooks.Call(members.open, PathThenMissing(job.path, members.openArguments)));
}

void FillActiveSheet(const COleDispatchDriver& workbook, const ExportJob& job)
{
    const COleDispatchDriver sheets(workbook.GetProperty(excel::kWorksheets));
    const COleDispatchDriver sheet(workbook.GetProperty(excel::kActiveSheet));
    const COleDispatchDriver cells(sheet.GetProperty(excel::kCells));
    if (!job.templatePath)
        cells.Call(excel::kClear);

    int columns = 0;
    int rows = 0;
    job.table.GetExtent(columns, rows);
    const int firstSheetRow = job.templatePath ? kFirstRowBelowHeadings : 1;
    for (int written = 0; written < rows; ++written) {
        const int row = job.order == RowOrder::TopDown ? rows - 1 - written : written;
        CStringArray values(columns);
        for (int column = 0; column < columns; ++column)
            job.table.GetCellText(column, row, values[column]);
        WriteSheetRow(cells, firstSheetRow + written, values);
    }
}

void SaveAndClose(const COleDispatchDriver& workbook, const excel::FileMembers& members, const CString& path)
{
    constexpr std::size_t kAccessModeArgument = 6;
    std::vector<Variant> arguments = PathThenMissing(path, members.saveAsArguments);
    arguments[kAccessModeArgument] = 0;
    workbook.Call(members.saveAs, arguments);
    workbook.Call(excel::kClose, {MissingArgument{}, path, MissingArgument{}});
}

// False when the application's version is not accepted.
bool WriteWorkbook(const COleDispatchDriver& application, const ExportJob& job)
{
    application.SetProperty(excel::kVisible, false);
    application.SetProperty(excel::kDisplayAlerts, false);
    const COleDispatchDriver workbooks(application.GetProperty(excel::kWorkbooks));
    const excel::FileMembers* members = FileMembersOf(application.GetProperty(excel::kVersion).AsString());
    if (!members) {
        MessageBox(LoadResString(kUnknownExcelVersion));
        return false;
    }

    // The 9.0 object model opens a file through the collection fetched a second time; both are closed.
    std::optional<COleDispatchDriver> openingWorkbooks;
    if (members == &excel::kVersion9Files)
        openingWorkbooks.emplace(application.GetProperty(excel::kWorkbooks));
    const COleDispatchDriver workbook =
        OpenWorkbook(openingWorkbooks && !job.templatePath ? *openingWorkbooks : workbooks, *members, job);
    FillActiveSheet(workbook, job);
    SaveAndClose(workbook, *members, job.path);
    workbooks.Call(excel::kClose);
    if (openingWorkbooks)
        openingWorkbooks->Call(excel::kClose);
    return true;
}

bool StartExcel(COleDispatchDriver& application)
{
    try {
        if (application.CreateDispatch(excel::kProgId))
            return true;
        MessageBox(LoadResString(kCannotStartExcel));
    } catch (const CComError&) {
        PrintResString(kCannotStartExcel);
    }
    return false;
}

void QuitAfterFailure(const COleDispatchDriver& application)
{
    try {
        application.Call(excel::kQuit);
    } catch (const CComError&) {
        // An application that no longer answers can only be released.
        return;
    }
}

enum class Outcome { Written, NotStarted, Refused };

Outcome RunExcel(const ExportJob& job)
{
    const ComInitGuard com;
    PrintResString(kExporting);
    COleDispatchDriver application;
    if (!StartExcel(application))
        return Outcome::NotStarted;

    try {
        const bool written = WriteWorkbook(application, job);
        application.Call(excel::kQuit);
        return written ? Outcome::Written : Outcome::Refused;
    } catch (const CComError& error) {
        QuitAfterFailure(application);
        ReportExportFailure(error.what());
        return Outcome::Refused;
    }
}

void WriteHeaderSheet(const CString& path, const CString& sheetName)
{
    CSpreadSheet sheet(path, sheetName, true);
    sheet.SetHeaderRow({"A1"}, false);
    sheet.BeginBatch();
    sheet.WriteSheet();
}

// The workbook is changed before the application opens it, which must be undone if the export then fails.
bool RunExcelWithoutTemplate(const ExportJob& job, const CString& sheetName)
{
    const auto before = ReadFileBytes(job.path);
    CreateEmptyWorkbook(job.path, sheetName);
    const Outcome outcome = RunExcel(job);
    if (outcome == Outcome::Written)
        return true;

    // Without the application the empty workbook stays, ready for the next try.
    if (!before && outcome == Outcome::Refused)
        DeleteFile(job.path);
    else if (before && before != ReadFileBytes(job.path) && !WriteFileBytes(job.path, *before))
        sds_printf("\nError: Can't restore %s!", job.path.c_str());
    return false;
}

} // namespace

int AskExportFile(CString& path)
{
    constexpr int kNewFileOfAnyName = 7;
    resbuf result;
    if (sds_getfiled(LoadResString(kExportFileTitle), "", "xls Files|xls", kNewFileOfAnyName, result) !=
        RTNORM)
        return 0;
    path = HostString(result.resval.rstring).get();
    return 1;
}

void FillPartsListHeaders(CStringArray& headers, int columns)
{
    headers.insert(headers.end(), {"序号", "图号", "名称", "单位", "数量", "材料", "单重", "总量", "备注"});
    if (columns > 9)
        headers.emplace_back("规格");
    if (columns > 10)
        headers.emplace_back("分类");
}

int ExportHeaderSet::ExportToExcel(const CellTextTable& table, const CString& path, const CString& sheetName,
                                   RowOrder order) const
{
    const ExportJob job{table, path, order, FindTemplate()};
    if (!(job.templatePath ? RunExcel(job) == Outcome::Written : RunExcelWithoutTemplate(job, sheetName)))
        return 0;
    PrintResString(kExportDone);
    return 1;
}

bool FitsWorksheet(int columns, int rows)
{
    return columns <= Worksheet::kMaxColumns && rows <= Worksheet::kMaxRows;
}

CString TooLargeForWorksheet(int columns, int rows)
{
    return Format("The table has %d columns and %d rows; a sheet holds %d columns and %d rows.", columns,
                  rows, Worksheet::kMaxColumns, Worksheet::kMaxRows);
}

void ReportExportFailure(const CString& reason)
{
    sds_printf("\nExport xls failed: %s", reason.c_str());
}

int WriteSheetRow(const COleDispatchDriver& cells, int sheetRow, const CStringArray& values)
{
    int column = 0;
    for (const CString& value : values) {
        const Variant arguments[] = {sheetRow, ++column, value};
        cells.Invoke(excel::kItem, InvokeKind::PropertyPut, arguments);
    }
    return 0;
}

int CreateEmptyWorkbook(const CString& path, const CString& sheetName)
{
    const bool exists = FileExists(path);
    if (CSpreadSheet::IsWorkbookName(path) && exists) {
        // A workbook of the user's keeps its sheets as they are: the rows of the sheet of that name are only
        // copied into the backup sheet, for the application may be about to fill it.
        const CSpreadSheet backup(path, sheetName, true);
    } else if (CSpreadSheet::IsWorkbookName(path)) {
        WriteHeaderSheet(path, sheetName);
    } else if (!exists) {
        // Under its own name it would be written as separated text. A failure shows when it is opened.
        const TemporaryFolder folder;
        const CString workbook = folder.Path() + "\\new.xls";
        WriteHeaderSheet(workbook, sheetName);
        std::ignore = CopyFile(workbook, path);
    }
    return 1;
}
