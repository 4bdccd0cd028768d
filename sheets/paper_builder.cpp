/*
 * Builds a sheet in one pass that the standard and the custom layout share. Build checks the
 * templates, stores the scale, takes down the old sheet or prepares linetypes and layers, runs the
 * chosen layout, then scales and groups what was drawn. The layouts add their entities to m_sheet,
 * which is erased as a whole if they fail. What the old sheet held passes to the new one through
 * m_carried and m_partsListLink, so both must be filled before the old entities go.
 */
#include "sheets/paper_builder.h"

#include "base/gb_styles.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "modulekit/selection_sets.h"
#include "sheets/failures.h"
#include "sheets/optional_functions.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/texts.h"
#include "sheets/title_values.h"

namespace {

constexpr const char* kNoLinetypeMessage = "sds_command load linetype fail";

} // namespace

CPaperBuilder::CPaperBuilder(const CSheetDlg& dialog) : m_dialog(dialog), m_drawScale(dialog.Scale()) {}

CPaperBuilder::CPaperBuilder(const CPaperSetDlg& dialog)
    : CPaperBuilder(static_cast<const CSheetDlg&>(dialog))
{
    m_setupDialog = &dialog;
    m_marginA = dialog.m_nMarginA;
    m_marginC = dialog.m_nMarginC;
    // The frame is what the margins leave: margin a is taken once from the length, margin c once
    // from the length and twice from the width. A 420 by 297 sheet with a = 25 and c = 5 gets a
    // frame of 390 by 287.
    m_frameWidth = dialog.m_nLength - m_marginC - m_marginA;
    m_frameHeight = dialog.m_nWidth - 2 * m_marginC;
}

CPaperBuilder::CPaperBuilder(const CCustomPaperDlg& dialog)
    : CPaperBuilder(static_cast<const CSheetDlg&>(dialog))
{
    m_customDialog = &dialog;
}

int CPaperBuilder::BuildPaper()
{
    return Build(&CPaperBuilder::LayOutStandardSheet);
}

int CPaperBuilder::BuildCustomPaper()
{
    return Build(&CPaperBuilder::LayOutCustomSheet);
}

// The caller picks the layout step through the member pointer; everything before and after it is
// the same for both kinds of sheet.
int CPaperBuilder::Build(int (CPaperBuilder::*layOut)())
{
    const CAngBaseGuard angBase;
    const CCmdEchoGuard echo;
    GetStandardNames();

    // Nothing is changed until every template that the sheet needs is known to be usable.
    std::optional<SelectionSet> oldSheet;
    // A group whose members cannot be read ends the build here, as the old sheet could then be
    // neither read nor erased. An empty oldSheet afterwards means that the drawing has no sheet
    // group.
    if (sds_findGroup(kSheetGroup, m_group) && !(oldSheet = SelectionSet::OfGroup(m_group))) {
        ReportFailure("sds_getSSFromGroup fail");
        return kRefused;
    }
    if (!CheckTemplates(oldSheet ? &*oldSheet : nullptr) || (m_customDialog && !CheckFrameTemplate()))
        return kRefused;
    // From here on the drawing is changed, so later failures must not answer kRefused.
    WriteDrawScale(m_drawScale);
    SetGbDimScale(m_drawScale);

    if (oldSheet) {
        if (!TakeDownOldSheet(*oldSheet))
            return 0;
    } else if (!EnsureLinetypes()) {
        return ReportFailure(kNoLinetypeMessage);
    } else if (!EnsureLayers()) {
        return ReportFailure("create layer fail");
    }

    const CCurrentLayerGuard layer(m_frameLayer);
    // The result is passed on as it is, not reduced to 0, because a custom layout may also answer
    // RTERROR.
    if (const int result = (this->*layOut)(); result != 1) {
        // What was made would be references outside the sheet, which keep their blocks from being defined
        // again at the next build.
        EraseSelectionSet(m_sheet);
        if (m_group)
            sds_prompt("\n图纸未能建成。用 U 可恢复原来的图纸和填写的内容。");
        return result;
    }
    if (!ScaleAndGroup())
        return 0;
    // The link was read from the old sheet before it was erased; the new body insert exists only
    // now.
    CarryPartsListLink(m_partsListLink, FindInsert(m_sheet, kPartsListBodyBlock));
    sds_command(RTSTR, "_ZOOM", RTSTR, "E");
    if (m_partsListChanged)
        InvokeOptionalFunction("C:MX");
    return 1;
}

int CPaperBuilder::LayOutStandardSheet()
{
    const Corners corners{.lowerLeft = {},
                          .upperLeft = {0, m_frameHeight},
                          .upperRight = {m_frameWidth, m_frameHeight},
                          .titleBlock = {m_frameWidth, 0},
                          .partsList = {m_frameWidth, 0}};
    if (!InsertColumns(corners))
        return 0;
    // The old parts list goes with its template; the parts-list module draws the list anew.
    m_partsListChanged = PartsListTemplateChanged();
    // The answer is kept in a member because Build needs it again at its end, to invoke C:MX once
    // the sheet is complete and grouped.
    if (m_partsListChanged) {
        ErasePartsList();
        EraseLinked(m_partsListLink);
    }
    return InsertTitleBlock(corners) && DrawBorder();
}

void CPaperBuilder::GetStandardNames()
{
    CMechLayerMgr::GetTuKuangLayer(m_frameLayer);
    CMechLayerMgr::GetThinContinuousLayer(m_thinLayer);
    CMechLayerMgr::GetTextLayer(m_textLayer);
    CMechLayerMgr::GetThickContinousLayer(m_thickLayer);
    CMechStyleMgr::GetTxtStyle(m_textStyle);
}

int CPaperBuilder::EnsureLinetypes()
{
    const CFileDiaGuard fileDia;
    // A linetype that the drawing already has is not loaded again.
    for (const char* name : {"CENTER", "DASHED"}) {
        if (!TableHasRecord("LTYPE", name) && sds_command(RTSTR, "-linetype", RTSTR, "L", RTSTR, name, RTSTR,
                                                          ModuleFile("Velda.LIN"), RTSTR, "") == RTERROR)
            return ReportFailure(kNoLinetypeMessage);
    }
    return 1;
}

int CPaperBuilder::EnsureLayers()
{
    // The && chain below stops at the first layer that cannot be made, so one failure gives one
    // message.
    const auto ensure = [](const CString& name, int color, SheetText failure) {
        return MakeSheetLayer(name, color, "CONTINUOUS") || ReportFailure(LoadResString(failure));
    };
    return ensure(m_frameLayer, 7, kTextNoFrameLayer) && ensure(m_thinLayer, 4, kTextNoThinLayer) &&
           ensure(m_thickLayer, 7, kTextNoThickLayer) && ensure(m_textLayer, 3, kTextNoTextLayer);
}

int CPaperBuilder::TakeDownOldSheet(const SelectionSet& oldSheet)
{
    // The attribute values are filed under their block names and must be read while the inserts
    // still exist.
    for (const char* block : {kTitleBlock, kCodeColumnBlock, kFrameBlock, kParamColumnBlock, kAddColumnBlock})
        ReadInsertAttributes(m_carried[block], block, oldSheet);
    m_partsListLink = ReadPartsListLink(FindInsert(oldSheet, kPartsListBodyBlock));

    // The group itself stays, emptied, and m_group still names it, so ScaleAndGroup puts the new
    // sheet into it instead of creating another.
    sds_removeSSFromGroup(oldSheet.Name(), m_group);
    return EraseSelectionSet(oldSheet) == RTNORM || ReportFailure("delete entity in group fail");
}

int CPaperBuilder::ScaleAndGroup()
{
    // The layout is in millimetres of paper. At 1:2 the scale is 2, and a frame 390 wide becomes
    // 780 drawing units about m_scaleBase.
    ScaleSelectionSet(m_sheet, m_scaleBase, m_drawScale);
    if (!m_group && !sds_createGroup(kSheetGroup, "VL_PAPER_GROUP", 1, 0, m_group))
        return ReportFailure("sds_createGroup fail");
    return sds_addSSToGroup(m_sheet.Name(), m_group) || ReportFailure("sds_addSSToGroup fail");
}
