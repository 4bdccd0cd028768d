/*
 * Asks for the drawing scale as two texts and closes on OK once they give a usable one. UpdateData
 * copies the combo boxes into the two strings, and Scale works from those strings, so it reflects
 * the last exchange and not what is being typed.
 */
#include "sheets/draw_scale_dialog.h"

#include "platform/ui/boxes.h"
#include "sheets/texts.h"

namespace {

constexpr int kMaxCharacters = 10;

enum ControlId { kDrawD = 1032, kRealD = 1033 };

DialogTemplate Layout()
{
    using enum ControlKind;
    return {"绘图比例",
            187,
            100,
            {
                {IDC_STATIC, Label, "绘图比例", {16, 30}},
                {kDrawD, ComboBox, "", {56, 28, 50}},
                {IDC_STATIC, Label, ":", {112, 30}},
                {kRealD, ComboBox, "", {120, 28, 50}},
                {IDOK, Button, "确定", {30, 68, 50, 14}},
                {IDCANCEL, Button, "取消", {107, 68, 50, 14}},
            }};
}

} // namespace

CDrawScaleDlg::CDrawScaleDlg(QWidget* parent)
    : CDialog(Layout(), parent), m_drawD(Item(kDrawD)), m_realD(Item(kRealD))
{
    // Typing and picking from the list arrive as separate notifications, and a change of either
    // kind on one side resets the other.
    for (const Notification change : {Notification::Edited, Notification::Selected}) {
        On(kDrawD, change, [this] { m_realD.ResetToOne(); });
        On(kRealD, change, [this] { m_drawD.ResetToOne(); });
    }
}

std::optional<double> CDrawScaleDlg::Scale() const
{
    return ScaleOfTexts(m_strDrawD, m_strRealD);
}

void CDrawScaleDlg::OnInitDialog()
{
    FillScaleLists(m_drawD, m_realD);
    CDialog::OnInitDialog();
}

void CDrawScaleDlg::OnOK()
{
    if (!UpdateData())
        return;
    if (Scale()) {
        CDialog::OnOK();
    } else {
        MessageBox(LoadResString(kTextBadInput));
        // The focus goes to the side more likely at fault: with "1" and "abc" that is REALD, and
        // with any other first text DRAWD.
        Item(m_strDrawD == "1" ? kRealD : kDrawD).SetFocus();
    }
}

void CDrawScaleDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Text(exchange, kDrawD, m_strDrawD);
    DDV_MaxChars(exchange, m_strDrawD, kMaxCharacters);
    DDX_Text(exchange, kRealD, m_strRealD);
    DDV_MaxChars(exchange, m_strRealD, kMaxCharacters);
}
