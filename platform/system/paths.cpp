#include "platform/system/paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDrive = "C:";
constexpr std::string_view kSeparators = "\\/";

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

CString WithNativeSeparators(std::string_view path)
{
    CString native = ReplaceAll(path, "\\", "/");
    if (EqualsNoCase(native, kDrive))
        return "/";
    const bool hasDrive = StartsWithNoCase(native, kDrive) && native[kDrive.size()] == '/';
    return hasDrive ? native.substr(kDrive.size()) : native;
}

// Of several names that differ only in case the first in byte order is taken, so that the choice is stable.
CString SpellingOnDisk(const fs::path& folder, const CString& name)
{
    if (name.empty() || Exists(folder / name))
        return name;
    CString best;
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error); entry != end(entry);
         entry.increment(error)) {
        const CString candidate = entry->path().filename();
        if (EqualsNoCase(candidate, name) && (best.empty() || candidate < best))
            best = candidate;
    }
    return best.empty() ? name : best;
}

} // namespace

CString ToNativePath(std::string_view path)
{
    if (path.starts_with('/') && Exists(path))
        return CString(path);
    const fs::path native = WithNativeSeparators(path);
    if (Exists(native))
        return native;
    fs::path resolved = native.root_path();
    for (const fs::path& name : native.relative_path())
        resolved /= SpellingOnDisk(resolved, name);
    return resolved;
}

CString ToSuitePath(std::string_view path)
{
    std::error_code error;
    CString native = fs::absolute(path.empty() ? "." : ToNativePath(path), error).lexically_normal();
    const bool namesFolder = !path.empty() && Contains(kSeparators, path.substr(path.size() - 1));
    if (native.size() > 1 && native.ends_with('/') && !namesFolder)
        native.pop_back();
    return CString(kDrive) + ReplaceAll(native, "/", "\\");
}

bool HasSuiteForm(std::string_view path)
{
    // A path that begins as a native one is native throughout, also where it names nothing yet.
    if (!Contains(path, "\\") || path.starts_with('/'))
        return !Contains(path, "\\");
    if (!Exists(fs::path(path)))
        return true;
    std::error_code error;
    return fs::equivalent(ToNativePath(ToSuitePath(path)), fs::path(path), error);
}

CString DescribeMissingSuiteForm(std::string_view path)
{
    return "无法使用“" + CString(path) + "”：名称中的“\\”会被当作文件夹的分隔符。";
}

CString FolderOf(std::string_view path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    return CString(path.substr(0, separator == path.npos ? 0 : separator));
}

CString FileNameOf(std::string_view path)
{
    return CString(path.substr(path.find_last_of(kSeparators) + 1));
}

CString FileTitleOf(std::string_view path)
{
    const CString name = FileNameOf(path);
    return name.substr(0, name.rfind('.'));
}

CString ExtensionOf(std::string_view path)
{
    return FileNameOf(path).substr(FileTitleOf(path).size());
}

CString WithExtension(std::string_view path, std::string_view extension)
{
    return CString(path.substr(0, path.size() - ExtensionOf(path).size())).append(extension);
}

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == name.npos &&
           std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

CString UserConfigFolder()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = config && *config ? fs::path(config) : fs::path(home ? home : ".") / ".config";
    const fs::path folder = base / "velda";
    std::error_code error;
    fs::create_directories(folder, error);
    return ToSuitePath(folder.native());
}
