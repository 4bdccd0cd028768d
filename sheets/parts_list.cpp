#include "sheets/parts_list.h"

#include "modulekit/entities.h"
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

} // namespace

bool InsertPartsListReferences(const CString& path, const sds_point& point, SelectionSet& sheet)
{
    InsertHeader(path + ".dwt", point, sheet);
    return InsertAnchor(kPartsListBodyBlock, path, point, sheet);
}

SelectionSet LinkedEntities(const SelectionSet& references)
{
    SelectionSet linked;
    for (const sds_name& reference : references.Members()) {
        const ResbufList link =
            GetXDataValueByTag(ReadEntityWithXData(reference, kLinkApplication).get(), kLinkTag);
        if (sds_name entity; sds_handent(ReplaceAll(TextOf(link.get(), RTSTR), " ", ""), entity) == RTNORM)
            linked.Add(entity);
    }
    return linked;
}

void ErasePartsList()
{
    const SelectionSet bodies = InsertsOf(kPartsListBodyBlock);
    EraseSelectionSet(LinkedEntities(bodies));
    EraseSelectionSet(bodies);
    EraseSelectionSet(InsertsOf(kPartsListHeaderBlock));
}
