#include "blocklib/engine/texts.h"

#include "modulekit/string_table.h"
#include "platform/system/language.h"

namespace {

constexpr StringResource kSimplified[] = {
    {kInsertPointPrompt, "\n选择插入点:"},
    {kRotationPrompt, "\n选择旋转角度:"},
    {kSizeCaption, "图块大小尺寸"},
    {kOkText, "确定"},
    {kCancelText, "取消"},
    {kScaleGroupText, "缩放比例"},
    {kScaleXText, "X比例："},
    {kScaleYText, "Y比例："},
    {kSizeGroupText, "图块大小"},
    {kSizeXText, "X尺寸："},
    {kSizeYText, "Y尺寸："},
    {kKeepRatioText, "保持等比例缩放"},
    {kExplodeText, "炸开图块"},
    {kUnfitSizeText, "请输入一个不为 0 的尺寸。"},
    {kBlockInDrawingText,
     "\n图中已有块“%s”：插入的是图中的这个块，而不是所选的图形“%s”；尺寸对话框中也是这个块的尺寸。"},
};

constexpr StringResource kTraditional[] = {
    {kInsertPointPrompt, "\n選擇插入點:"},
    {kRotationPrompt, "\n選擇旋轉角度:"},
    {kSizeCaption, "圖塊大小尺寸"},
    {kOkText, "確定"},
    {kCancelText, "取消"},
    {kScaleGroupText, "縮放比例"},
    {kScaleXText, "X比例："},
    {kScaleYText, "Y比例："},
    {kSizeGroupText, "圖塊大小"},
    {kSizeXText, "X尺寸："},
    {kSizeYText, "Y尺寸："},
    {kKeepRatioText, "保持等比例縮放"},
    {kExplodeText, "炸開圖塊"},
    {kUnfitSizeText, "請輸入一個不為 0 的尺寸。"},
    {kBlockInDrawingText,
     "\n圖中已有塊“%s”：插入的是圖中的這個塊，而不是所選的圖形“%s”；尺寸對話框中也是這個塊的尺寸。"},
};

constexpr StringResource kEnglish[] = {
    {kInsertPointPrompt, "\nInsert point:"},
    {kRotationPrompt, "\nRotation angle:"},
    {kSizeCaption, "Block insertion size"},
    {kOkText, "&OK"},
    {kCancelText, "&Cancel"},
    {kScaleGroupText, "Scale"},
    {kScaleXText, "Scale factor X:"},
    {kScaleYText, "Scale factor Y:"},
    {kSizeGroupText, "Size"},
    {kSizeXText, "Size X:"},
    {kSizeYText, "Size Y:"},
    {kKeepRatioText, "Consistent factor"},
    {kExplodeText, "Explode block"},
    {kUnfitSizeText, "Please enter a size other than 0."},
    {kBlockInDrawingText,
     "\nThe drawing has a block \"%s\" already: that block is inserted, not the chosen drawing "
     "\"%s\", and the size shown is its size."},
};

} // namespace

StringTable ModuleStrings()
{
    switch (SystemLanguage()) {
    case Language::TraditionalChinese:
        return kTraditional;
    case Language::English:
        return kEnglish;
    default:
        return kSimplified;
    }
}
