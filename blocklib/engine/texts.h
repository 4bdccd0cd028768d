// The texts of the insertion, which follow the system's language.
#pragma once

// The ids for LoadResString.
enum InsertBlockPrompts : unsigned {
    kInsertPointPrompt = 1,
    kRotationPrompt,
};

// A format of the block's name and of the drawing chosen, in this order.
constexpr unsigned kBlockInDrawingText = 100;

enum SizeDialogTexts : unsigned {
    kSizeCaption = kRotationPrompt + 1,
    kOkText,
    kCancelText,
    kScaleGroupText,
    kScaleXText,
    kScaleYText,
    kSizeGroupText,
    kSizeXText,
    kSizeYText,
    kKeepRatioText,
    kExplodeText,
    kUnfitSizeText,
};
