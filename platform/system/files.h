// Files and folders, by paths in either form.
#pragma once

#include "platform/system/text.h"

#include <limits>
#include <optional>

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// Anything of that name, such as a device.
bool PathExists(std::string_view path);

bool MatchesWildcards(std::string_view name, std::string_view pattern);
// The names, sorted without regard to case, that match the * and ? in the last part of the pattern.
CStringArray FindFiles(std::string_view pattern);
CStringArray FindFolders(std::string_view pattern);

// Nothing of a file larger than `mostBytes` is read.
std::optional<std::string> ReadFileBytes(std::string_view path,
                                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
// Replaces the file atomically. A write-protected file, and any file after a failure, stays as it was.
[[nodiscard]] bool WriteFileBytes(std::string_view path, std::string_view bytes);

// The suite's text files: code page 936 and CR LF on disk, UTF-8 and LF in memory.
std::optional<CString> ReadTextFile(std::string_view path);
[[nodiscard]] bool WriteTextFile(std::string_view path, std::string_view text);
// Writes in place, so that the cost does not grow with the file and two programs can share it. A symbolic
// link or anything but a plain file cannot be written.
[[nodiscard]] bool AppendTextFile(std::string_view path, std::string_view text);
// The bytes in code page 936, for changing a part and keeping the rest exactly. A missing file has none.
std::optional<std::string> ReadTextFileForUpdate(std::string_view path);

// Replaces a file that is in the way.
[[nodiscard]] bool CopyFile(std::string_view from, std::string_view to);
// Fails when a file is in the way.
[[nodiscard]] bool MoveFile(std::string_view from, std::string_view to);
// A write-protected file stays.
bool DeleteFile(std::string_view path);
// Makes the folder and those above it; true when it exists afterwards.
bool MakeFolder(std::string_view path);

// After a failed read, write, copy or removal: the file's name and why the last one failed, in words for the
// user.
CString DescribeFileFailure(std::string_view path);

// Hands an existing file to the desktop's program for it.
bool ShellOpen(std::string_view path);

// A private folder that goes, with all that it holds, when its owner does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    // In suite form.
    const CString& Path() const { return m_path; }

private:
    CString m_path;
};
