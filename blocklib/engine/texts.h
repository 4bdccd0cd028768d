// The texts of the insertion, which follow the system's language.
#pragma once

// For LoadResString.
enum StringId : unsigned {
    kInsertPointPrompt = 1,
    kRotationPrompt,
    kSizeCaption,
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
