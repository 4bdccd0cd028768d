/*
 * Holds the module's user texts in one constant table and hands it out as a StringTable, each text
 * beside its number from SheetText. As the number stands in the entry, the order here need not
 * follow the enumeration: kTextNoTemplateChosen comes before kTextBlockInUse here and after it
 * there.
 */
#include "sheets/texts.h"

StringTable ModuleStrings()
{
    // A %d or %s is a place for one argument, an integer or a string, and must stay in its text
    // with the same type when the wording changes.
    static constexpr StringResource strings[] = {
        {kTextLengthBelow210, "长度不能小于210"},
        {kTextLengthBelow100, "长度不能小于100"},
        {kTextWidthBelow100, "宽度不能小于100"},
        {kTextWidthBelow210, "宽度不能小于210"},
        {kTextOddLengthZones, "长度方向的分区数必须大于零且为偶数"},
        {kTextOddWidthZones, "宽度方向的分区数必须大于零且为偶数"},
        {kTextScaleTag, "比例"},
        {kTextNoFrameLayer, "\n创建图框层失败！"},
        {kTextNoThinLayer, "\n创建细线层失败！"},
        {kTextNoThickLayer, "\n创建轮廓实线层失败！"},
        {kTextNoTextLayer, "\n创建文字层失败！"},
        {kTextNoTrimmingLine, "创建幅面线失败"},
        {kTextNoFrame, "创建图框线失败"},
        {kTextNoZones, "创建分区线失败"},
        {kTextNoCentringMarks, "创建对中符号失败"},
        {kTextSwitchIsOff, "的新当前值 (关闭(OFF)或打开(ON)) <关闭(OFF)>:"},
        {kTextSwitchIsOn, "的新当前值 (关闭(OFF)或打开(ON)) <打开(ON)>:"},
        {kTextNoSuchSwitch, "\n没有添加这个系统变量!"},
        {kTextBadSwitchValue, "\n不是合法的系统变量!"},
        {kTextAskFrameColor, "\n请输入图框的颜色索引值:<%d>"},
        {kTextBadFrameColor, "\n边框的颜色值无效!"},
        {kTextBadInput, "输入不合法！"},
        {kTextPlaceSheet, "\n请确定图纸位置: "},
        {kTextBadFrameTemplate, "\n选择了不正确的图框"},
        {kTextNoFrameBlock, "\n创建图框失败"},
        {kTextDateTag, "日期"},
        {kTextSizeTag, "图幅"},
        {kTextMaterial1Tag, "材料1"},
        {kTextMaterial2Tag, "材料2"},
        {kTextNoTemplate, "\n找不到模板 %s，图纸没有改动。"},
        {kTextNoTemplateChosen, "\n没有选中 %s 文件夹中的模板，图纸没有改动。"},
        {kTextNoSizeTable, "无法读取图幅表 paper.txt，只能选择自定义图幅。"},
        {kTextFrameTooNarrow, "图框宽度小于180，放不下标题栏"},
        {kTextBlockInUse, "\n块 %s 在图纸之外还有引用，不能重新定义，图纸没有改动。"},
        {kTextUnreadableTemplate, "\n模板 %s 不能读入，图纸没有改动。"},
    };
    return strings;
}
