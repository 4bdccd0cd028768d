/*
 * Finds the library beside the loaded command module, maps category codes to its folders, and
 * keeps the last choice for each code in the registry. Every library path is built on
 * CommandModuleFolder, and stored choices are checked against the resulting root before they are
 * handed out.
 */
#include "blocklib/engine/library.h"

#include "blocklib/engine/registry_settings.h"
#include "platform/system/files.h"
#include "platform/system/loader.h"
#include "platform/system/paths.h"

#include <algorithm>

namespace {

constexpr std::string_view kCommandModule = "Femlo.dll";
constexpr const char* kChoicesKey = "Tuku";

struct LibraryCategory {
    const char* code;
    const char* folder;
};

// The codes also name the registry values under kChoicesKey, so renaming one loses its remembered
// choice.
constexpr LibraryCategory kCategories[] = {
    {"CYTYCD", "常用体育场地"},    {"FTYDT", "扶梯与电梯"},       {"PMCTK", "平面窗图块"},
    {"PMJJ", "平面家具"},          {"PMJJYCJ", "平面洁具与厨具"}, {"PMMTK", "平面门图块"},
    {"PMPJ", "平面配景"},          {"PMZTK", "平面柱图块"},       {"ZPMTL", kDefaultFolder},
    {"WMJYKDY", "屋面及檐口大样"}, {"LMCTK", "立面窗图块"},       {"LMJJ", "立面家具"},
    {"LMJJYCJ", "立面洁具与厨具"}, {"LMMTK", "立面门图块"},       {"LMPJ", "立面配景"},
    {"LMYTTK", "立面阳台图块"},    {"PMMCTK", "剖面门窗图块"},    {"PMWJDY", "剖面屋架大样"},
};

RegistrySettings Settings()
{
    return {"青衡云栈", "青衡机械", ""};
}

// The registry is shared by every copy of the suite that a user runs, so a choice may name another copy's
// library, which this one must neither show nor edit.
bool IsInLibrary(const CString& path)
{
    // The root ends in a backslash, so a neighbouring folder such as Tuku2 does not pass as Tuku.
    return StartsWithNoCase(ToSuitePath(path), ToSuitePath(LibraryRoot()));
}

} // namespace

CString CommandModuleFolder()
{
    const CString path = GetModuleFileName(GetModuleHandle(kCommandModule));
    const std::size_t length = CharacterCount(path);
    // Cuts the module's name off the end: "C:\CAD\Femlo.dll" has 16 characters, less 9 leaves
    // "C:\CAD\". The minimum keeps the unsigned subtraction from wrapping when the path is shorter
    // than the name.
    return LeftCharacters(path, length - std::min(length, kCommandModule.size()));
}

CString LibraryRoot()
{
    return CommandModuleFolder() + "Tuku\\";
}

CString SearchPattern(std::string_view code)
{
    for (const LibraryCategory& category : kCategories) {
        if (EqualsNoCase(category.code, code))
            return LibraryRoot() + category.folder + "\\*.dwg";
    }
    return LibraryRoot();
}

CString FirstMatch(const CString& pattern)
{
    const CStringArray names = FindFiles(pattern);
    // The search yields names without a folder, so the pattern's folder is put back in front.
    return names.empty() ? "" : FolderOf(pattern) + "\\" + names.front();
}

CString ReadOrStoreRoot(const CString& fallback)
{
    return Settings().GetValue("Path", "Application", fallback.c_str());
}

CString ReadOrStoreChoice(const char* code, const CString& fallback)
{
    const CString stored = Settings().GetValue(kChoicesKey, code, fallback.c_str());
    // An empty stored value is returned as it is, which is why ManageBlock and GetBlockFile test
    // for one.
    return stored.empty() || IsInLibrary(stored) ? stored : fallback;
}

void RememberChoice(const char* code, const CString& path)
{
    // Nothing is checked here; a path outside the library is stored, and the next
    // ReadOrStoreChoice passes over it.
    Settings().SetValue(kChoicesKey, code, path.c_str());
}
