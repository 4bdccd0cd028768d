#include "sheets/parts_list.h"

#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "modulekit/tagged_xdata.h"
#include "platform/system/files.h"
#include "sheets/block_references.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/template_blocks.h"

#include <cmath>

namespace {

constexpr const char* kLinkApplication = "_VELDA_MXL_";
constexpr int kLinkTag = 2;

// The rows of a parts list are references of its body block too, which therefore cannot be defined afresh
// while they are there. They are erased when the template changes, so a block still in use is the template's.
sds_name InsertAnchorReference(const char* block, const CString& path, const sds_point& point)
{
    if (!FileExists(path + ".dwg"))
        return {};
    if (TableHasRecord("BLOCK", block) && !InsertsOf(block).IsEmpty())
        return MakeEntity(RTDXF0, "INSERT", dxf::kName, block, dxf::kPoint, point);
    sds_name reference;
    return InsertDrawingAsBlock(block, path, point, reference) ? reference : sds_name();
}

// A template that cannot be inserted is no failure: the sheet does without it.
bool InsertAnchor(const char* block, const CString& path, const sds_point& point, SelectionSet& sheet)
{
    const sds_name reference = InsertAnchorReference(block, path, point);
    if (!reference)
        return true;
    SetVisibilityFlag(reference, 1);
    return AddToSet(reference, sheet);
}

// Only a .dwg can be inserted as a template, and the installed .dwt must keep its name: hence the copy.
void InsertHeader(const CString& file, const sds_point& point, SelectionSet& sheet)
{
    if (!FileExists(file))
        return;
    const TemporaryFolder folder;
    const CString copy = folder.Path() + "\\header";
    if (CopyFile(file, copy + ".dwg"))
        InsertAnchor(kPartsListHeaderBlock, copy, point, sheet);
}

void AddLinked(resbuf* data, SelectionSet& linked)
{
    const ResbufList link = GetXDataValueByTag(data, kLinkTag);
    if (sds_name entity; sds_handent(ReplaceAll(TextOf(link.get(), RTSTR), " ", ""), entity) == RTNORM)
        linked.Add(entity);
}

} // namespace

bool InsertPartsListReferences(const CString& path, const sds_point& point, SelectionSet& sheet)
{
    InsertHeader(path + ".dwt", point, sheet);
    return InsertAnchor(kPartsListBodyBlock, path, point, sheet);
}

SelectionSet LinkedEntities(const SelectionSet& references)
{
    SelectionSet linked;
    for (const sds_name& reference : references.Members())
        AddLinked(ReadEntityWithXData(reference, kLinkApplication).get(), linked);
    return linked;
}

PartsListLink ReadPartsListLink(const sds_name& anchor)
{
    PartsListLink link;
    if (!anchor || GetAppXData(anchor, kLinkApplication, link.data, &link.section) != RTNORM)
        return {};
    link.point = PointOf(link.data.get(), dxf::kPoint);
    link.scale = RealOf(link.data.get(), dxf::kXScale, 1);
    return link;
}

void CarryPartsListLink(const PartsListLink& link, const sds_name& anchor)
{
    const ResbufList list = ReadEntity(anchor);
    if (!link.section || !list || AppendXDataToEntity(anchor, link.section) != RTNORM)
        return;
    const SelectionSet linked = LinkedEntities(SelectionSet::Of(anchor));
    const double scale = RealOf(list.get(), dxf::kXScale, 1);
    if (std::abs(link.scale) > 1e-9 && std::abs(scale / link.scale - 1) > 1e-9)
        ScaleSelectionSet(linked, link.point, scale / link.scale);
    MoveSelectionSetBetween(linked, link.point, PointOf(list.get(), dxf::kPoint));
}

void EraseLinked(PartsListLink& link)
{
    SelectionSet linked;
    if (link.section)
        AddLinked(link.section, linked);
    EraseSelectionSet(linked);
    link = {};
}

void ErasePartsList()
{
    const SelectionSet bodies = InsertsOf(kPartsListBodyBlock);
    EraseSelectionSet(LinkedEntities(bodies));
    EraseSelectionSet(bodies);
    EraseSelectionSet(InsertsOf(kPartsListHeaderBlock));
}
