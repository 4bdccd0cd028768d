// Replaces a file atomically, piece by piece: the bytes go to a file beside it, which takes its place at the
// end.
#pragma once

#include "platform/system/descriptor.h"
#include "platform/system/text.h"

#include <optional>
#include <system_error>

// The mode counts as well as the user's rights, because the system lets the administrator write to anything.
bool IsWriteProtected(std::string_view path);

// Why a write failed, in words for the user.
CString DescribeFailure(std::error_code failure);

// The file that a replacement of the path writes. Behind a symbolic link that is the file pointed to only
// when it lies in the link's own folder, or the link is among the user's own settings; any other link is
// replaced by a plain file, so that a folder which came from elsewhere cannot send a write out of itself.
CString ReplacedFile(std::string_view path);

// Without a successful Commit the old file stays as it was, and a write-protected one always does.
class FileReplacement {
public:
    explicit FileReplacement(std::string_view path);
    ~FileReplacement();

    void Append(std::string_view bytes);
    // Gives the first thing that went wrong since the start, if any did.
    [[nodiscard]] std::error_code Commit();

private:
    bool GiveName();
    void NoteFailure(int reason);

    CString m_target;
    CString m_beside;
    std::optional<Descriptor> m_file;
    bool m_named = false;
    std::error_code m_failure;
};
