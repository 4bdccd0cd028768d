/*
 * Lets the user choose a symbol's style, letter and extra text. The page works directly on the
 * caller's DatumSymbolParams: a click on a style is stored at once, while the two texts travel
 * through DoDataExchange. OnStyleClicked keeps the pictures, the checked button and the label in
 * step with the style, and also sets them up when the page opens.
 */
#include "annotation/datum/style_page.h"

#include "annotation/datum/pictures.h"
#include "annotation/datum/strings.h"
#include "platform/ui/boxes.h"

namespace {

// The style buttons take the ids 27000 to 27003, the first id plus the number of the DatumStyle,
// so the gap up to kExtraText must not shrink below that.
enum ControlId { kFirstStyle = 27000, kExtraText = 27008, kLetter = 27009, kExtraLabel = 27010 };

// The two strings share no letter and together make up the alphabet.
constexpr std::string_view kDatumLetters = "ABCDGHKNQSTUVWXYZ";
constexpr std::string_view kForbiddenLetters = "EIJMOPLRF";

DialogTemplate Layout()
{
    using enum ControlKind;
    return {"",
            236,
            112,
            {
                {IDC_STATIC, GroupBox, "标注形式", {6, 4, 224, 64}},
                {kFirstStyle, PictureRadio, "", {14, 17, 46, 44}, ControlStyle::StartsGroup},
                {kFirstStyle + 1, PictureRadio, "", {68, 17, 46, 44}},
                {kFirstStyle + 2, PictureRadio, "", {122, 17, 46, 44}},
                {kFirstStyle + 3, PictureRadio, "", {176, 17, 46, 44}},
                {kExtraLabel, Label, "附加说明文字:", {14, 77, 60, 10}},
                {kExtraText, Edit, "", {76, 75, 92, 13}},
                {IDC_STATIC, Label, "标注基准文字:", {14, 95, 60, 10}},
                {kLetter, ComboBox, "", {76, 93, 92, 13}},
            }};
}

} // namespace

// Steps the last character and leaves the rest alone, without a carry: D becomes G, Z becomes A
// and AZ becomes AA. An empty text counts as A and so gives B. A single character outside the
// list, such as E, gives A, while A1 stays as it is.
CString NextDatumLetter(const CString& last)
{
    CString letter = last.empty() ? "A" : last;
    const std::size_t position = kDatumLetters.find(letter.back());
    if (position != CString::npos)
        letter.back() = kDatumLetters[(position + 1) % kDatumLetters.size()];
    else if (CharacterCount(letter) == 1)
        letter = kDatumLetters.front();
    return letter;
}

CDatumStylePage::CDatumStylePage(DatumSymbolParams& params) : CDialog(Layout()), m_params(params)
{
    SetWhiteBackground();
    // The handler copies style, since the loop variable is gone by the time of a click.
    for (int style = 0; style < kDatumStyleCount; ++style)
        On(kFirstStyle + style, Notification::Clicked,
           [this, style] { OnStyleClicked(static_cast<DatumStyle>(style)); });
}

void CDatumStylePage::OnInitDialog()
{
    for (const char letter : kDatumLetters)
        Item(kLetter).AddString(CString(1, letter));
    CDialog::OnInitDialog();
    // Acts as if the stored style had been clicked, which sets the pictures, the check mark and
    // the label.
    OnStyleClicked(m_params.style);
    Item(kLetter).SetFocus();
}

void CDatumStylePage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Text(exchange, kLetter, m_params.letter);
    DDV_MaxChars(exchange, m_params.letter, 2);
    DDX_Text(exchange, kExtraText, m_params.extraText);
    DDV_MaxChars(exchange, m_params.extraText, 6);
    // Only a warning: the letter is kept. Pairs such as AE pass without one, and the size test
    // also keeps out an empty text.
    if (exchange.IsSaving() && m_params.letter.size() == 1 && Contains(kForbiddenLetters, m_params.letter))
        MessageBox(LoadResString(kLetterWarning));
}

void CDatumStylePage::OnStyleClicked(DatumStyle style)
{
    m_params.style = style;
    SetStyleButtonImages(style);
    Item(kExtraLabel)
        .SetText(LoadResString(style == DatumStyle::Target ? kTargetSizeLabel : kExtraTextLabel));
}

void CDatumStylePage::SetStyleButtonImages(DatumStyle selected)
{
    for (int number = 0; number < kDatumStyleCount; ++number) {
        const auto style = static_cast<DatumStyle>(number);
        // The ground colour is fixed inside each painter, so a new selection needs new painters
        // for all the buttons.
        Item(kFirstStyle + number).SetPainter(StylePicture(style, style == selected));
    }
    Item(kFirstStyle + static_cast<int>(selected)).SetCheck(true);
}
