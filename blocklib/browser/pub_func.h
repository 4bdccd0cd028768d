// The browser's functions on paths in suite form. All but the first two trim their arguments.
#pragma once

#include "blocklib/browser/keyed_collection.h"

namespace PubFunc {

// What stands before the first NUL; empty when there is none.
CString CutAtNul(std::string_view text);
// What stands before the last backslash; empty when there is none.
CString GetParentPath(std::string_view path);
// What stands after the last dot; empty when there is none.
CString GetExtName(std::string_view path);
// With one backslash between the two; empty when the file is.
CString JoinPath(std::string_view folder, std::string_view file);
// Such as "C:"; empty when the path has no drive.
CString GetDriveName(std::string_view path);
CString GetFileName(std::string_view path);
CString GetFileTitle(std::string_view path);

void ClearCollection(KeyedCollection& collection);

} // namespace PubFunc
