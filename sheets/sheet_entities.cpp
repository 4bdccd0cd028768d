/*
 * Makes the lines, texts and layers of a sheet, gathers entities in selection sets and changes
 * their visibility or color. New entities come back through a reference while the return value
 * tells success, which lets callers chain steps with &&. A failing step does not undo the ones
 * before it.
 */
#include "sheets/sheet_entities.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "sheets/failures.h"

namespace {

// Turns a null entity name into a message and 0, so the creators need no check of their own.
int Made(const sds_name& entity, const CString& failure)
{
    if (!entity)
        sds_fail(failure);
    return entity ? 1 : 0;
}

} // namespace

int CreateSheetLine(const sds_point& start, const sds_point& end, sds_name& line, const CString& layer)
{
    line = MakeEntity(RTDXF0, "line", dxf::kLayer, layer, dxf::kPoint, start, dxf::kSecondPoint, end);
    return Made(line, "\nError: Can't create line!");
}

int MakeRectangleLines(const sds_point& p1, const sds_point& p2, const sds_point& p3, const sds_point& p4,
                       SelectionSet& set, const CString& layer)
{
    // Makes one side and puts it in the set. If the line fails, its own message is followed by one
    // that names the side.
    const auto side = [&](const char* name, const sds_point& start, const sds_point& end) {
        sds_name line;
        return CreateSheetLine(start, end, line, layer) ? AddToSet(line, set)
                                                        : ReportFailure(Format("create fmx %s fail", name));
    };
    // Stops at the first side that fails; sides already made stay in the drawing and in the set.
    return side("bottom", p1, p2) && side("top", p3, p4) && side("left", p1, p3) && side("right", p4, p2);
}

int CreateSheetText(const CString& text, const sds_point& point, int justification, sds_name& made,
                    const CString& layer, double height, const CString& style)
{
    // The position goes in as the alignment point, which DXF heeds when the justification is not
    // 0, that is, not plain left.
    made = MakeEntity(RTDXF0, "TEXT", dxf::kText, text, dxf::kHorizontalJustification, justification,
                      dxf::kAlignmentPoint, point, dxf::kLayer, layer, dxf::kHeight, height, dxf::kTextStyle,
                      style);
    return Made(made, "\nError: Can't create text!");
}

int MakeSheetLayer(const CString& name, int color, const CString& linetype)
{
    // An existing layer ends the test at once, so color and linetype matter only for a new one.
    return TableHasRecord("LAYER", name) || MakeEntity(RTDXF0, "LAYER", dxf::kFlags, 0, dxf::kColor, color,
                                                       dxf::kName, name, dxf::kLinetype, linetype);
}

int SetVisibilityFlag(const sds_name& entity, short invisible)
{
    const ResbufList list = ReadEntity(entity);
    // The flag is changed in the list that was read, and the entity itself changes only when
    // sds_entmod writes that list back.
    if (SetShortByCode(list.get(), dxf::kInvisible, invisible))
        return sds_entmod(list.get());
    sds_fail("\nError: Can't set the visibility of the entity");
    return 0;
}

int SetEntitiesColor(const SelectionSet& set, int color)
{
    // Results of the single changes are not looked at, so the answer is 1 for an empty set too.
    for (const sds_name& member : set.Members())
        SetEntShortByCode(dxf::kColor, member, static_cast<short>(color));
    return 1;
}

int AddToSet(const sds_name& entity, SelectionSet& set)
{
    return set.Add(entity) ? 1 : ReportFailure("sds_ssadd fail");
}

int AddSetToSet(const SelectionSet& source, SelectionSet& target)
{
    for (const sds_name& member : source.Members()) {
        // A member that cannot be added is reported and skipped, and the rest still go in.
        if (!target.Add(member))
            sds_prompt("\naddssToSS failed");
    }
    return RTNORM;
}
