#include "annotation/datum/dialog.h"

#include "annotation/datum/pictures.h"
#include "annotation/datum/strings.h"
#include "host/include/sds.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

enum ControlId { kTabs = 27005, kPageArea = 27006 };

// The texts of the last symbol, for as long as the module is loaded.
struct {
    CString letter = "Z";
    CString extraText;
} lastSymbol;

DatumSymbolParams ProposedParams()
{
    DatumSymbolParams params;
    params.letter = NextDatumLetter(lastSymbol.letter);
    params.extraText = lastSymbol.extraText;
    ReadSettingsFile(params.looks);
    return params;
}

// The finite number that the text is, written out in full; nothing for any other text.
std::optional<double> NumberOf(const CString& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc{} && last == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

DialogTemplate Layout()
{
    using enum ControlKind;
    return {"基准和被测要素符号标注",
            252,
            162,
            {
                {kTabs, Tabs, "", {6, 5, 240, 132}},
                {kPageArea, Frame, "", {8, 22, 236, 112}},
                {IDOK, Button, "确定", {140, 142, 50, 14}},
                {IDCANCEL, Button, "取消", {196, 142, 50, 14}},
            }};
}

} // namespace

CDatumSymbolDlg::CDatumSymbolDlg(QWidget* parent) : CDatumSymbolDlg(parent, ProposedParams()) {}

CDatumSymbolDlg::CDatumSymbolDlg(QWidget* parent, DatumSymbolParams params)
    : CDialog(Layout(), parent), m_params(std::move(params))
{
    On(kTabs, Notification::Selected, [this] { OnSelChangeTab(); });
}

void CDatumSymbolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(StylePicture(DatumStyle::OnDatumLine, false));
    Item(kTabs).AddStrings({LoadResString(kStyleTab), LoadResString(kColorTab)});
    m_stylePage.Create(Item(kPageArea));
    m_colorPage.Create(Item(kPageArea));
    OnSelChangeTab();
}

void CDatumSymbolDlg::OnSelChangeTab()
{
    const bool showsStyle = Item(kTabs).CurSel() == 0;
    m_stylePage.ShowWindow(showsStyle);
    m_colorPage.ShowWindow(!showsStyle);
}

void CDatumSymbolDlg::OnOK()
{
    if (!m_stylePage.UpdateData() || !m_colorPage.UpdateData())
        return;
    // What is drawn, recorded and saved must agree, so the height is a positive number or, left empty or 0,
    // the standard one.
    CString& height = m_params.looks.heightText;
    height = Trim(height);
    const std::optional<double> number = NumberOf(height);
    if (height.empty() || (number && std::abs(*number) < 0.00001))
        height = kDefaultHeightText;
    else if (!number || *number < 0) {
        sds_prompt(LoadResString(kBadHeight));
        return;
    }
    lastSymbol = {m_params.letter, m_params.extraText};
    // Settings that cannot be saved are still used for this symbol.
    if (m_colorPage.WantsSaving() && !WriteSettingsFile(m_params.looks))
        sds_prompt(LoadResString(kSettingsNotSaved));
    EndDialog(IDOK);
}
