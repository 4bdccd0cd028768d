/*
 * Holds the texts of the module's prompts, labels and warnings, one for each StringId.
 */
#include "annotation/datum/strings.h"

StringTable ModuleStrings()
{
    // Static, so the array outlives the call. Prompts begin with a line feed to start on a fresh
    // command line; tab titles and labels do without.
    static constexpr StringResource kStrings[] = {
        {kAskElement, "\n请选择标注点、基准线，基准圆、基准圆弧/<Esc退出>:"},
        {kAskPoint, "\n请指定标注点:"},
        {kAskPosition, "\n指定标注位置:"},
        {kStyleTab, "符号标注"},
        {kExtraTextLabel, "附加说明文字:"},
        {kTargetSizeLabel, "基准目标范围:"},
        {kLetterWarning, "GB/T 1182-1996 规定不用 E、I、J、M、O、P、L、R、F 作基准字母。"},
        {kNoBulge, "获取圆心失败，凸度为零"},
        {kNoEntityData, "\n can't get the ent resbuf "},
        {kNoFirstVertex, "\n获取i dxf数据失败！"},
        {kNoSecondVertex, "\n获取j dxf数据失败！"},
        {kNoBulgeData, "\n获取dxf数据失败！"},
        {kColorTab, "颜色和线宽设置"},
        {kAskSymbol, "\n请选择实体："},
        {kSymbolNotWhole, "\n所选基准符号已不成组，且图中有与之相同的符号，无法确定要修改哪一个。"},
        {kBadHeight, "\n文字高度应为正数，如 3.5。"},
        {kSettingsNotSaved, "\n无法保存设置文件 vl_pelmar.cfg，本次设置仅用于此次标注。"},
    };
    return kStrings;
}
