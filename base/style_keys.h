// Which group of a table record each key of the style files stands for, and giving groups their values.
#pragma once

#include "base/style_file.h"
#include "hostlib/owners.h"

struct StyleKey {
    const char* key;
    int code;
};
using StyleKeyTable = std::span<const StyleKey>;

constexpr int kFontFile = 3;
constexpr int kBigFontFile = 4;
constexpr int kPriorHeight = 42;
constexpr int kStyleObliqueAngle = 50;
constexpr int kGenerationFlags = 71;
constexpr int kDimTextStyle = 340;
constexpr int kDimLeaderBlock = 341;

StyleKeyTable DimensionKeys();
// The keys of a text style, in a block of mech.dim and in one of txtstyle.dat.
StyleKeyTable DimensionTextKeys();
StyleKeyTable TextKeys();

// The code of the first row with that key in any case.
std::optional<int> GetStyleKeyCode(const CString& key, StyleKeyTable table);

// A node of that code with the value read by the code's class, where an angle is in degrees. Null for a class
// that has no text form.
ResbufList MakeTypedValue(int code, const CString& value);

// Gives one group of a record the value that the lines have for its key, if they have one.
void UpdateStyleItem(resbuf& group, StyleLines lines, StyleKeyTable table);
// Does so for every group of the table's record of that name, and writes the record back.
int UpdateStyleRecord(const CString& symbolTable, const CString& name, StyleLines lines, StyleKeyTable table);
