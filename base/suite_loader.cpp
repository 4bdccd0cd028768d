/*
 * Loads the suite's modules from one fixed list: plain libraries are mapped by Windows, the others
 * are handed to the host. No result is looked at, so a file that fails does not hold up those
 * after it.
 */
#include "base/suite_loader.h"

#include "modulekit/module_frame.h"

namespace {

struct SuiteFile {
    const char* name;
    bool isLibrary = false; // mapped into the process, not started by the host
};

// In loading order: Femlo needs Dovrane. The numbered places are for a site's own modules.
constexpr SuiteFile kSuiteFiles[] = {
    {"SARNEX.DLL"},         {"Option02.dll"}, {"Option03.dll"}, {"Option04.dll"}, {"Option05.dll"},
    {"pelmar.dll"},         {"Quindo.dll"},   {"Option08.dll"}, {"Option09.dll"}, {"Option10.dll"},
    {"Option11.dll"},       {"Option12.dll"}, {"Option13.dll"}, {"Brintel.dll"},  {"Tessary.dll", true},
    {"Dovrane.dll", true},  {"Option17.dll"}, {"Option18.dll"}, {"Option19.dll"}, {"Option20.dll"},
    {"Option21.dll", true}, {"Option22.dll"}, {"Femlo.dll"},    {"Option24.dll"},
};

} // namespace

int LoadSuiteModule(const char* name, bool load)
{
    if (!name)
        return RTERROR;
    // With `load` false the file is only searched for, and the answer is RTNORM whether it is
    // there or not.
    if (CString found; sds_findfile(ModuleFile(name), found) == RTNORM && load)
        sds_xload(found);
    return RTNORM;
}

int LoadSuiteModules()
{
    for (const SuiteFile& file : kSuiteFiles) {
        if (file.isLibrary)
            LoadLibrary(ModuleFile(file.name));
        else
            LoadSuiteModule(file.name, true);
    }
    return 1;
}

void FreeSuiteLibraries()
{
    for (const SuiteFile& file : kSuiteFiles) {
        // GetModuleHandle adds no reference, so FreeLibrary gives back the one that
        // LoadSuiteModules took. A library that is not loaded yields null and is skipped.
        if (const HMODULE library = file.isLibrary ? GetModuleHandle(ModuleFile(file.name)) : nullptr)
            FreeLibrary(library);
    }
}
