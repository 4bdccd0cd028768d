#include "tableexport/messages.h"

#include "host/include/sds.h"

StringTable ModuleStrings()
{
    static constexpr StringResource kStrings[] = {
        {kDiameterSign, "Φ"},
        {kDegreeSign, "°"},
        {kPlusMinusSign, "±"},
        {kSelectTablePrompt, "\n请选择组成表格的直线和文字(LINE,TEXT,MTEXT):"},
        {kExportFileTitle, "导出文件保存为:"},
        {kExporting, "\n正在导出xls文件，请稍候..."},
        {kCannotStartExcel, "无法启动Excel服务器!"},
        {kUnknownExcelVersion, "未知的Excel版本!"},
        {kExportDone, "\n导出完成。"},
        {kRowOrderPrompt, "\n是否按照从上到下的顺序输出表格[是(Y)/否(N)]<是>:"},
        {kNoTableLines, "\n所选对象中没有表格线：表格要用水平和竖直的直线画出，每个方向至少两条。"},
        {kTextsOutsideTable, "\n所选文字中有 %d 个在表格线之外，不在任何单元格内，没有导出。"},
    };
    return kStrings;
}

void PrintResString(StringId id)
{
    sds_printf("%s", LoadResString(id).c_str());
}
