// Conversion between UTF-8 and the code pages in which files hold their text.
#pragma once

#include "platform/system/text.h"

// Converted as GB18030, which contains it and loses no character.
constexpr int kChineseCodePage = 936;

bool IsKnownCodePage(int codePage);

// Bytes that are no character of the code page become U+FFFD.
CString FromCodePage(std::string_view bytes, int codePage = kChineseCodePage);
// Characters that the code page lacks become question marks.
std::string ToCodePage(std::string_view text, int codePage = kChineseCodePage);

bool IsAscii(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);
// Each byte that is not part of a character becomes U+FFFD.
CString RepairUtf8(std::string_view bytes);
// U+FFFD for a surrogate or a number beyond Unicode.
CString EncodeUtf8(char32_t character);

// Takes the mark with which some editors begin a UTF-8 file off the bytes; false when there is none.
bool RemoveByteOrderMark(std::string_view& bytes);
