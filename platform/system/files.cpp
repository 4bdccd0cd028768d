/*
 * Finds, reads, writes, copies, moves and removes files by paths that are first turned into native
 * ones. Whole-file writes go through FileReplacement, so a failed write leaves the old file in
 * place. Text is held in memory as UTF-8 with plain line feeds, and written in the default code
 * page with CR LF. ReadFileBytes, WriteFileBytes, CopyFile and DeleteFile note why they failed in
 * shared variables, from which DescribeFileFailure makes its message, so it must be called before
 * another of them fails.
 */
#include "platform/system/files.h"

#include "platform/system/code_page.h"
#include "platform/system/descriptor.h"
#include "platform/system/file_replacement.h"
#include "platform/system/paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Why the last read, write, copy or removal failed, and whether it was a read.
std::error_code lastFailure;
bool lastFailureWasRead = false;

// Returns false so that a caller can note the reason and return in one statement; ReadFailed does
// the same for optional results.
bool Failed(int reason)
{
    lastFailure = {reason, std::generic_category()};
    lastFailureWasRead = false;
    return false;
}

std::nullopt_t ReadFailed(int reason)
{
    lastFailure = {reason, std::generic_category()};
    lastFailureWasRead = true;
    return std::nullopt;
}

// Follows links, so a link counts as what it points to. Errors show up as a type and are not
// thrown.
fs::file_type TypeOf(const fs::path& native)
{
    std::error_code error;
    return fs::status(native, error).type();
}

CStringArray Find(std::string_view pattern, fs::file_type type)
{
    // Wildcards work in the last part of the pattern only; what stands before it is taken as the
    // folder's name.
    const CString wildcards = FileNameOf(pattern);
    const CString folder = ToNativePath(pattern.substr(0, pattern.size() - wildcards.size()));
    CStringArray names;
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, and so an empty list.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error); entry != end(entry);
         entry.increment(error)) {
        CString name = entry->path().filename();
        if (MatchesWildcards(name, wildcards) && TypeOf(entry->path()) == type)
            names.push_back(std::move(name));
    }
    // The first sort settles the order of names that differ only in case, and the stable one keeps
    // it: B, a, A becomes A, B, a and then A, a, B.
    std::ranges::sort(names);
    std::ranges::stable_sort(names, LessNoCase());
    return names;
}

std::string EncodeTextFile(std::string_view text)
{
    // Existing CR LF pairs are reduced first; otherwise their line feeds would gain a second
    // carriage return.
    return ToCodePage(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r\n"));
}

} // namespace

bool FileExists(std::string_view path)
{
    return TypeOf(ToNativePath(path)) == fs::file_type::regular;
}

bool PathExists(std::string_view path)
{
    std::error_code error;
    return fs::exists(ToNativePath(path), error);
}

bool FolderExists(std::string_view path)
{
    return TypeOf(ToNativePath(path)) == fs::file_type::directory;
}

bool MatchesWildcards(std::string_view name, std::string_view pattern)
{
    // Drops at least one byte even when LeftCharacters gives nothing, so the matching comes to an
    // end.
    const auto skipCharacter = [](std::string_view& text) {
        text.remove_prefix(std::max<std::size_t>(LeftCharacters(text, 1).size(), 1));
    };
    // Where to go on when the last star has to take one more character.
    std::optional<std::string_view> afterStar;
    std::string_view retry;
    while (!name.empty()) {
        // A star first takes nothing, and each later mismatch makes it take one more character.
        // With "*ab" and "aab", the first a matches, b fails against a, and the retry from "ab"
        // succeeds.
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = pattern;
            retry = name;
        } else if (pattern.starts_with('?')) {
            pattern.remove_prefix(1);
            skipCharacter(name);
        } else if (StartsWithNoCase(pattern, name.substr(0, 1))) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (afterStar) {
            skipCharacter(retry);
            name = retry;
            pattern = *afterStar;
        } else {
            return false;
        }
    }
    // "*.*" also stands for names without an extension.
    return pattern == ".*" || pattern.find_first_not_of('*') == pattern.npos;
}

CStringArray FindFiles(std::string_view pattern)
{
    return Find(pattern, fs::file_type::regular);
}

CStringArray FindFolders(std::string_view pattern)
{
    return Find(pattern, fs::file_type::directory);
}

std::optional<std::string> ReadFileBytes(std::string_view path, std::size_t mostBytes)
{
    // A pipe or a device could keep the caller waiting or never end, so only plain files are read.
    const Descriptor file(open(ToNativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // Asks the open descriptor rather than the path, so the checks apply to the very file that is
    // read.
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0)
        return ReadFailed(errno);
    if (!S_ISREG(status.st_mode))
        return ReadFailed(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        return ReadFailed(EFBIG);
    std::string bytes(status.st_size, '\0');
    // read may deliver less than asked for. If the file has shrunk meanwhile, the buffer is cut to
    // what came, which also ends the loop.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count > 0)
            filled += count;
        else if (count == 0)
            bytes.resize(filled);
        else if (errno != EINTR)
            return ReadFailed(errno);
    }
    return bytes;
}

bool WriteFileBytes(std::string_view path, std::string_view bytes)
{
    FileReplacement file(path);
    file.Append(bytes);
    const std::error_code failure = file.Commit();
    return !failure || Failed(failure.value());
}

std::optional<CString> ReadTextFile(std::string_view path)
{
    const std::optional<std::string> file = ReadFileBytes(path);
    if (!file)
        return std::nullopt;
    std::string_view bytes = *file;
    // The mark decides the encoding: with it the bytes are taken for UTF-8, without it for the
    // default code page.
    const bool isUtf8 = RemoveByteOrderMark(bytes);
    return ReplaceAll(isUtf8 ? RepairUtf8(bytes) : FromCodePage(bytes), "\r\n", "\n");
}

bool WriteTextFile(std::string_view path, std::string_view text)
{
    return WriteFileBytes(path, EncodeTextFile(text));
}

std::optional<std::string> ReadTextFileForUpdate(std::string_view path)
{
    // What a link leads to is neither kept nor shown where the replacement will not follow it.
    const CString replaced = ReplacedFile(path);
    std::error_code error;
    const bool isOwn = FileExists(replaced) && !fs::is_symlink(replaced, error);
    // A missing file or an unfollowed link gives an empty text; no value comes back only when an
    // existing file could not be read.
    std::optional<std::string> file = isOwn ? ReadFileBytes(replaced) : std::string();
    // A file with the mark is converted, so the caller gets code page bytes in either case. Line
    // ends stay as stored.
    if (std::string_view bytes = file ? std::string_view(*file) : ""; RemoveByteOrderMark(bytes))
        return ToCodePage(bytes);
    return file;
}

bool AppendTextFile(std::string_view path, std::string_view text)
{
    if (IsWriteProtected(path))
        return false;
    // Whoever can write the folder must not decide, by a link, which file grows.
    const Descriptor file(open(ToNativePath(path).c_str(),
                               O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
    struct stat status {};
    // Zeros stand in for what a file shorter than three bytes lacks, so it cannot seem to have the
    // mark.
    char first[3] = {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        pread(file.Number(), first, sizeof first, 0) < 0)
        return false;
    std::string bytes = EncodeTextFile(text);
    // A file that begins with the mark holds UTF-8, so the addition is turned back into it; the CR
    // LF line ends remain.
    if (std::string_view start(first, sizeof first); RemoveByteOrderMark(start))
        bytes = FromCodePage(bytes);
    // One write in append mode puts the text at the file's current end. Writing fewer bytes counts
    // as failure.
    return write(file.Number(), bytes.data(), bytes.size()) == std::ssize(bytes);
}

bool CopyFile(std::string_view from, std::string_view to)
{
    const std::optional<std::string> bytes = ReadFileBytes(from);
    // Replaces the reason noted by ReadFileBytes with one judged from what the source is now, and
    // no longer marks it as a read failure.
    if (!bytes)
        return Failed(FileExists(from) ? EACCES : FolderExists(from) ? EISDIR : ENOENT);
    return WriteFileBytes(to, *bytes);
}

bool MoveFile(std::string_view from, std::string_view to)
{
    const CString source = ToNativePath(from);
    fs::path target = ToNativePath(to);
    // If both paths come out as the same native path, the new name is taken exactly as written in
    // `to`. If they are still equal, there is nothing to move.
    if (target == source)
        target.replace_filename(FileNameOf(to));
    if (target == source)
        return TypeOf(source) != fs::file_type::not_found;
    // rename would silently replace an existing file.
    if (TypeOf(target) != fs::file_type::not_found)
        return false;
    if (rename(source.c_str(), target.c_str()) == 0)
        return true;
    // rename cannot cross file systems, so the file is copied there, and the source is removed
    // only after the copy has succeeded.
    return errno == EXDEV && CopyFile(source, to) && unlink(source.c_str()) == 0;
}

bool DeleteFile(std::string_view path)
{
    const CString native = ToNativePath(path);
    // unlink depends on the folder's rights, not the file's, so a write-protected file has to be
    // refused here.
    if (IsWriteProtected(native))
        return Failed(EACCES);
    return unlink(native.c_str()) == 0 || Failed(errno);
}

bool MakeFolder(std::string_view path)
{
    std::error_code error;
    fs::create_directories(ToNativePath(path), error);
    // A folder that was there before counts as success.
    return FolderExists(path);
}

CString DescribeFileFailure(std::string_view path)
{
    // Refused rights and excessive size need their own words after a read, because DescribeFailure
    // speaks of writing: it reports EFBIG as a full disk.
    const bool denied = lastFailure.value() == EACCES || lastFailure.value() == EPERM;
    const CString reason = !lastFailureWasRead            ? DescribeFailure(lastFailure)
                           : denied                       ? "没有读取权限"
                           : lastFailure.value() == EFBIG ? "文件过大"
                                                          : DescribeFailure(lastFailure);
    return ToNativePath(path) + "：" + reason;
}

bool ShellOpen(std::string_view path)
{
    static std::vector<pid_t> running;
    // Collects the programs that have ended since the last call, which would otherwise remain as
    // zombies. waitpid gives 0 for one still running, and that one stays in the list.
    std::erase_if(running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    if (!FileExists(path))
        return false;
    CString program = "xdg-open";
    // An absolute path cannot be taken for an option or a web address.
    CString file = ToNativePath(ToSuitePath(path));
    char* const arguments[] = {program.data(), file.data(), nullptr};
    pid_t child = 0;
    // Success means that the program was started, not that it could open the file.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    running.push_back(child);
    return true;
}

TemporaryFolder::TemporaryFolder()
{
    CString native = fs::temp_directory_path() / "velda-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so `native` holds the real folder from here
    // on.
    if (!mkdtemp(native.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make the folder " + native);
    m_path = ToSuitePath(native);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    // Removes the folder with its contents; the error is taken as a code because a destructor must
    // not throw.
    fs::remove_all(ToNativePath(m_path), error);
}
