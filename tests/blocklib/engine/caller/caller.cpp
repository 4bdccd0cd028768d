// Calls the library's exports as a program outside the suite would, and shows what they answer.
#include "blocklib/engine/dovrane.h"
#include "hostlib/owners.h"
#include "modulekit/module_frame.h"

#include <map>

namespace {

// The string is freed when the caller's HostString goes. A null path prints as "null", so it can
// be told from an empty one, which prints as nothing after the status.
int Show(int status, const HostString& path)
{
    sds_printf("\n[%d %s]", status, path ? path.get() : "null");
    return Finish();
}

// (c:choose "code")
int Choose(resbuf* args)
{
    // GetModuleHandle finds only a module that the process has already loaded, so the library must
    // be in before this command runs. The cast below takes its signature from the header's
    // declaration.
    void* address = GetProcAddress(GetModuleHandle("Femlo.dll"), "GetBlockFile");
    char* path = nullptr;
    const int status = reinterpret_cast<decltype(&GetBlockFile)>(address)(args->resval.rstring, path, false);
    return Show(status, HostString(path));
}

// (c:category "name of an export, between Get and Block")
int ChooseInCategory(resbuf* args)
{
    // A name that is not in this table makes at() throw std::out_of_range.
    const std::map<CString, void (*)(char*&)> choosers = {
        {"Win", GetWinBlock},
        {"Door", GetDoorBlock},
        {"Col", GetColBlock},
        {"Toilet", GetToiletBlock},
        {"WinE", GetWinBlockE},
        {"EWindow", GetEWindowBlock},
        {"DoorE", GetDoorBlockE},
        {"EDoor", GetEDoorBlock},
        {"ECook", GetECookBlock},
        {"EToilet", GetEToiletBlock},
        {"EFurniture", GetEFurnitureBlock},
        {"EMatch", GetEMatchBlock},
        {"EBalcony", GetEBalconyBlock},
        {"SDoorAndWin", GetSDoorAndWinBlock},
        {"SFrame", GetSFrameBlock},
    };
    // Here the chooser receives a pointer that is already set, whereas GetBlockFile above starts
    // from null.
    const HostString earlier(sds_strdup("earlier"));
    char* path = earlier.get();
    choosers.at(args->resval.rstring)(path);
    return Show(RTNORM, HostString(path));
}

// Placing yields a status but no path, so c:place always prints "null" after the number.
constexpr CommandRow kCommands[] = {
    {"c:choose", Choose},
    {"c:category", ChooseInCategory},
    {"c:place", [](resbuf*) { return Show(InsertBlock(), nullptr); }},
};

} // namespace

extern "C" VELDA_EXPORT void SDS_EntryPoint()
{
    RunModule({.commands = kCommands});
}
