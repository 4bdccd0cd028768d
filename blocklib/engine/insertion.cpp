// InsertBlock: a library drawing is parked, sized in a dialog, and then dragged to its place and turned.
#include "blocklib/engine/block_size.h"
#include "blocklib/engine/dovrane.h"
#include "blocklib/engine/library.h"
#include "blocklib/engine/size_dialog.h"
#include "blocklib/engine/texts.h"
#include "hostlib/group_codes.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/selection_sets.h"
#include "modulekit/string_table.h"
#include "modulekit/ucs.h"
#include "platform/system/paths.h"

namespace {

constexpr sds_point kParkingPoint{14000, 10000, 0};

struct OrthoModeGuard : CSysVarGuard<short> {
    OrthoModeGuard() : CSysVarGuard("ORTHOMODE", 0) {}
};

// Empty when the user chooses none.
CString ChooseDrawing()
{
    char* chosen = nullptr;
    GetBlockFile(kAnyBlock, chosen, true);
    const HostString path(chosen);
    return path ? path.get() : "";
}

// The drawing's own block of the file's title is placed in its stead, which the user must know.
void TellOfBlockInDrawing(const CString& path)
{
    const CString title = FileTitleOf(path);
    if (!TableHasRecord("BLOCK", title))
        return;
    const CString chosen = FileNameOf(FolderOf(path)) + "\\" + FileNameOf(path);
    sds_printf(LoadResString(kBlockInDrawingText).c_str(), title.c_str(), chosen.c_str());
}

// 1 with the new reference, RTCAN when cancelled, and else 0.
int InsertLibraryBlock(const CString& path, sds_name& reference, const sds_point& point)
{
    reference = {};
    const sds_name lastBefore = LastEntity();
    const CSysVarGuard<short> attReq("ATTREQ", 0);
    // A title that is no block name gives one; the drawing is then inserted under it.
    const CString title = FileTitleOf(path);
    const CString name = BlockNameOfTitle(title);
    const CString block = name == title ? path : TableHasRecord("BLOCK", name) ? name : name + "=" + path;
    const int status =
        sds_command(RTSTR, ".-INSERT", RTSTR, block, RT3DPOINT, point, RTSTR, "1", RTSTR, "1", RTANG, 0.0);
    if (status == RTCAN)
        return RTCAN;
    if (status != RTNORM || LastEntity() == lastBefore)
        return 0;
    reference = LastEntity();
    return 1;
}

// Runs a command whose last answer the user gives. Both points are in the UCS.
int DragWith(const char* command, const SelectionSet& set, const sds_point& base, const CString& prompt,
             sds_point& point)
{
    const OrthoModeGuard orthoMode;
    if (set.IsEmpty())
        return RTERROR;
    sds_printf("%s", prompt.c_str());
    const int status =
        sds_command(RTSTR, command, RTPICKS, set.Name(), RTSTR, "", RT3DPOINT, base, RTSTR, "\\");
    if (status == RTNORM)
        GetSysVarPoint("LASTPOINT", point);
    return status;
}

// Where the dragged block was parked, in the UCS; a drag's callback is given the cursor alone.
sds_point dragBase;

int FollowCursor(const sds_point& cursor, sds_matrix& transform)
{
    const sds_point from = UcsToWorld(dragBase);
    const sds_point to = UcsToWorld(cursor);
    transform = {
        {{1, 0, 0, to.x - from.x}, {0, 1, 0, to.y - from.y}, {0, 0, 1, to.z - from.z}, {0, 0, 0, 1}}};
    return RTNORM;
}

// The block follows the cursor without a band from the far-off parking point, and MOVE then takes it there.
int MoveInsertedBlock(const SelectionSet& set, const sds_point& base, const CString& prompt, sds_point& point)
{
    const OrthoModeGuard orthoMode;
    if (set.IsEmpty())
        return RTERROR;
    dragBase = base;
    int status = RTNONE;
    while (status == RTNONE)
        status = sds_draggen(set.Name(), prompt, 0, FollowCursor, point);
    if (status != RTNORM)
        return status;
    return sds_command(RTSTR, "_MOVE", RTPICKS, set.Name(), RTSTR, "", RT3DPOINT, base, RT3DPOINT, point);
}

int RotateInsertedBlock(const SelectionSet& set, const sds_point& base, const CString& prompt,
                        sds_point& point)
{
    return DragWith("_ROTATE", set, base, prompt, point);
}

// False, and the reference erased, when the user gives up.
bool PlaceAndTurn(const sds_name& reference)
{
    const sds_point base = WorldToUcs(PointOf(ReadEntity(reference).get(), dxf::kPoint, kParkingPoint));
    const SelectionSet set = SelectionSet::Of(reference);
    sds_point destination;
    sds_point unused;
    if (MoveInsertedBlock(set, base, LoadResString(kInsertPointPrompt), destination) == RTNORM &&
        RotateInsertedBlock(set, destination, LoadResString(kRotationPrompt), unused) == RTNORM)
        return true;
    EraseSelectionSet(set);
    return false;
}

// The size attributes describe the library drawing; among its loose parts they would be litter.
void Explode(const sds_name& reference)
{
    sds_command(RTSTR, "explode", RTENAME, reference);
    for (const sds_name& piece : EntitiesAfter(reference)) {
        if (IsSizeDefinition(piece))
            sds_entdel(piece);
    }
}

} // namespace

int InsertBlock()
{
    const CString path = ChooseDrawing();
    if (path.empty())
        return RTERROR;
    TellOfBlockInDrawing(path);
    sds_name reference;
    if (InsertLibraryBlock(path, reference, kParkingPoint) != 1)
        return RTERROR;

    const sds_point stored = GetBlockSize(reference);
    BlockSizeDialog dialog(stored.x, stored.y, sds_getmainhwnd());
    if (dialog.DoModal() != IDOK) {
        sds_entdel(reference);
        return 0;
    }
    if (const std::optional<double> factor = dialog.KeptFactor())
        SetInsertScale(reference, *factor, *factor, 1);
    else
        ApplyBlockSize(reference, dialog.SizeX(), dialog.SizeY());
    if (!PlaceAndTurn(reference))
        return 0;
    if (dialog.Explodes())
        Explode(reference);
    return 1;
}
