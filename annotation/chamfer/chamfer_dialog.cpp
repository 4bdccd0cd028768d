/*
 * Runs a modal dialog on its own copy of the annotation's texts, in which a click on either symbol
 * steps to the next way of writing the size. The mode in that copy decides which field holds the
 * length, so the fields must be read, the mode changed and the fields filled again in this order.
 * After IDOK the caller takes the texts from the copy, and the remark and under-text have joined
 * their lists of recent texts.
 */
#include "annotation/chamfer/chamfer_dialog.h"

#include "annotation/chamfer/dialog_pictures.h"
#include "annotation/chamfer/quindo.h"
#include "modulekit/string_table.h"

#include <cmath>

namespace {

enum ControlId {
    kLengthField = 1000,
    kAngleField = 1001, // holds the length in the C form, so that it stands behind the letter
    kRemarkBox = 1003,
    kUnderTextBox = 1004,
    kFirstSymbol = 1005,
    kSecondSymbol = 1008,
    kLengthLabel = 1009,
    kAngleLabel = 1010,
    kLeaderPicture = 1011,
    kShelfPicture = 1012,
};

// The leader picture ends at x = 6 + 32 = 38, where the shelf picture starts at the same height,
// so that the two look like one line. Move or resize them together.
DialogTemplate Layout()
{
    using enum ControlKind;
    return {"倒角标注",
            238,
            85,
            {
                {kLengthLabel, Label, "长度：", {42, 7, 36, 9}},
                {kLengthField, Edit, "", {42, 19, 36, 14}},
                {kFirstSymbol, PictureButton, "", {80, 17, 18, 18}},
                {kAngleLabel, Label, "角度：", {100, 7, 36, 9}},
                {kAngleField, Edit, "", {100, 19, 36, 14}},
                {kSecondSymbol, PictureButton, "", {138, 17, 18, 18}},
                {IDC_STATIC, Label, "附述：", {160, 7, 36, 9}},
                {kRemarkBox, ComboBox, "", {160, 20, 70, 14}},
                {kLeaderPicture, Picture, "", {6, 38, 32, 32}},
                {kShelfPicture, Picture, "", {38, 38, 192, 1}},
                {kUnderTextBox, ComboBox, "", {42, 43, 188, 14}},
                {IDOK, Button, "确定", {126, 65, 50, 14}},
                {IDCANCEL, Button, "取消", {180, 65, 50, 14}},
            }};
}

struct ModeSymbols {
    void (*first)(QPainter&, int, int);
    void (*second)(QPainter&, int, int);
};

// Indexed by the mode's number, so the rows must keep the order of SymbolMode.
constexpr ModeSymbols kModeSymbols[kSymbolModeCount] = {
    {PaintBlank, PaintBlank},
    {PaintTimesSign, PaintBlank},
    {PaintTimesSign, PaintDegreeSign},
    {PaintLetterC, PaintBlank},
};

} // namespace

CDaoJiaoDlg::CDaoJiaoDlg(ChamferTexts texts, QWidget* parent, bool keepsMode)
    : CDialog(Layout(), parent), m_texts(std::move(texts)), m_keepsMode(keepsMode)
{
    On({kFirstSymbol, kSecondSymbol}, Notification::Clicked, [this] { CycleMode(); });
}

void CDaoJiaoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(PaintLeader);
    Item(kLeaderPicture).SetPainter(PaintLeader);
    Item(kShelfPicture).SetPainter(PaintShelf);
    Item(kRemarkBox).AddStrings(m_remarks.Texts());
    Item(kUnderTextBox).AddStrings(m_underTexts.Texts());
    // An angle of 45.0005 still counts as 45, one of 44.99 does not. The mode has to be settled
    // before the controls are filled from it below.
    if (!m_keepsMode && std::abs(LeadingReal(m_texts.angle) - 45) < 0.001)
        m_texts.mode = SymbolMode::LetterC;
    UpdateModeControls();
    // The length can be typed over at once, in whichever field holds it.
    Item(m_texts.mode == SymbolMode::LetterC ? kAngleField : kLengthField).SetFocus();
}

void CDaoJiaoDlg::OnOK()
{
    // The fields are read first, since both lists and the caller take their texts from m_texts.
    UpdateData();
    m_remarks.Remember(m_texts.remark);
    m_underTexts.Remember(m_texts.underText);
    EndDialog(IDOK);
}

void CDaoJiaoDlg::DoDataExchange(CDataExchange& exchange)
{
    // The C form leaves the angle alone, so it survives the cycling: from 2×30° one click shows C
    // with 2 in the second field, and the next brings back 2 and 30.
    if (m_texts.mode == SymbolMode::LetterC) {
        DDX_Text(exchange, kAngleField, m_texts.length);
    } else {
        DDX_Text(exchange, kLengthField, m_texts.length);
        DDX_Text(exchange, kAngleField, m_texts.angle);
    }
    DDX_Text(exchange, kRemarkBox, m_texts.remark);
    DDX_Text(exchange, kUnderTextBox, m_texts.underText);
}

void CDaoJiaoDlg::CycleMode()
{
    // The fields are read while they still mean what the old mode says.
    UpdateData();
    // After LetterC the remainder leads back to Plain: (3 + 1) % 4 = 0.
    m_texts.mode = static_cast<SymbolMode>((static_cast<int>(m_texts.mode) + 1) % kSymbolModeCount);
    UpdateModeControls();
}

void CDaoJiaoDlg::UpdateModeControls()
{
    const bool showsAngle = m_texts.mode != SymbolMode::LetterC;
    for (const int id : {kLengthLabel, kLengthField}) {
        Item(id).Enable(showsAngle);
        Item(id).Show(showsAngle);
    }
    Item(kLengthLabel).SetText(LoadResString(kLengthCaption));
    Item(kLengthField).SetText(m_texts.length);
    Item(kAngleLabel).SetText(LoadResString(showsAngle ? kAngleCaption : kLengthCaption));
    Item(kAngleField).SetText(showsAngle ? m_texts.angle : m_texts.length);

    const ModeSymbols& symbols = kModeSymbols[static_cast<int>(m_texts.mode)];
    Item(kFirstSymbol).SetPainter(symbols.first);
    Item(kSecondSymbol).SetPainter(symbols.second);
}
