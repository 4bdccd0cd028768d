#include "sheets/parts_list.h"

#include "hostlib/group_codes.h"
#include "modulekit/selection_sets.h"
#include "modulekit/tagged_xdata.h"
#include "platform/system/files.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/template_blocks.h"

namespace {

constexpr const char* kLinkApplication = "_VELDA_MXL_";
constexpr int kLinkTag = 2;

// A template that cannot be inserted is no failure: the sheet does without it.
bool InsertAnchor(const CString& block, const CString& path, const sds_point& point, SelectionSet& sheet)
{
    sds_name reference;
    if (!InsertDrawingAsBlock(block, path, point, reference))
        return true;
    SetVisibilityFlag(reference, 1);
    return AddToSet(reference, sheet);
}

// The host inserts only files that are named as drawings.
void InsertHeader(const CString& file, const sds_point& point, SelectionSet& sheet)
{
    if (!FileExists(file))
        return;
    const TemporaryFolder folder;
    const CString copy = folder.Path() + "\\header";
    if (CopyFile(file, copy + ".dwg"))
        InsertAnchor(kPartsListHeaderBlock, copy, point, sheet);
}

SelectionSet ReferencesTo(const CString& block)
{
    const ResbufList filter(sds_buildlist(RTDXF0, "INSERT", dxf::kName, block));
    return SelectionSet::All(filter.get());
}

// No name when the body reference has no link, or a dangling one.
sds_name LinkedEntity(const sds_name& body)
{
    TaggedXData values;
    ReadTaggedXData(body, values, kLinkApplication);
    sds_name linked;
    return sds_handent(ReplaceAll(values[kLinkTag], " ", ""), linked) == RTNORM ? linked : sds_name{};
}

} // namespace

bool InsertPartsListReferences(const CString& path, const sds_point& point, SelectionSet& sheet)
{
    InsertHeader(path + ".dwt", point, sheet);
    return InsertAnchor(kPartsListBodyBlock, path, point, sheet);
}

void ErasePartsList()
{
    SelectionSet doomed = ReferencesTo(kPartsListBodyBlock);
    for (const sds_name& body : doomed.Members()) {
        if (const sds_name linked = LinkedEntity(body))
            doomed.Add(linked);
    }
    EraseSelectionSet(doomed);
    EraseSelectionSet(ReferencesTo(kPartsListHeaderBlock));
}
