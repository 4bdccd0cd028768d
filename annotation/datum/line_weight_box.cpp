/*
 * Converts between list entries, lineweights and drawn widths, and paints each entry as a sample
 * line with its text. The combo box holds the chosen lineweight itself, not the entry, and the
 * list is only a view of it: FillList selects from it and OnSelChange writes it back. Samples are
 * made afresh for each text or drawing, so they follow the current system variables.
 */
#include "annotation/datum/line_weight_box.h"

#include "annotation/datum/settings.h"
#include "base/corvane.h"
#include "hostlib/sysvars.h"
#include "platform/ui/qt_text.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// Lies below every entry of the list, so SetLineWeight replaces it with the default.
constexpr int kLineWeightVaries = -4;
constexpr int kCodeCount = 3;
// In hundredths of a millimetre. The order must stay ascending, since SetLineWeight takes the last
// entry as the upper limit.
constexpr int kStandardWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                    53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
constexpr int kEntryCount = kCodeCount + std::ssize(kStandardWeights);
constexpr double kMillimetresPerInch = 25.4;

int WeightOfEntry(int entry)
{
    // Entry 0 gives -3, entry 3 the weight 0 and entry 26 the weight 211. The missing entry -1
    // becomes index -4 and so gives the default.
    return LineWeightByIndex(entry - kCodeCount);
}

// The width that a lineweight or a code stands for, in hundredths of a millimetre.
int ShownWidth(int lineWeight)
{
    // The layer is resolved first because its own lineweight may be the default, which the last
    // line then turns into LWDEFAULT. Other negative codes are shown with width 0.
    if (lineWeight == kLineWeightByLayer) {
        lineWeight = kLineWeightDefault;
        CMechLayerMgr::GetLayerLineWeight(GetSysVarString("CLAYER"), lineWeight);
    }
    return lineWeight == kLineWeightDefault ? GetSysVarShort("LWDEFAULT") : std::max(lineWeight, 0);
}

} // namespace

int LineWeightByIndex(int index)
{
    if (index < -kCodeCount || index >= std::ssize(kStandardWeights))
        return kLineWeightDefault;
    return index < 0 ? index : kStandardWeights[index];
}

int IndexOfLineWeight(int lineWeight)
{
    // Only an exact match counts: 25 is found, 26 has no entry.
    for (int entry = 0; entry < kEntryCount; ++entry) {
        if (WeightOfEntry(entry) == lineWeight)
            return entry;
    }
    return CControl::kNoEntry;
}

CLineWeightSample::CLineWeightSample(int lineWeight)
    : m_lineWeight(lineWeight), m_millimetres(ShownWidth(lineWeight) * 0.01)
{
}

CString CLineWeightSample::Text() const
{
    // Codes keep their names here, although the line beside them has the resolved width.
    switch (m_lineWeight) {
    case kLineWeightVaries:
        return "Varies";
    case kLineWeightDefault:
        return "Default";
    case kLineWeightByBlock:
        return "BYBLOCK";
    case kLineWeightByLayer:
        return "BYLAYER";
    default:
        // A weight of 25 reads 0.25 mm, or 0.010 in inches.
        return GetSysVarShort("LWUNITS") != 0 ? Format("%0.2f mm", m_millimetres)
                                              : Format("%0.3f\"", m_millimetres / kMillimetresPerInch);
    }
}

// The heaviest line comes out 14 pixels wide on any screen.
int CLineWeightSample::PixelWidth(int dotsPerInch) const
{
    constexpr int kBaseLength = 20;
    constexpr int kScale = 14;
    const int unit = static_cast<int>(dotsPerInch * 10.55 / kMillimetresPerInch);
    const double inches = m_millimetres / kMillimetresPerInch;
    // At 96 dots per inch the unit is 39, so 211 gives 14.3, cut to 14, and 25 gives 1.7, cut to
    // 1. Thinner weights are raised to 1 to stay visible.
    return std::max(1, static_cast<int>(kBaseLength * dotsPerInch * inches * 0.25 * kScale / unit));
}

void CLineWeightSample::Draw(QPainter& painter, const QRect& area, bool isSelected) const
{
    constexpr int kLeft = 6;
    constexpr int kLength = 16;
    const QColor ink = isSelected ? Qt::white : Qt::black;
    const int width = PixelWidth(painter.device()->logicalDpiX());
    // Half is rounded up, so above one pixel an odd width is painted one pixel thicker: 3 becomes
    // 4, while 14 stays 14.
    const int half = (width + 1) / 2;

    painter.fillRect(area.left() + kLeft, area.top() + area.height() / 2 - half, kLength,
                     width == 1 ? 1 : 2 * half, ink);
    painter.setPen(ink);
    painter.drawText(area.adjusted(kLeft + kLength + 4, 0, 0, 0), Qt::AlignVCenter, ToQString(Text()));
}

CLineWeightComboBox::CLineWeightComboBox(CControl list) : m_list(list)
{
    // Both handlers keep this object's address, so it must stay where it was built; that is why
    // copying is deleted.
    m_list.On(Notification::Selected, [this] { OnSelChange(); });
    m_list.SetItemPainter(std::bind_front(&CLineWeightComboBox::DrawItem, this));
}

// The host would refuse the pieces of a symbol whose lineweight lies outside the list's range.
void CLineWeightComboBox::SetLineWeight(int lineWeight)
{
    // The limits are -3 and 211. A weight between them that is not in the table, such as 26, is
    // kept, though FillList then finds no entry for it.
    const bool isInRange = lineWeight >= WeightOfEntry(0) && lineWeight <= WeightOfEntry(kEntryCount - 1);
    m_lineWeight = isInRange ? lineWeight : kLineWeightDefault;
}

void CLineWeightComboBox::FillList()
{
    m_list.ResetContent();
    for (int entry = 0; entry < kEntryCount; ++entry)
        m_list.AddString(CLineWeightSample(WeightOfEntry(entry)).Text());
    m_list.SetCurSel(IndexOfLineWeight(m_lineWeight));
}

void CLineWeightComboBox::OnSelChange()
{
    m_lineWeight = WeightOfEntry(m_list.CurSel());
}

void CLineWeightComboBox::DrawItem(QPainter& painter, const QRect& area, const ItemState& item) const
{
    const QPalette& palette = m_list.Widget().palette();
    painter.fillRect(area, item.selected ? palette.highlight() : palette.base());
    // Without an entry only the background is painted; otherwise the default's sample would
    // appear.
    if (item.index != CControl::kNoEntry)
        CLineWeightSample(WeightOfEntry(item.index)).Draw(painter, area, item.selected);
}
