// Where the library lies, and what the registry remembers of it.
#pragma once

#include "platform/system/text.h"

// The code that names no category: the choice of a block from anywhere in the library is kept under it.
constexpr const char* kAnyBlock = "Block";
constexpr const char* kDefaultFolder = "总平面图例";

// The folder of the command module, beside which the library lies. Both end in a backslash.
CString CommandModuleFolder();
CString LibraryRoot();

// The pattern of a category's drawings; the root alone for a code that names none.
CString SearchPattern(std::string_view code);
// The path of the first file that matches; empty when none does.
CString FirstMatch(const CString& pattern);

// These two store their default when the registry has no value yet. A stored choice outside this library
// gives the default, and stays stored.
CString ReadOrStoreRoot(const CString& fallback);
CString ReadOrStoreChoice(const char* code, const CString& fallback);
void RememberChoice(const char* code, const CString& path);
