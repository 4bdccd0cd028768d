/*
 * Lets the draftsman choose a frame template, the title block and columns that go with it, and the
 * drawing scale. The constructor hands CSheetDlg the layout and the ids of the controls that the
 * base class works with, while the frame list is handled here. Opening the dialog loads the stored
 * settings and fills the lists; UpdateData then carries the controls' contents into the members.
 * Each check box enables the lists that depend on it. SaveCustomSettings relies on the settings
 * loaded at opening, so it belongs after the dialog has been shown.
 */
#include "sheets/custom_paper_dialog.h"

namespace {

// Layout, the table given to CSheetDlg and the click handlers all refer to the controls by these
// ids, so each has to stay unique within the dialog.
enum ControlId {
    kAddColumnList = 1034,
    kPartsList = 1035,
    kCodeColumnList = 1036,
    kParamColumnList = 1037,
    kDrawD = 1038,
    kRealD = 1039,
    kTitleBlockCheck = 1040,
    kAddColumnCheck = 1041,
    kCodeColumnCheck = 1042,
    kParamColumnCheck = 1043,
    kFrameList = 1044,
    kTitleBlockList = 1045,
};

DialogTemplate Layout()
{
    using enum ControlKind;
    using enum ControlStyle;
    return {"定制图幅",
            293,
            175,
            {
                {IDC_STATIC, GroupBox, "图幅", {5, 5, 281, 137}},
                {IDC_STATIC, Label, "图框", {19, 22}},
                {kFrameList, DropList, "", {54, 20, 87}, Sorted},
                {kTitleBlockCheck, CheckBox, "标题栏", {154, 21}},
                {kTitleBlockList, DropList, "", {196, 20, 87}, Sorted},
                {kAddColumnCheck, CheckBox, "附加栏", {8, 51}},
                {kAddColumnList, DropList, "", {54, 50, 87}, Sorted},
                {IDC_STATIC, Label, "明细栏", {165, 52}},
                {kPartsList, DropList, "", {196, 50, 87}, Sorted},
                {kCodeColumnCheck, CheckBox, "代号栏", {8, 83}},
                {kCodeColumnList, DropList, "", {54, 81, 87}, Sorted},
                {kParamColumnCheck, CheckBox, "参数栏", {154, 83}},
                {kParamColumnList, DropList, "", {196, 81, 87}, Sorted},
                {IDC_STATIC, Label, "绘图比例", {12, 119}},
                {kDrawD, ComboBox, "", {54, 117, 40}},
                {IDC_STATIC, Label, ":", {96, 119, 4}},
                {kRealD, ComboBox, "", {101, 117, 40}},
                {IDOK, Button, "确定", {76, 152, 50, 14}},
                {IDCANCEL, Button, "取消", {173, 152, 50, 14}},
            }};
}

} // namespace

// The parts list has no check box of its own; it follows the one of the title block.
CCustomPaperDlg::CCustomPaperDlg(QWidget* parent)
    : CSheetDlg(Layout(),
                {.drawD = kDrawD,
                 .realD = kRealD,
                 .titleBlock = {kTitleBlockCheck, kTitleBlockList},
                 .partsList = kPartsList,
                 .addColumn = {kAddColumnCheck, kAddColumnList},
                 .codeColumn = {kCodeColumnCheck, kCodeColumnList},
                 .paramColumn = {kParamColumnCheck, kParamColumnList}},
                parent)
{
    On(kTitleBlockCheck, Notification::Clicked, [this] { OnTitleBlockClicked(); });
    On(kAddColumnCheck, Notification::Clicked, [this] { OnAddColumnClicked(); });
    On(kCodeColumnCheck, Notification::Clicked, [this] { OnCodeColumnClicked(); });
    On(kParamColumnCheck, Notification::Clicked, [this] { OnParamColumnClicked(); });
}

void CCustomPaperDlg::SaveCustomSettings()
{
    // The map is written back whole with just this entry changed. Before OnInitDialog has filled
    // it, TK would be the sole entry saved.
    m_settings["TK"] = m_strFrame;
    SaveSettings(m_settings);
}

void CCustomPaperDlg::OnInitDialog()
{
    m_settings = LoadSettings("BTL");
    m_strFrame = GetMapValue(m_settings, "TK");

    // The list has to be filled before the stored frame can be selected in it.
    FillTemplateList(kFrameList, kFrameFolder);
    SelectEntry(kFrameList, m_strFrame);
    FillSharedLists();
    EnableTemplateLists();
    CDialog::OnInitDialog();
}

void CCustomPaperDlg::OnOK()
{
    // UpdateData comes first so that CheckScale judges what is now in the controls. If either
    // fails, the dialog stays open.
    if (UpdateData() && CheckScale())
        CDialog::OnOK();
}

void CCustomPaperDlg::DoDataExchange(CDataExchange& exchange)
{
    CSheetDlg::DoDataExchange(exchange);
    DDX_Text(exchange, kFrameList, m_strFrame);
}

void CCustomPaperDlg::OnTitleBlockClicked()
{
    // Brings m_bTitleBlock up to date with the click; without it the lists would follow the old
    // state.
    UpdateData();
    Item(kTitleBlockList).Enable(m_bTitleBlock);
    // The parts list is inserted along with the title block and not without it, so its list is of
    // no use while the box is clear.
    Item(kPartsList).Enable(m_bTitleBlock);
}

void CCustomPaperDlg::OnAddColumnClicked()
{
    UpdateData();
    Item(kAddColumnList).Enable(m_bAddColumn);
}

void CCustomPaperDlg::OnCodeColumnClicked()
{
    UpdateData();
    Item(kCodeColumnList).Enable(m_bCodeColumn);
}

void CCustomPaperDlg::OnParamColumnClicked()
{
    UpdateData();
    Item(kParamColumnList).Enable(m_bParamColumn);
}
