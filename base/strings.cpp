/*
 * Hands out the base module's message texts, each paired with its id from StringId. The array is
 * static, so it outlives the call that returns it.
 */
#include "base/strings.h"

StringTable ModuleStrings()
{
    static constexpr StringResource kStrings[] = {
        {kMenuGroupName, "青衡机械"},
        {kAskTrimEdges, "\n请选择修剪边界"},
        {kAskEntityToTrim, "\n请选择要被修剪的实体:"},
        {kAskAssociation, "\n是否要把dwg文件用青衡机械打开？是(Y)/否(N)<Y>:"},
        {kBadAssociationAnswer, "\n输入错误，请输入0,1或者Y,N来表示!"},
        {kAssociatedWithSuite, "\n***dwg文件的打开程序成功关联到青衡机械了!"},
        {kAssociatedWithHost, "\n***dwg文件的打开程序成功关联到Velda了!"},
        {kAssociationNotStored, "\n***无法保存设置，dwg文件的打开程序没有关联!"},
    };
    return kStrings;
}
