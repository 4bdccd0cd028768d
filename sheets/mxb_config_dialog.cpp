/*
 * Lets the user edit six settings of one ini section and writes them back on OK. The stored texts
 * become members before the base class shows the dialog, and DoDataExchange then carries values
 * between members and controls in both directions. OnOK reads the controls, refuses unusable
 * numbers with the dialog left open, and writes only after both numbers have passed.
 */
#include "sheets/mxb_config_dialog.h"

#include "modulekit/ini_file.h"
#include "platform/ui/boxes.h"
#include "sheets/sheet_settings.h"
#include "sheets/texts.h"

namespace {

constexpr const char* kSection = "MXBCONFIG";
constexpr int kOutputModes = 4;

enum ControlId {
    kFrameGap = 1034,
    kInsertBtl = 1035,
    kInsertDhl = 1036,
    kInsertFjl = 1037,
    kFirstMode = 1038,
    kWidthScale = 1046,
};

DialogTemplate Layout()
{
    using enum ControlKind;
    using enum ControlStyle;
    return {"明细表设置",
            222,
            199,
            {
                {IDC_STATIC, GroupBox, "明细表输出方式设置", {7, 7, 208, 84}},
                {kFirstMode, RadioButton, "明细表在主图框内部不分页，从下向上输出", {16, 22}, StartsGroup},
                {kFirstMode + 1, RadioButton, "明细表从主图框开始分页，从上向下输出", {16, 39}},
                {kFirstMode + 2, RadioButton, "明细表从第二个图框开始分页，从下向上输出", {16, 56}},
                {kFirstMode + 3, RadioButton, "明细表从第二个图框开始分页，从上向下输出", {16, 73}},
                {IDC_STATIC, GroupBox, "明细表分页时设置", {7, 98, 208, 69}},
                {kInsertBtl, CheckBox, "插入标题栏", {16, 114}},
                {kInsertDhl, CheckBox, "插入代号栏", {16, 131}},
                {kInsertFjl, CheckBox, "插入附加栏", {16, 148}},
                {IDC_STATIC, Label, "明细表页间距：", {100, 119}},
                {kFrameGap, Edit, "", {160, 117, 45, 12}},
                {IDC_STATIC, Label, "宽度比例：", {100, 143}},
                {kWidthScale, Edit, "", {160, 141, 45, 12}},
                {IDOK, Button, "确定", {45, 176, 50, 14}},
                {IDCANCEL, Button, "取消", {127, 176, 50, 14}},
            }};
}

// Any number from 1 up counts as on. The text is rewritten as "0" or "1" in either direction, so a
// stored "3" is saved as "1".
void ExchangeFlag(CDataExchange& exchange, int id, CString& flag)
{
    bool on = LeadingInt(flag) >= 1;
    DDX_Check(exchange, id, on);
    flag = std::to_string(on);
}

} // namespace

CMxbConfigDlg::CMxbConfigDlg(QWidget* parent) : CDialog(Layout(), parent) {}

void CMxbConfigDlg::OnInitDialog()
{
    // The members must hold the stored values before the base class fills the controls from them.
    ReadSettings();
    CDialog::OnInitDialog();
}

void CMxbConfigDlg::OnOK()
{
    if (!UpdateData())
        return;
    // A gap of 0 is accepted; only a negative one is refused.
    if (m_dFrameGap < 0) {
        // Refusing skips CDialog::OnOK, so the dialog stays open for the correction. A width ratio
        // of 0.0000004, for example, formats as "0.000000" and is refused too.
        Refuse(kFrameGap);
    } else if (LeadingReal(Format("%f", m_dWidthScale)) <= 0) {
        // The file holds six decimals: a ratio that they write as 0 would be lost.
        Refuse(kWidthScale);
    } else {
        WriteSettings();
        CDialog::OnOK();
    }
}

void CMxbConfigDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Radio(exchange, kFirstMode, m_nOutputMode);
    // The file counts the modes from 1 and the radio group from 0: the third button, index 2, is
    // stored as "3".
    m_strOutputMode = std::to_string(m_nOutputMode + 1);
    ExchangeFlag(exchange, kInsertBtl, m_strInsertBtl);
    ExchangeFlag(exchange, kInsertFjl, m_strInsertFjl);
    ExchangeFlag(exchange, kInsertDhl, m_strInsertDhl);
    DDX_Text(exchange, kFrameGap, m_dFrameGap);
    DDX_Text(exchange, kWidthScale, m_dWidthScale);
}

void CMxbConfigDlg::ReadSettings()
{
    const CMechIniFile ini(kMechConfigFile);
    const auto read = [&](const char* key) { return ini.GetString(kSection, key, kMissingValue); };

    // Modes 1 to 4 become indexes 0 to 3; with any other number the member keeps its default, the
    // first button.
    if (const int mode = LeadingInt(read("MXBInMainFrame")); 1 <= mode && mode <= kOutputModes)
        m_nOutputMode = mode - 1;
    m_strInsertBtl = read("InsertBTL");
    m_strInsertFjl = read("InsertFJL");
    m_strInsertDhl = read("InsertDHL");
    // Because 0 is a valid gap, a missing key has to be told apart from it before the number is
    // taken.
    if (const CString gap = read("FrameGap"); !IsMissingValue(gap) && LeadingReal(gap) >= 0)
        m_dFrameGap = LeadingReal(gap);
    if (const double widthScale = LeadingReal(read("WidthScale")); widthScale > 0)
        m_dWidthScale = widthScale;
}

void CMxbConfigDlg::WriteSettings() const
{
    // The four texts were brought up to date by the UpdateData in OnOK. A failed write is reported
    // here and not passed back, so the caller closes the dialog either way.
    const CMechIniFile ini(kMechConfigFile);
    const bool written = ini.WriteStrings(kSection, {{"MXBInMainFrame", m_strOutputMode},
                                                     {"InsertBTL", m_strInsertBtl},
                                                     {"InsertFJL", m_strInsertFjl},
                                                     {"InsertDHL", m_strInsertDhl},
                                                     {"FrameGap", Format("%f", m_dFrameGap)},
                                                     {"WidthScale", Format("%f", m_dWidthScale)}});
    if (!written)
        ReportUnsavedSettings(ini.Path());
}

void CMxbConfigDlg::Refuse(int id) const
{
    Item(id).SetFocus();
    MessageBox(LoadResString(kTextBadInput));
}
