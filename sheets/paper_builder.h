// Draws a sheet into the drawing, in place of the one that is there.
//
// A sheet is laid out in millimetres of paper, with the lower left corner of a standard frame at the world's
// origin, and is then scaled about the origin; a custom sheet about the point at which its frame was placed.
// Before anything is changed, every template that the sheet needs must exist and be definable; else the build
// is refused and the drawing stays as it was. A step that fails later says so and ends the build; what it had
// drawn is erased, and U brings the old sheet back.
#pragma once

#include "sheets/custom_paper_dialog.h"
#include "sheets/paper_set_dialog.h"
#include "sheets/parts_list.h"

class CPaperBuilder {
public:
    // The dialog must outlive the builder, which is good for one build.
    explicit CPaperBuilder(const CPaperSetDlg& dialog);
    explicit CPaperBuilder(const CCustomPaperDlg& dialog);

    // What a build answers when it has changed nothing, not even the drawing scale.
    static constexpr int kRefused = -1;

    // 1 when the sheet was built, kRefused, or else 0. A build that is not refused stores the dialog's scale
    // in the drawing and its dimension styles.
    int BuildPaper();
    // The same, or RTERROR when the frame block cannot be made from the template.
    int BuildCustomPaper();

private:
    // Where the blocks are inserted.
    struct Corners {
        sds_point lowerLeft;
        sds_point upperLeft;
        sds_point upperRight;
        sds_point titleBlock;
        sds_point partsList;
    };

    explicit CPaperBuilder(const CSheetDlg& dialog);

    // Every sheet: paper_builder.cpp
    int Build(int (CPaperBuilder::*layOut)());
    int LayOutStandardSheet();
    void GetStandardNames();
    int EnsureLinetypes();
    int EnsureLayers();
    int TakeDownOldSheet(const SelectionSet& oldSheet);
    int ScaleAndGroup();

    // The standard sheet's lines and labels: border.cpp
    int DrawBorder();
    int DrawTrimmingLine(SelectionSet& set) const;
    int DrawFrame(SelectionSet& set) const;
    int DrawZones(SelectionSet& set) const;
    int DrawCentringMarks(SelectionSet& set) const;

    // The frame from a template: custom_frame.cpp
    // Whether the chosen template can be read and holds each of its markers once, and its frame block can be
    // made; says so when not.
    bool CheckFrameTemplate() const;
    int LayOutCustomSheet();
    int InsertCustomFrame(sds_name& frame, Corners& corners);
    void PlaceCustomFrame(const sds_name& frame, Corners& corners);

    // The title block and the columns: columns.cpp
    bool CheckTemplates(const SelectionSet* oldSheet) const;
    int InsertColumns(const Corners& corners);
    // Whether the parts-list template differs from the one that the sheet was built with.
    bool PartsListTemplateChanged() const;
    int InsertTitleBlock(const Corners& corners);
    int InsertTemplate(const CString& block, const CString& path, const sds_point& point,
                       sds_name& reference);
    SettingsMap ValuesFor(const CString& block, const CString& defaultsRecord) const;
    static void MergeDefaults(SettingsMap& carried, const SettingsMap& defaults);
    void FillAutoFields(SettingsMap& values) const;
    void FillCustomAutoFields(SettingsMap& values) const;

    const CSheetDlg& m_dialog;
    const CPaperSetDlg* m_setupDialog = nullptr;
    const CCustomPaperDlg* m_customDialog = nullptr;
    double m_drawScale;      // real size over size on paper
    sds_point m_scaleBase{}; // about which the sheet is scaled

    // A standard sheet's margins and frame.
    double m_marginA = 0;
    double m_marginC = 0;
    double m_frameWidth = 0;
    double m_frameHeight = 0;

    CString m_frameLayer = "图框层";
    CString m_thinLayer = "2细线层";
    CString m_textLayer = "6文字层";
    CString m_thickLayer = "1轮廓实线层";
    CString m_textStyle = "VL_TEXTSTYLE";

    sds_name m_group; // no name until the drawing has a sheet
    SelectionSet m_sheet;
    std::map<CString, SettingsMap> m_carried; // what the old sheet's blocks held, by block name
    sds_name m_codeColumn;
    bool m_partsListChanged = false;
    PartsListLink m_partsListLink; // of the old sheet's body anchor
};
