// The annotations that are block references: symbols, balloons and the parts list.
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "modulekit/tagged_xdata.h"
#include "modulekit/ucs.h"
#include "sheets/block_references.h"
#include "sheets/parts_list.h"
#include "sheets/rescale.h"
#include "sheets/sheet_names.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr const char* kSymbolBlocks[] = {"VELDA_CCD", "VL_HJ",       "VL_PELMAR_",  "VL_ZXK_",
                                         "VL_ZXD_",   "VELDA_YCBZ_", "VELDA_DJBZ_", "VELDA_BHBZH_"};
constexpr const char* kSymbolGroups[] = {"VELDA_PELMAR_"};
constexpr std::string_view kBalloonGroupPrefix = "VELDA_XH_GROUP_";

bool IsInsertOfBlockContaining(const resbuf* list, std::string_view part)
{
    return HasType(list, "INSERT") && Contains(TextOf(list, dxf::kName), part);
}

// The extension line of a datum symbol, the member without the symbol's record, begins on the end of the
// element that it prolongs and stays there: only its end, past the symbol's foot, follows the scale.
void RescaleDatumExtensionLines(const sds_name& group, SelectionSet& mates, const sds_point& foot,
                                double factor)
{
    if (!StartsWithNoCase(DescriptionOf(group), "VELDA_PELMAR_"))
        return;
    for (const sds_name& line : MembersOfType(mates, "LINE")) {
        ResbufList list = ReadEntityWithXData(line, "VL_PELMAR");
        if (!list || FindXDataMarker(list.get()))
            continue;
        mates.Remove(line);
        SetPointByCode(list.get(), dxf::kSecondPoint,
                       foot + (PointOf(list.get(), dxf::kSecondPoint) - foot) * factor);
        sds_entmod(list.get());
    }
}

// A datum symbol's group holds the pieces drawn beside its reference. Another group, a view grouped with its
// annotations for instance, holds real geometry that keeps its size.
bool IsSymbolGroup(const sds_name& group)
{
    const CString description = DescriptionOf(group);
    const auto names = [&description](std::string_view part) { return Contains(description, part); };
    return std::ranges::any_of(kSymbolBlocks, names) || std::ranges::any_of(kSymbolGroups, names);
}

// A reference keeps its insertion point in its own plane.
sds_point InsertionPointInWorld(const resbuf* list)
{
    return OcsToWorld(PointOf(list, dxf::kPoint), PointOf(list, dxf::kNormal, {0, 0, 1}));
}

void RescaleSymbol(const sds_name& insert, resbuf* list, double newScale)
{
    const sds_point base = InsertionPointInWorld(list);
    const double size = std::abs(RealOf(list, dxf::kXScale));
    const double factor = newScale / (size < 1e-6 ? 1.0 : size);

    const int attributesFollow = ShortOf(list, dxf::kAttributesFollow);
    if (attributesFollow == 0) {
        // A mirrored or stretched symbol stays so.
        for (const short code : {dxf::kXScale, dxf::kYScale, dxf::kZScale})
            SetRealByCode(list, code, RealOf(list, code, 1) * factor);
        sds_entmod(list);
    } else if (attributesFollow == 1) {
        ScaleSelectionSet(SelectionSet::Of(insert), base, factor);
    }

    if (const std::vector<sds_name> groups = GroupsOf(insert);
        !groups.empty() && IsSymbolGroup(groups.front())) {
        SelectionSet mates = MembersOf(groups.front());
        mates.Remove(insert);
        RescaleDatumExtensionLines(groups.front(), mates, base, factor);
        ScaleSelectionSet(mates, base, factor);
    }
}

bool FindBalloonGroup(const sds_name& entity, sds_name& group)
{
    group = NameOf(ReadEntity(entity).get(), dxf::kOwner);
    const CString description = DescriptionOf(group);
    return description.size() > kBalloonGroupPrefix.size() &&
           StartsWithNoCase(description, kBalloonGroupPrefix);
}

// A balloon grows about the end of its leader, which stays as it is so that it still points at the part. A
// balloon without a leader grows about its own insertion point. The set holds what is scaled, and the group's
// other balloons when the group has a leader: those are done with this one.
void GetBalloonGroupAndBase(SelectionSet& pieces, sds_point& base, const sds_name& insert)
{
    sds_name group;
    sds_name leader;
    if (FindBalloonGroup(insert, group)) {
        pieces = MembersOf(group);
        leader = FirstOfType(pieces, "LEADER");
    }
    if (!leader) {
        pieces = SelectionSet::Of(insert);
        base = InsertionPointInWorld(ReadEntity(insert).get());
        return;
    }
    pieces.Remove(leader);
    base = PointOf(FindNthResbuf(ReadEntity(leader).get(), dxf::kPoint, INT_MAX), dxf::kPoint);
}

// The references that came with the sheet are as new as it is, and so already have the new scale.
SelectionSet TakeSheetAnchors(SelectionSet& references)
{
    sds_name sheet;
    sds_findGroup(kSheetGroup, sheet);
    SelectionSet anchors;
    for (const sds_name& member : MembersOf(sheet).Members()) {
        if (references.Contains(member)) {
            references.Remove(member);
            anchors.Add(member);
        }
    }
    return anchors;
}

sds_name FirstHeaderIn(const SelectionSet& headers, const SelectionSet& references)
{
    for (const sds_name& header : headers.Members()) {
        if (references.Contains(header))
            return header;
    }
    return {};
}

// Brings the lead's insertion point to the upper right corner of the title block, and the set along with it.
void MoveOntoTitleBlock(const SelectionSet& set, const sds_name& lead, const SelectionSet& titleBlocks)
{
    const std::optional<Extents> titleBlock = ExtentsOf(FirstOfType(titleBlocks, "INSERT"));
    if (const ResbufList list = ReadEntity(lead); list && titleBlock)
        MoveSelectionSetBetween(set, PointOf(list.get(), dxf::kPoint), titleBlock->upperRight);
}

} // namespace

void RescaleSymbolInserts(const SelectionSet& inserts, double newScale)
{
    for (const sds_name& insert : inserts.Members()) {
        const ResbufList list = ReadEntity(insert);
        const auto matches = [&list](const char* part) {
            return IsInsertOfBlockContaining(list.get(), part);
        };
        if (std::ranges::any_of(kSymbolBlocks, matches))
            RescaleSymbol(insert, list.get(), newScale);
    }
}

void RescaleBalloons(const SelectionSet& inserts, double oldScale, double newScale)
{
    SelectionSet done;
    for (const sds_name& insert : inserts.Members()) {
        if (!StartsWithNoCase(TextOf(ReadEntity(insert).get(), dxf::kName), "VELDA_XH_") ||
            done.Contains(insert))
            continue;
        SelectionSet pieces;
        sds_point base;
        GetBalloonGroupAndBase(pieces, base, insert);
        AppendSelectionSet(pieces, done);
        ScaleSelectionSet(pieces, base, newScale / oldScale);
    }
}

void RescalePartsList(const SelectionSet& inserts, double oldScale, double newScale)
{
    std::vector<SelectionSet> found =
        InsertsOfEach(inserts, {kPartsListBodyBlock, kPartsListHeaderBlock, kTitleBlock, "VL_BTL_BLK2"});
    SelectionSet& references = found[0];
    const SelectionSet& headers = found[1];
    const SelectionSet& titleBlocks = found[2];
    AppendSelectionSet(headers, references);
    SelectionSet anchors = TakeSheetAnchors(references);
    ScaleSelectionSet(references, {}, newScale / oldScale);
    if (!found[3].IsEmpty())
        return;

    const SelectionSet linked = LinkedEntities(references);
    ScaleSelectionSet(linked, {}, newScale / oldScale);
    const sds_name header = FirstHeaderIn(headers, references);
    AppendSelectionSet(linked, references);
    MoveOntoTitleBlock(references, header, titleBlocks);
    // What the sheet's anchor links to has come with the sheet, and goes where the anchor goes.
    const sds_name lead = FirstOfType(anchors, "INSERT");
    AppendSelectionSet(LinkedEntities(anchors), anchors);
    MoveOntoTitleBlock(anchors, lead, titleBlocks);
}
