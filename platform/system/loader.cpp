#include "platform/system/loader.h"

#include "platform/system/paths.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>

namespace {

// The references handed out, so that a FreeLibrary too many cannot unmap what others still use.
std::map<HMODULE, int>& References()
{
    static auto& references = *new std::map<HMODULE, int>; // Libraries are still released during exit.
    return references;
}

CStringArray LoadedFiles()
{
    CStringArray files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<CStringArray*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);
    return files;
}

bool IsBareName(std::string_view path)
{
    return FileNameOf(path) == path;
}

// The file to ask the system for. It is absolute, so that the system's own search never comes into play.
CString LibraryFile(std::string_view path)
{
    if (IsBareName(path)) {
        for (const CString& file : LoadedFiles()) {
            if (!file.empty() && EqualsNoCase(FileNameOf(file), path))
                return file;
        }
    }
    return ToNativePath(ToSuitePath(path));
}

const link_map* MapOf(HMODULE library)
{
    link_map* map = nullptr;
    return library && dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 ? map : nullptr;
}

const link_map* MapAt(const void* address)
{
    Dl_info symbol{};
    void* map = nullptr;
    return dladdr1(address, &symbol, &map, RTLD_DL_LINKMAP) != 0 ? static_cast<link_map*>(map) : nullptr;
}

CString FileOf(const link_map* map)
{
    if (map && *map->l_name)
        return ToSuitePath(map->l_name);
    std::error_code error;
    return ToSuitePath(std::filesystem::read_symlink("/proc/self/exe", error).native());
}

} // namespace

HMODULE LoadLibrary(std::string_view path, CString* error)
{
    const HMODULE library = dlopen(LibraryFile(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library)
        ++References()[library];
    else if (error)
        *error = dlerror();
    return library;
}

bool FreeLibrary(HMODULE library)
{
    const auto entry = References().find(library);
    if (entry == References().end())
        return false;
    if (--entry->second == 0)
        References().erase(entry);
    return dlclose(library) == 0;
}

HMODULE GetModuleHandle(std::string_view name)
{
    const HMODULE library = dlopen(LibraryFile(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library;
}

CString GetModuleFileName(HMODULE library)
{
    return FileOf(MapOf(library));
}

CString GetModuleFileNameAt(const void* address)
{
    return FileOf(MapAt(address));
}

void* GetProcAddress(HMODULE library, const char* name)
{
    void* address = library && name ? dlsym(library, name) : nullptr;
    // The system also searches the libraries that this one links against.
    return address && MapAt(address) == MapOf(library) ? address : nullptr;
}
