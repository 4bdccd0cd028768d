/*
 * Runs a colour drop list in which the text of an entry is the only record of its colour: it is
 * turned back into a number whenever the entry is chosen or painted. Choosing the last entry asks
 * the host for a colour instead. SetColor only stores a value, so UpdateSelection has to follow
 * before the list shows it.
 */
#include "annotation/datum/color_box.h"

#include "annotation/datum/settings.h"
#include "base/corvane.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"
#include "platform/ui/qt_text.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr int kWhite = 7;
constexpr unsigned kDialogSwatch = 0x008080;
// UpdateSelection puts this before the number and ColorOfEntry cuts it off again, so colour 30 is
// listed as "Color 30".
constexpr std::string_view kNumberedPrefix = "Color ";

// The list shows entry, ColorNameToIndex accepts the other three texts, and ColorIndexToName gives
// name.
struct NamedColor {
    int color;
    const char* entry;
    const char* name;
    const char* shortName;
    const char* letter;
};

// In the order of the list.
constexpr NamedColor kNamedColors[] = {
    {kColorByLayer, "BYLAYER", "BYLAYER", "byl", "byl"},
    {kColorByBlock, "BYBLOCK", "BYBLOCK", "byb", "byb"},
    {1, "Red", "red", "red", "r"},
    {2, "Yellow", "yellow", "yel", "y"},
    {3, "Green", "green", "gre", "g"},
    {4, "Cyan", "cyan", "cya", "c"},
    {5, "Blue", "blue", "blu", "b"},
    {6, "Magenta", "magenta", "mag", "m"},
    {kWhite, "White", "white", "whi", "w"},
};

int ValidOrWhite(int color)
{
    return color >= kColorByBlock && color <= kColorByLayer ? color : kWhite;
}

int AskHostForColor(int current)
{
    const ResbufList call(sds_buildlist(RTSTR, "acad_colordlg", RTSHORT, current));
    resbuf* answer = nullptr;
    const int status = sds_invoke(call.get(), &answer);
    const ResbufList result(answer);
    // A failed call, or an answer without a number, keeps the current colour.
    return status == RTNORM ? ShortOf(result.get(), RTSHORT, current) : current;
}

} // namespace

int ColorNameToIndex(std::string_view text)
{
    for (const NamedColor& named : kNamedColors) {
        if (EqualsNoCase(text, named.name) || EqualsNoCase(text, named.shortName) ||
            EqualsNoCase(text, named.letter))
            return named.color;
    }
    return text.empty() ? kWhite : ValidOrWhite(LeadingInt(text));
}

CString ColorIndexToName(int color)
{
    for (const NamedColor& named : kNamedColors) {
        // A number that is no colour, such as -5, matches the row of white here, so only a valid
        // colour without a name reaches the line that gives its number.
        if (named.color == ValidOrWhite(color))
            return named.name;
    }
    return std::to_string(color);
}

CColorComboBox::CColorComboBox(CControl list) : m_list(list)
{
    for (const NamedColor& named : kNamedColors)
        m_list.AddString(named.entry);
    // This entry must stay last, for IsDialogEntry knows it by its position alone.
    m_list.AddString("Select Color...");
    m_list.SetCurSel(0);
    // Both callbacks hold this object's address, so it must not be copied and has to stay where it
    // is.
    m_list.On(Notification::Selected, [this] { OnSelChange(); });
    m_list.SetItemPainter(std::bind_front(&CColorComboBox::DrawItem, this));
}

// What is no colour shows as white, and so it is white.
void CColorComboBox::SetColor(int color)
{
    m_color = ValidOrWhite(color);
}

void CColorComboBox::UpdateSelection()
{
    const CString numbered = CString(kNumberedPrefix) + std::to_string(m_color);
    int index = m_list.FindString(ColorIndexToName(m_color));
    if (index == CControl::kNoEntry)
        index = m_list.FindStringExact(numbered);
    if (index == CControl::kNoEntry) {
        // Taking the place of the dialog entry pushes that entry down by one, so it remains the
        // last.
        index = m_list.Count() - 1;
        m_list.InsertString(index, numbered);
    }
    m_list.SetCurSel(index);
}

int CColorComboBox::ColorOfEntry(int index) const
{
    const CString text = m_list.EntryText(index);
    return ColorNameToIndex(text.substr(text.starts_with(kNumberedPrefix) ? kNumberedPrefix.size() : 0));
}

void CColorComboBox::OnSelChange()
{
    const int index = m_list.CurSel();
    // When the dialog gives back the old colour, UpdateSelection still moves the selection from
    // the dialog entry to that colour's own.
    SetColor(IsDialogEntry(index) ? AskHostForColor(m_color) : ColorOfEntry(index));
    UpdateSelection();
}

unsigned CColorComboBox::SwatchOf(int index) const
{
    if (IsDialogEntry(index))
        return kDialogSwatch;
    const int color = ColorOfEntry(index);
    // White stands in for BYBLOCK, and for BYLAYER until the layer's colour is fetched.
    int shown = color == kColorByLayer || color == kColorByBlock ? kWhite : color;
    if (color == kColorByLayer)
        CMechLayerMgr::GetLayerColor(m_layer.empty() ? GetSysVarString("CLAYER") : m_layer, shown);
    // A layer that is off has a negative colour.
    return sds_getrgbvalue(std::abs(shown));
}

void CColorComboBox::DrawItem(QPainter& painter, const QRect& area, const ItemState& item) const
{
    const QPalette& palette = m_list.Widget().palette();
    // The closed field is painted without the highlight; only a selected row of the open list has
    // it.
    const bool isHighlighted = item.selected && !item.inField;
    const QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    // In an area 100 wide the quarter is 25: the swatch begins at 2 and is 20 wide, and the text
    // begins at 27.
    const int quarter = area.width() / 4;

    painter.fillRect(area, isHighlighted ? palette.highlight() : palette.base());
    painter.setPen(Qt::black);
    painter.setBrush(item.enabled ? QColor(SwatchOf(item.index)) : grey);
    painter.drawRect(area.left() + 2, area.top() + 2, quarter - 5, area.height() - 5);

    painter.setPen(item.enabled ? palette.color(isHighlighted ? QPalette::HighlightedText : QPalette::Text)
                                : grey);
    painter.drawText(area.adjusted(quarter + 2, 0, 0, 0), Qt::AlignVCenter,
                     ToQString(m_list.EntryText(item.index)));
}
