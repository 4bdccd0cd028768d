#include "tableexport/export_command.h"

#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "tableexport/excel_export.h"
#include "tableexport/messages.h"
#include "tableexport/table_grid.h"
#include "tableexport/table_lines.h"

namespace {

// A command's environment in world coordinates, which the cells' corners are given in. The UCS changes
// come inside the environment, whose CMDECHO keeps them quiet.
class CCmdEnvUcsGuard {
    struct WorldUcs {
        WorldUcs() { sds_command(RTSTR, "_UCS", RTSTR, "W"); }
        ~WorldUcs() { sds_command(RTSTR, "_UCS", RTSTR, "P"); }
    };

    CCmdEnvGuard m_environment;
    WorldUcs m_ucs;
};

std::optional<SelectionSet> SelectTable()
{
    constexpr int kOp = dxf::kFilterOperator;
    // clang-format off
    const ResbufList filter(sds_buildlist(
        kOp, "<or",
            kOp, "<and", RTDXF0, "LINE", kOp, "and>",
            kOp, "<and", RTDXF0, "LWPOLYLINE", kOp, "and>",
            kOp, "<and", RTDXF0, "POLYLINE", kOp, "and>",
            kOp, "<and", RTDXF0, "TEXT", kOp, "and>",
            kOp, "<and", RTDXF0, "MTEXT", kOp, "and>",
        kOp, "or>"));
    // clang-format on

    PrintResString(kSelectTablePrompt);
    sds_name set;
    if (sds_ssget(nullptr, nullptr, nullptr, filter.get(), set) != RTNORM)
        return std::nullopt;
    return SelectionSet(set);
}

// Nothing after Esc.
std::optional<RowOrder> AskRowOrder()
{
    CString answer;
    const int status = sds_getstring(false, LoadResString(kRowOrderPrompt), answer);
    if (status == RTCAN)
        return std::nullopt;
    const bool yes = status == RTNORM && (answer.empty() || EqualsNoCase(answer, "Y"));
    return yes ? RowOrder::TopDown : RowOrder::BottomUp;
}

TableGrid ReadGrid(const SelectionSet& selection)
{
    TableGrid grid;
    for (const sds_name& member : selection.Members())
        AddTableLines(grid, member);
    grid.BuildCells();
    return grid;
}

CellTextTable ReadCells(const TableGrid& grid, int columns, int rows)
{
    CellTextTable cells;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            sds_point corner1;
            sds_point corner2;
            if (grid.GetCellCorners(column, row, corner1, corner2))
                cells.AddCellTexts(corner1, corner2, column, row);
        }
    }
    return cells;
}

void ExportTable(const SelectionSet& selection, RowOrder order)
{
    const CCmdEnvUcsGuard environment;
    const TableGrid grid = ReadGrid(selection);
    int columns = 0;
    int rows = 0;
    grid.GetSize(columns, rows);
    if (columns < 1 || rows < 1)
        return PrintResString(kNoTableLines);

    CString path;
    if (!AskExportFile(path))
        return;
    // A whole drawing, selected by mistake, can make millions of cells: they are refused unread.
    if (!FitsWorksheet(columns, rows))
        return ReportExportFailure(TooLargeForWorksheet(columns, rows));

    ExportHeaderSet headers;
    FillPartsListHeaders(headers.names, columns);
    headers.ExportToExcel(ReadCells(grid, columns, rows), path, kPartsListSheet, order);
}

} // namespace

int ExportTableCommand(resbuf*)
{
    const auto selection = SelectTable();
    if (!selection)
        return Finish();
    const auto order = AskRowOrder();
    if (!order)
        return Finish(RTCAN);
    ExportTable(*selection, *order);
    return Finish();
}
