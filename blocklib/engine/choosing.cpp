// The exports that open the browser: ManageBlock, GetBlockFile and the choosers of one category.
#include "blocklib/engine/dovrane.h"
#include "blocklib/engine/library.h"
#include "blocklib/engine/log_file.h"
#include "blocklib/engine/tuku_dialog.h"
#include "host/include/sds.h"

namespace {

// Where the browser starts when nothing has been chosen under this code yet.
CString DefaultChoice(const char* code)
{
    // A category without drawings falls back to the pattern itself, so the result still names the
    // category's folder.
    const CString pattern = SearchPattern(code);
    kLog.WriteLog("apppath2 = %s", pattern.c_str());
    const CString first = FirstMatch(pattern);
    CString choice = first.empty() ? pattern : first;
    kLog.WriteLog(first.empty() ? "apppath3 = %s" : "apppath4 = %s", choice.c_str());
    kLog.WriteLog("apppath5 = %s", choice.c_str());
    return choice;
}

} // namespace

void ManageBlock()
{
    kLog.WriteLog("ManageBlock");
    const CString pattern = SearchPattern("ZPMTL");
    kLog.WriteLog("%s", pattern.c_str());
    const CString first = FirstMatch(pattern);
    // The fallback counts only until something is stored under kAnyBlock. GetBlockFile with a null
    // code, InsertBlock and AddBlock use the same entry, so a choice made in one is where the
    // others start.
    CString initialPath = ReadOrStoreChoice(kAnyBlock, first.empty() ? pattern : first);
    if (initialPath.empty())
        initialPath = "C:\\";
    kLog.WriteLog("%s", initialPath.c_str());

    const CString chosen = CTukuDialog(true, initialPath.c_str(), 3, 3).DoModal(true);
    // An empty result means that nothing was chosen, and the earlier choice stays remembered.
    if (!chosen.empty())
        RememberChoice(kAnyBlock, chosen);
}

int GetBlockFile(const char* code, char*& path, bool showTree)
{
    if (!code)
        code = kAnyBlock;
    // The recorded root is for other programs: the library always lies beside the command module.
    const CString root = LibraryRoot();
    ReadOrStoreRoot(root);
    kLog.WriteLog("apppath = %s", root.c_str());
    // DefaultChoice runs before the registry is read, so the folder is searched and the log lines
    // are written even when a stored choice wins.
    CString initialPath = ReadOrStoreChoice(code, DefaultChoice(code));
    if (initialPath.empty())
        initialPath = "c:\\";
    kLog.WriteLog("CTukuDialog initial para:%s", initialPath.c_str());

    const CString chosen = CTukuDialog(false, initialPath.c_str(), 4, 6).DoModal(showTree);
    kLog.WriteLog("在注册表中保存最近一次选择的图块全路径名%s", chosen.c_str());
    // Giving up is no error: the caller learns of it from the null path, not from the status.
    if (chosen.empty()) {
        path = nullptr;
        return RTNORM;
    }
    // Remembered before the copy is made, so the choice is kept even if the copy fails.
    RememberChoice(code, chosen);
    // The local string ends with this function; the caller needs a copy that sds_free can release.
    char* copy = sds_strdup(chosen.c_str());
    if (!copy)
        return RTERROR;
    path = copy;
    return RTNORM;
}

// Like the choosers below, it drops the status. A failed copy leaves `path` as it was, so a caller
// should pass in a null pointer to avoid mistaking an old value for a choice.
void GetWinBlock(char*& path)
{
    kLog.WriteLog("GetWinBlock");
    GetBlockFile("PMCTK", path, false);
}

void GetDoorBlock(char*& path)
{
    kLog.WriteLog("GetDoorBlock");
    GetBlockFile("PMMTK", path, false);
}

void GetColBlock(char*& path)
{
    GetBlockFile("PMZTK", path, false);
}

void GetToiletBlock(char*& path)
{
    GetBlockFile("PMJJYCJ", path, false);
}

void GetWinBlockE(char*& path)
{
    GetBlockFile("LMCTK", path, false);
}

// A second name for GetWinBlockE; sharing the code, both also share one remembered choice.
void GetEWindowBlock(char*& path)
{
    GetWinBlockE(path);
}

void GetDoorBlockE(char*& path)
{
    GetBlockFile("LMMTK", path, false);
}

void GetEDoorBlock(char*& path)
{
    GetDoorBlockE(path);
}

void GetECookBlock(char*& path)
{
    GetBlockFile("LMJJYCJ", path, false);
}

// Sanitary and kitchen fittings lie in one folder under one code, so this chooser and
// GetECookBlock start from the same last choice.
void GetEToiletBlock(char*& path)
{
    GetECookBlock(path);
}

void GetEFurnitureBlock(char*& path)
{
    GetBlockFile("LMJJ", path, false);
}

void GetEMatchBlock(char*& path)
{
    GetBlockFile("LMPJ", path, false);
}

void GetEBalconyBlock(char*& path)
{
    GetBlockFile("LMYTTK", path, false);
}

// The code begins with PM like those of the plans, but kCategories maps it to a folder of
// sections.
void GetSDoorAndWinBlock(char*& path)
{
    GetBlockFile("PMMCTK", path, false);
}

void GetSFrameBlock(char*& path)
{
    GetBlockFile("PMWJDY", path, false);
}
