// The title block and the columns of a sheet, and the values that they are given.

#include "sheets/block_references.h"
#include "sheets/failures.h"
#include "sheets/paper_builder.h"
#include "sheets/parts_list.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/template_blocks.h"
#include "sheets/texts.h"
#include "sheets/title_cells.h"
#include "sheets/title_values.h"

#include "platform/system/files.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr const char* kRoleApplication = "VL_CODE";
constexpr int kRoleTag = 1;

CString Today()
{
    const std::time_t now = std::time(nullptr);
    // The caller's own buffer is filled, not the static one that std::localtime shares. tm_year
    // counts from 1900 and tm_mon from 0, hence the additions below.
    std::tm local{};
    localtime_r(&now, &local);
    return Format("%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

CString TitleBlockTag(const CString& role, SheetText defaultTag)
{
    // The default is the starting value that the search by role may replace. The result of the
    // search is not looked at, so a title block without such roles is no failure.
    CString tag = LoadResString(defaultTag);
    FindAttDefTagByRole(tag, kTitleBlock, role, kRoleApplication, kRoleTag);
    return tag;
}

// Assigns over whatever the map holds, so it has to run after ValuesFor and before the attributes
// are written; otherwise the date, size and scale of the old sheet would come back.
void SetAutoFields(SettingsMap& values, const CSheetDlg& dialog, const CString& sizeName)
{
    values[TitleBlockTag("Date", kTextDateTag)] = Today();
    values[TitleBlockTag("Format", kTextSizeTag)] = sizeName;
    // DRAWD comes first: "1" and "2" give "1:2".
    values[TitleBlockTag("Scale", kTextScaleTag)] = dialog.m_strDrawD + ":" + dialog.m_strRealD;
}

// A block that is referenced outside the old sheet cannot be purged, and so not defined afresh.
bool IsUsedOutside(const SelectionSet& references, const SelectionSet* oldSheet)
{
    const auto outside = [oldSheet](const sds_name& reference) {
        // Without an old sheet every reference counts as outside. A block with no references at
        // all is not in use either way.
        return !oldSheet || !oldSheet->Contains(reference);
    };
    return std::ranges::any_of(references.Members(), outside);
}

} // namespace

// Checks the templates of the elements that are switched on, and stops at the first that cannot be
// used, after telling the draftsman why. For the frame it checks no more than that the file
// exists; CheckFrameTemplate looks inside it.
bool CPaperBuilder::CheckTemplates(const SelectionSet* oldSheet) const
{
    struct Element {
        bool on;
        const char* block;
        const char* folder;
        // This and the next member only refer, so what they are bound to has to outlive the loop.
        // noFrame and noReferences serve the rows that have nothing of their own.
        const CString& name;
        const SelectionSet& references;
    };
    // Trying one template leaves the references to the others as they are.
    const std::vector<SelectionSet> references =
        InsertsOfEach({kAddColumnBlock, kCodeColumnBlock, kParamColumnBlock, kTitleBlock});
    const CString noFrame;
    const SelectionSet noReferences;
    // The indexes into references follow the order of the names given to InsertsOfEach above, so a
    // change to one list needs the same change in the other.
    const Element elements[] = {
        {m_customDialog != nullptr, kFrameBlock, kFrameFolder,
         m_customDialog ? m_customDialog->m_strFrame : noFrame, noReferences},
        {m_dialog.m_bAddColumn, kAddColumnBlock, kAddColumnFolder, m_dialog.m_strAddColumn, references[0]},
        {m_dialog.m_bCodeColumn, kCodeColumnBlock, kCodeColumnFolder, m_dialog.m_strCodeColumn,
         references[1]},
        {m_dialog.m_bParamColumn, kParamColumnBlock, kParamColumnFolder, m_dialog.m_strParamColumn,
         references[2]},
        {m_dialog.m_bTitleBlock, kTitleBlock, kTitleBlockFolder, m_dialog.m_strTitleBlock, references[3]},
    };
    for (const Element& element : elements) {
        if (!element.on)
            continue;
        const bool chosen = !element.name.empty();
        const CString base = m_dialog.TemplatePath(element.folder, element.name);
        // An empty name is not looked up; it gets its own message below, which names the folder
        // instead of a file.
        const bool exists = chosen && FileExists(base + ".dwg");
        // The frame's block is made anew from the template's pieces.
        const bool isFrame = element.block == kFrameBlock;
        const bool inUse = exists && !isFrame && IsUsedOutside(element.references, oldSheet);
        // The frame template is tried on its own, markers and all.
        const bool readable = exists && !inUse && (isFrame || CanDefineDrawingAsBlock(base));
        if (readable)
            continue;
        ReportFailure("insert " + CString(element.block) + " fail");
        const CString file = CString(element.folder) + "\\" + element.name + ".dwg";
        // inUse implies that the file exists, so it has to be tested before exists or its message
        // would never appear.
        if (inUse)
            sds_prompt(ReplaceAll(LoadResString(kTextBlockInUse), "%s", element.block));
        else if (exists)
            sds_prompt(ReplaceAll(LoadResString(kTextUnreadableTemplate), "%s", file));
        else
            sds_prompt(ReplaceAll(LoadResString(chosen ? kTextNoTemplate : kTextNoTemplateChosen), "%s",
                                  chosen ? file : CString(element.folder)));
        return false;
    }
    return true;
}

// Leaves the code column's reference in m_codeColumn for InsertTitleBlock, which therefore has to
// run afterwards. Stops at the first column that fails.
int CPaperBuilder::InsertColumns(const Corners& corners)
{
    // The block's name doubles as the name of the record with its defaults. Here a failure to
    // write the attributes fails the whole step.
    const auto insertAndFill = [this](const char* block, const CString& path, const sds_point& point) {
        sds_name reference;
        return InsertTemplate(block, path, point, reference) &&
               WriteInsertAttributes(ValuesFor(block, block), reference) == RTNORM;
    };
    const CString addColumn = m_dialog.TemplatePath(kAddColumnFolder, m_dialog.m_strAddColumn);
    const CString codeColumn = m_dialog.TemplatePath(kCodeColumnFolder, m_dialog.m_strCodeColumn);
    const CString paramColumn = m_dialog.TemplatePath(kParamColumnFolder, m_dialog.m_strParamColumn);

    // The code column is filled along with the title block.
    return (!m_dialog.m_bAddColumn || insertAndFill(kAddColumnBlock, addColumn, corners.lowerLeft)) &&
           (!m_dialog.m_bCodeColumn ||
            InsertTemplate(kCodeColumnBlock, codeColumn, corners.upperLeft, m_codeColumn)) &&
           (!m_dialog.m_bParamColumn || insertAndFill(kParamColumnBlock, paramColumn, corners.upperRight));
}

// Whether the old settings name another parts list than the dialog does. A drawing without a
// stored name counts as unchanged, and differences of case do not matter.
bool CPaperBuilder::PartsListTemplateChanged() const
{
    SettingsMap settings;
    ReadPaperSet(settings);
    const CString stored = GetMapValue(settings, "MXB");
    return !stored.empty() && !EqualsNoCase(stored, m_dialog.m_strPartsList);
}

int CPaperBuilder::InsertTitleBlock(const Corners& corners)
{
    // Without a title block the code column gets back just what it held before, without defaults,
    // and no parts list is inserted.
    if (!m_dialog.m_bTitleBlock) {
        if (const SettingsMap& carried = m_carried[kCodeColumnBlock]; !carried.empty())
            WriteInsertAttributes(carried, m_codeColumn);
        return 1;
    }

    sds_name reference;
    if (!InsertTemplate(kTitleBlock, m_dialog.TemplatePath(kTitleBlockFolder, m_dialog.m_strTitleBlock),
                        corners.titleBlock, reference))
        return 0;
    // The order matters: carried values first, then defaults for the gaps, then the automatic
    // fields over both.
    SettingsMap values = ValuesFor(kTitleBlock, kTitleBlock);
    // Without the standard dialog the custom one has to be there, as FillCustomAutoFields reads it
    // unchecked.
    if (m_setupDialog)
        FillAutoFields(values);
    else
        FillCustomAutoFields(values);
    // The results of these two writes are not looked at, so a value that cannot be written does
    // not fail the sheet.
    WriteInsertAttributes(values, reference);
    // The code column takes its defaults from the title block's record, so tags that both blocks
    // have start from the same defaults.
    WriteInsertAttributes(ValuesFor(kCodeColumnBlock, kTitleBlock), m_codeColumn);

    return InsertPartsListReferences(m_dialog.TemplatePath(kPartsListFolder, m_dialog.m_strPartsList),
                                     corners.partsList, m_sheet);
}

int CPaperBuilder::InsertTemplate(const CString& block, const CString& path, const sds_point& point,
                                  sds_name& reference)
{
    if (!InsertDrawingAsBlock(block, path, point, reference))
        return ReportFailure("insert " + block + " fail");
    // Being in m_sheet is what lets later steps find the block, as DrawCentringMarks does with the
    // title block.
    return AddToSet(reference, m_sheet);
}

// What the old sheet's block held, over the defaults that another module may have stored in the drawing.
SettingsMap CPaperBuilder::ValuesFor(const CString& block, const CString& defaultsRecord) const
{
    // This method is const, so it cannot use operator[], which would add an empty entry for a
    // missing block.
    SettingsMap values = m_carried.contains(block) ? m_carried.at(block) : SettingsMap();
    if (SettingsMap defaults; ReadXRecordPairs(defaults, defaultsRecord, kConfigDictionary) == RTNORM)
        MergeDefaults(values, defaults);
    return values;
}

void CPaperBuilder::MergeDefaults(SettingsMap& carried, const SettingsMap& defaults)
{
    // insert leaves existing keys alone: A=1 carried and A=2, B=3 as defaults give A=1, B=3. A
    // carried value that is empty also wins over its default.
    carried.insert(defaults.begin(), defaults.end());
}

void CPaperBuilder::FillAutoFields(SettingsMap& values) const
{
    SetAutoFields(values, m_dialog, m_setupDialog->TitleBlockSizeName());
}

void CPaperBuilder::FillCustomAutoFields(SettingsMap& values) const
{
    const CString& frame = m_customDialog->m_strFrame;
    // The size is the part of the template's name before the first underscore: "A3_X" gives "A3".
    // Without an underscore find answers npos, and the whole name is taken.
    SetAutoFields(values, m_dialog, frame.substr(0, frame.find('_')));
}
