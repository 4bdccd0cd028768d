/*
 * Writes new contents to a second file in the target's folder and renames it over the target. The
 * constructor settles the target and opens the file, Append fills it, and Commit flushes, names
 * and renames it. A failure is kept in m_failure; after it, Append and Commit do no more work, so
 * callers need to look only at what Commit returns.
 */
#include "platform/system/file_replacement.h"

#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Compares names only, so both paths must be canonical already. Against /a/b, the path /a/b/c
// gives "c" and is within, while /a/x gives "../x" and is not.
bool IsWithin(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Empty when the path does not lead to anything.
fs::path Canonical(const fs::path& native)
{
    std::error_code error;
    return fs::canonical(native, error);
}

// The same folder means the same file system, which rename needs. The process number and the
// counter keep names apart between processes and within one.
CString NameBeside(const fs::path& target)
{
    static unsigned count = 0;
    return target.parent_path() / Format(".velda-%d-%u.tmp", getpid(), ++count);
}

} // namespace

CString ReplacedFile(std::string_view path)
{
    const fs::path native = ToNativePath(path);
    const fs::path resolved = Canonical(native);
    std::error_code error;
    // A path that leads nowhere, a dangling link included, stays as given. One that does not end
    // in a link is resolved at once.
    if (resolved.empty() || !fs::is_symlink(native, error))
        return resolved.empty() ? native : resolved;
    // This is the folder that holds the link, not the one it points to. A link at /a/l is followed
    // to /a/sub/f but not to /b/f.
    const fs::path folder = Canonical(native.has_parent_path() ? native.parent_path() : ".");
    const bool isOwnSetting = !folder.empty() && folder == Canonical(ToNativePath(UserConfigFolder()));
    return IsWithin(resolved, folder) || isOwnSetting ? resolved : native;
}

bool IsWriteProtected(std::string_view path)
{
    const CString native = ToNativePath(path);
    struct stat status {};
    // A path that leads to nothing does not count as protected, so new files can be made.
    return stat(native.c_str(), &status) == 0 &&
           ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(native.c_str(), W_OK) != 0);
}

CString DescribeFailure(std::error_code failure)
{
    switch (failure.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "文件被写保护，或没有写入权限";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "磁盘空间不足";
    case ENOENT:
    case ENOTDIR:
        return "文件夹不存在";
    case EISDIR:
    case EINVAL:
        return "该名称不是普通文件";
    case ENAMETOOLONG:
        return "文件名过长";
    default:
        return failure.message();
    }
}

// m_beside is derived from m_target, so the order in which the class declares them matters.
FileReplacement::FileReplacement(std::string_view path)
    : m_target(ReplacedFile(path)), m_beside(NameBeside(m_target))
{
    struct stat old {};
    // A link that is not followed is replaced like a missing file, whatever it points to.
    const bool exists = lstat(m_target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (exists && !S_ISREG(old.st_mode)) {
        NoteFailure(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    } else if (exists && IsWriteProtected(m_target)) {
        NoteFailure(EACCES);
    } else {
        unlink(m_beside.c_str()); // left by a killed process that had the same number
        // Without a name until it is complete, the new file cannot outlive a process that is killed.
        const fs::path folder = fs::path(m_beside).parent_path();
        // Not every file system supports unnamed files; if this open fails, a named file is made
        // instead, and m_named makes the destructor remove it.
        m_file.emplace(open(folder.empty() ? "." : folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666));
        m_named = !m_file->IsOpen();
        if (m_named)
            m_file.emplace(open(m_beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!m_file->IsOpen())
            NoteFailure(errno);
        else if (exists)
            fchmod(m_file->Number(), old.st_mode & 0777);
    }
}

FileReplacement::~FileReplacement()
{
    // After a successful Commit the name is gone already, and unlink finds nothing.
    if (m_named)
        unlink(m_beside.c_str());
}

void FileReplacement::Append(std::string_view bytes)
{
    while (!m_failure && !bytes.empty()) {
        // write may take only part of the bytes, so the loop goes on with the rest; an interrupted
        // call is repeated.
        const ssize_t written = write(m_file->Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            NoteFailure(errno);
    }
}

std::error_code FileReplacement::Commit()
{
    // The contents are flushed before the rename, so that a crash does not leave the target's name
    // on an incomplete file. The chain stops at the first failing call, whose errno is then noted.
    if (!m_failure &&
        (fsync(m_file->Number()) != 0 || !GiveName() || rename(m_beside.c_str(), m_target.c_str()) != 0))
        NoteFailure(errno);
    return m_failure;
}

// The name beside the target is there only for the moment before the rename.
bool FileReplacement::GiveName()
{
    if (m_named)
        return true;
    // linkat gives the open file a name through its entry in /proc, but cannot replace an existing
    // file; that is left to the rename in Commit.
    const CString self = Format("/proc/self/fd/%d", m_file->Number());
    m_named = linkat(AT_FDCWD, self.c_str(), AT_FDCWD, m_beside.c_str(), AT_SYMLINK_FOLLOW) == 0;
    return m_named;
}

void FileReplacement::NoteFailure(int reason)
{
    m_failure = {reason, std::generic_category()};
}
