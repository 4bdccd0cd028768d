// What the draftsman chooses for a datum symbol, and the file that remembers its looks.
#pragma once

#include "platform/system/text.h"

constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

constexpr int kLineWeightByLayer = -1;
constexpr int kLineWeightByBlock = -2;
constexpr int kLineWeightDefault = -3;

constexpr const char* kDefaultHeightText = "3.5";

// The numbers are stored in drawings.
enum class DatumStyle {
    OnDatumLine = 0, // a circled letter on a stem that stands on a short line
    CircledLetter = 1,
    LetterAtBar = 2,
    Target = 3, // a divided circle with the target's size above its letter
};
constexpr int kDatumStyleCount = 4;

struct Pen {
    int color = kColorByLayer;
    int lineWeight = kLineWeightDefault;

    bool operator==(const Pen&) const = default;
};

struct DatumLooks {
    Pen leader;
    Pen symbol;
    Pen text;
    CString heightText = kDefaultHeightText;

    bool operator==(const DatumLooks&) const = default;
};

struct DatumSymbolParams {
    DatumStyle style = DatumStyle::OnDatumLine;
    CString letter;
    CString extraText;
    DatumLooks looks;

    bool operator==(const DatumSymbolParams&) const = default;
};

CString GetSettingsFilePath();
// The number of lines taken, the last of which wins. RTERROR without a file, and at a line with too few
// fields, which are still taken.
int ReadSettingsFile(DatumLooks& looks);
bool WriteSettingsFile(const DatumLooks& looks);

// The colour that Mechcofig.ini fixes for the short line of OnDatumLine, or else the symbol's.
int DatumLineColor(const DatumLooks& looks);
