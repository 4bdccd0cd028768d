/*
 * Registers the two chamfer commands with the module and holds what they share: the table of
 * prompts and captions, keyed by StringId, and one set of layer names.
 */
#include "annotation/chamfer/quindo.h"

#include "annotation/chamfer/drag.h"
#include "base/corvane.h"
#include "modulekit/module_frame.h"
#include "modulekit/string_table.h"

namespace {

constexpr CommandRow kCommands[] = {
    {"c:djbz", PlaceChamferCommand},
    {"c:djedit", EditChamferCommand},
};

constexpr StringResource kStrings[] = {
    {kPickChamferLine, "\n选择倒角线:"},
    {kPickBaseLine, "\n选择基准线(右键取消则默认为x轴):"},
    {kPickSecondLine, "\n选择另一条倒角线(右键取消):"},
    {kPlaceText, "\n确定标注点：右键改变标注方向\n"},
    {kLengthCaption, "长度"},
    {kAngleCaption, "角度"},
    {kPickAnnotation, "\n请选择要修改的倒角标注实体: "},
    {kAnnotationDamaged, "\n此倒角标注的块或数据已损坏，无法修改。"},
    {kAnnotationNotRebuilt, "\n无法生成倒角标注的新块，标注未修改。"},
    {kLabelNotMade, "\n无法生成倒角标注的块，未作标注。"},
};

} // namespace

StringTable ModuleStrings()
{
    return kStrings;
}

AnnotationLayers& Layers()
{
    // Made on the first call with the default names, which hold until AskForLayers replaces them.
    static AnnotationLayers layers;
    return layers;
}

void AskForLayers()
{
    // The shared names themselves are passed, so a later Layers() call, as in DrawLine, sees the
    // result.
    CMechLayerMgr::GetTextLayer(Layers().TextLayerName);
    CMechLayerMgr::GetDimLayer(Layers().DimLayerName);
}

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands, .beforeDefine = [] { sds_setcallbackfunc(DaoJiaoHostCallback); }});
}
