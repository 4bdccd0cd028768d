// The texts of the insertion, which follow the system's language.
#pragma once

// The ids for LoadResString.
enum InsertBlockPrompts : unsigned {
    kInsertPointPrompt = 1,
    kRotationPrompt,
};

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
