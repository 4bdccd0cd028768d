/*
 * Runs the command that places a new datum symbol: dialog, choice of the element to mark, drag,
 * final placement. The symbol's pieces are made before the drag, and each cursor move becomes a
 * Pose that moves them. The command and its drag callback meet in runningDrag, which is set only
 * while sds_draggen runs.
 */
#include "annotation/datum/commands.h"
#include "annotation/datum/dialog.h"
#include "annotation/datum/strings.h"
#include "annotation/datum/symbol.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "modulekit/ucs.h"

namespace {

// No snap may pull the symbol away from the cursor.
class COsnapGuard {
public:
    // Clears bits 8 and 16 and keeps the user's other settings: a saved 63 becomes 39.
    COsnapGuard() { m_autoSnap.Set(static_cast<short>(m_autoSnap.Saved() & ~kTrackingBits)); }

private:
    static constexpr int kTrackingBits = 8 | 16;

    CSysVarGuard<short> m_autoSnap{"AUTOSNAP"};
    CSysVarGuard<short> m_osMode{"OSMODE", 0};
};

// With PICKSTYLE at 0 a pick takes the single entity, not the group it belongs to.
struct CPickStyleGuard : CSysVarGuard<short> {
    CPickStyleGuard() : CSysVarGuard("PICKSTYLE", 0) {}
};

struct DatumDrag {
    CDatumSymbol& symbol;
    const Attachment& attachment;
    Pose pose = {};
};

// The host hands its drag callback nothing but the cursor.
DatumDrag* runningDrag = nullptr;

int DatumDragCallback(const sds_point& cursor, sds_matrix& transform)
{
    auto& [symbol, attachment, pose] = *runningDrag;
    pose = PoseAt(attachment, UcsToWorld(cursor), symbol.DrawnHeight());
    if (pose.extension) {
        sds_swapscreen();
        if (!DrawPreviewLine(WorldToUcs(pose.extension->end), WorldToUcs(pose.extension->start)))
            return RTERROR;
    }
    // The host moves the drag set by this matrix; Follow sees to what has to stay upright.
    transform = TransformOf(pose);
    symbol.Follow(transform);
    return RTNORM;
}

std::optional<Pose> DragIntoPlace(CDatumSymbol& symbol, const Attachment& attachment)
{
    DatumDrag drag{symbol, attachment};
    runningDrag = &drag;
    sds_point point;
    const int status =
        sds_draggen(symbol.DragSet().Name(), LoadResString(kAskPosition), 1, DatumDragCallback, point);
    runningDrag = nullptr;
    // The result is the pose the last callback stored; the point from sds_draggen is not used.
    return status == RTNORM ? std::optional(drag.pose) : std::nullopt;
}

} // namespace

int PlaceDatumCommand(resbuf*)
{
    const CCmdEnvGuard environment;
    const DatumStandards standards;
    CDatumSymbolDlg dialog(MainWindow());
    if (dialog.DoModal() != IDOK)
        return Finish();

    const COsnapGuard osnap;
    const CPickStyleGuard pickStyle;
    const std::optional<Attachment> attachment = PickAttachment();
    if (!attachment)
        return Finish();

    // Built only after the pick, so a cancelled pick has no pieces to erase. After a cancelled
    // drag the destructor erases them.
    CDatumSymbol symbol(standards, dialog.Params());
    if (const std::optional<Pose> pose = DragIntoPlace(symbol, *attachment))
        symbol.Place(TransformOf(*pose), pose->extension);
    return Finish();
}
