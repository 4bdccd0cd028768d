// Paths. The suite builds and cuts them in suite form, with a drive letter and backslashes: C:\ is the file
// system's root, and names match without regard to case. Every function here takes either form.
#pragma once

#include "platform/system/text.h"

// The file system's name for a path. Each name that exists is spelled as on disk, an exact match first.
CString ToNativePath(std::string_view path);
// The absolute path in suite form.
CString ToSuitePath(std::string_view path);

// False for a native path with a backslash inside a name, which the suite form would take for a separator, so
// that it would name another file: one that begins with "/", or one that names something as it stands.
bool HasSuiteForm(std::string_view path);
// Why such a path is refused, in words for the user.
CString DescribeMissingSuiteForm(std::string_view path);

// What stands before the last separator; empty when there is none.
CString FolderOf(std::string_view path);
// What stands after the last separator.
CString FileNameOf(std::string_view path);
// The file name without its extension.
CString FileTitleOf(std::string_view path);
// The file name's extension with its dot; empty when there is none.
CString ExtensionOf(std::string_view path);
// The path with another extension, given with its dot.
CString WithExtension(std::string_view path, std::string_view extension);

// Whether the name, put behind a folder, stays in that folder.
bool IsPlainFileName(std::string_view name);

// Where per-user state is kept, in suite form: $XDG_CONFIG_HOME/velda, which is made when missing.
CString UserConfigFolder();
