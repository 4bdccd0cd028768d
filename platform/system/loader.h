// The library loader. It counts references: each LoadLibrary wants one FreeLibrary.
#pragma once

#include "platform/system/text.h"

// Marks what a module shows to the outside; everything else in it is hidden.
#define VELDA_EXPORT __attribute__((visibility("default")))

using HMODULE = void*;

// Null when the library cannot be loaded; `error`, if given, then says why.
HMODULE LoadLibrary(std::string_view path, CString* error = nullptr);
bool FreeLibrary(HMODULE library);
// A library of the process by its path or its bare file name, without a new reference; null when none.
HMODULE GetModuleHandle(std::string_view name);
// The full path in suite form; that of the executable for null.
CString GetModuleFileName(HMODULE library);
// The full path, in suite form, of the library or executable that holds the address.
CString GetModuleFileNameAt(const void* address);
void* GetProcAddress(HMODULE library, const char* name);
