/*
 * Draws a line midway between two attribute values of the title block. The title block is found
 * through the sheet's group. The line joins that group, to belong to the sheet, and a group of its
 * own, by which the next call finds and replaces it.
 */
#include "sheets/material_underline.h"

#include "base/corvane.h"
#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "sheets/sheet_names.h"
#include "sheets/title_values.h"

#include <algorithm>

namespace {

constexpr int kUnderlineColor = 7;

// Those of the last attribute with the tag; nothing when it is blank.
std::optional<Extents> ValueExtents(const sds_name& reference, const CString& tag)
{
    sds_name found;
    for (const sds_name& attribute : AttributesOf(reference)) {
        if (EqualsNoCase(TextOf(ReadEntity(attribute).get(), dxf::kAttributeTag), tag))
            found = attribute;
    }
    // Leading blanks are trimmed first, so a value of nothing but spaces counts as blank.
    return TrimLeft(TextOf(ReadEntity(found).get(), dxf::kText)).empty() ? std::nullopt : ExtentsOf(found);
}

sds_name MakeLineBetween(const Extents& upper, const Extents& lower)
{
    // Halfway across the gap: an upper text ending at 20 and a lower one starting at 16 give 18.
    // The line spans the wider reach of both texts.
    const double y = (upper.lowerLeft.y + lower.upperRight.y) / 2;
    const sds_point start{std::min(upper.lowerLeft.x, lower.lowerLeft.x), y};
    const sds_point end{std::max(upper.upperRight.x, lower.upperRight.x), y};
    // On the layer of the title block's own thin lines, whatever layer is current.
    CString layer = "2细线层";
    CMechLayerMgr::GetThinContinuousLayer(layer);
    return MakeEntity(RTDXF0, "LINE", dxf::kPoint, start, dxf::kSecondPoint, end, dxf::kColor,
                      kUnderlineColor, dxf::kLayer, layer);
}

} // namespace

void DrawMaterialUnderline(const CString& upperTag, const CString& lowerTag)
{
    sds_name sheetGroup;
    const auto sheet =
        sds_findGroup(kSheetGroup, sheetGroup) ? SelectionSet::OfGroup(sheetGroup) : std::nullopt;
    const sds_name titleBlock = sheet ? FindInsert(*sheet, kTitleBlock) : sds_name{};
    if (!titleBlock)
        return;
    const auto upper = ValueExtents(titleBlock, upperTag);
    const auto lower = ValueExtents(titleBlock, lowerTag);
    // With both values blank an existing line is left alone. With one blank it is erased below and
    // no new one is drawn.
    if (!upper && !lower)
        return;

    sds_name group;
    const bool hasGroup = sds_findGroup(kUnderlineGroup, group);
    if (const auto oldLines = hasGroup ? SelectionSet::OfGroup(group) : std::nullopt)
        EraseSelectionSet(*oldLines);
    // An existing group is used again; it is created just when there is none and a line is about
    // to be drawn.
    if (!upper || !lower || (!hasGroup && !sds_createGroup(kUnderlineGroup, kUnderlineGroup, 1, 0, group)))
        return;

    if (const sds_name line = MakeLineBetween(*upper, *lower)) {
        const SelectionSet set = SelectionSet::Of(line);
        if (sds_addSSToGroup(set.Name(), sheetGroup))
            sds_addSSToGroup(set.Name(), group);
    }
}
