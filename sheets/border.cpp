// The border of a standard sheet: trimming line, frame, zones and centring marks.

#include "modulekit/entities.h"
#include "sheets/entity_define.h"
#include "sheets/failures.h"
#include "sheets/paper_builder.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/texts.h"
#include "sheets/title_values.h"

namespace {

constexpr int kDefaultTrimmingLineColor = 1;
constexpr int kMiddleJustification = 4;
// How far a centring mark runs past the frame line into the drawing area.
constexpr double kMarkOverhang = 5;

// One side of the sheet, between the trimming line and the frame.
struct ZoneStrip {
    // True when the zones follow one another along x. At swaps the coordinates for the upright
    // strips, so the same drawing code serves all four sides.
    bool horizontal;
    double from; // a tick runs across the strip, from here
    double to;   // to here
    // Where the first zone begins along the strip. It lies on the trimming line, because the zones
    // divide the whole sheet and not just the frame.
    double start;
    int length;
    int count;

    sds_point At(double along, double across) const
    {
        return horizontal ? sds_point{along, across} : sds_point{across, along};
    }
};

// A to Z, then AA, AB, ...
CString ZoneLetters(int index)
{
    constexpr int letters = 26;
    // The - 1 is needed because no letter stands for zero: index 25 gives Z, 26 gives 26 / 26 - 1
    // = 0 and so AA, and 52 gives BA.
    return (index < letters ? "" : ZoneLetters(index / letters - 1)) +
           static_cast<char>('A' + index % letters);
}

int AddLine(const sds_point& start, const sds_point& end, const CString& layer, SelectionSet& set)
{
    sds_name line;
    return CreateSheetLine(start, end, line, layer) && AddToSet(line, set);
}

int AddRectangle(const sds_point& low, const sds_point& high, const CString& layer, SelectionSet& set)
{
    // ReportFailure answers 0, so the result stays a plain success flag.
    return MakeRectangleLines(low, {high.x, low.y}, {low.x, high.y}, high, set, layer) ||
           ReportFailure("create fmx rectangle fail");
}

} // namespace

int CPaperBuilder::DrawBorder()
{
    // Each element gets a set of its own, since DrawTrimmingLine recolours everything in the set
    // that it is handed.
    const auto draw = [this](int (CPaperBuilder::*element)(SelectionSet&) const, SheetText failure) {
        SelectionSet set;
        const int drawn = (this->*element)(set);
        // What a failing element has drawn goes with the sheet as well, which a failed build erases whole.
        AddSetToSet(set, m_sheet);
        return drawn ? 1 : ReportFailure(LoadResString(failure));
    };
    // The first failure ends the chain. The centring marks look for the title block in m_sheet, so
    // it has to be inserted before this method runs.
    return draw(&CPaperBuilder::DrawTrimmingLine, kTextNoTrimmingLine) &&
           draw(&CPaperBuilder::DrawFrame, kTextNoFrame) &&
           (!m_setupDialog->m_bZones || draw(&CPaperBuilder::DrawZones, kTextNoZones)) &&
           (!m_setupDialog->m_bCentringMarks ||
            draw(&CPaperBuilder::DrawCentringMarks, kTextNoCentringMarks));
}

int CPaperBuilder::DrawTrimmingLine(SelectionSet& set) const
{
    // The origin is the lower left corner of the frame. The left margin is m_marginA wide and the
    // other three are m_marginC.
    if (!AddRectangle({-m_marginA, -m_marginC}, {m_frameWidth + m_marginC, m_frameHeight + m_marginC},
                      m_thinLayer, set))
        return 0;
    CString color;
    // The status has to be looked at, because without an entry color still comes back holding the
    // current entity colour.
    const bool isDefined = GetEntityDefineColor(kTrimmingLineKey, color) == RTNORM;
    return SetEntitiesColor(set, isDefined ? ColorIndexOf(color) : kDefaultTrimmingLineColor);
}

int CPaperBuilder::DrawFrame(SelectionSet& set) const
{
    return AddRectangle({}, {m_frameWidth, m_frameHeight}, m_frameLayer, set);
}

int CPaperBuilder::DrawZones(SelectionSet& set) const
{
    const auto draw = [&](const ZoneStrip& strip) {
        // No zones is a valid choice that draws nothing, and leaving here also avoids a division
        // by zero.
        if (strip.count < 1)
            return true;
        // A length of 420 in 8 zones gives a step of 52.5. With a start of -25 the first tick
        // falls at 27.5 and the first label at 1.25.
        const double step = static_cast<float>(strip.length) / static_cast<float>(strip.count);
        for (int zone = 1; zone <= strip.count; ++zone) {
            const double end = strip.start + zone * step;
            // The last zone ends at the edge of the sheet and gets no tick, so 8 zones need 7.
            if (zone < strip.count &&
                !AddLine(strip.At(end, strip.from), strip.At(end, strip.to), m_thinLayer, set))
                return false;

            // Numbers count from the left. Letters count down from the top while the loop climbs
            // from the bottom: of 6 zones the lowest is F and the highest A.
            const CString name = strip.horizontal ? std::to_string(zone) : ZoneLetters(strip.count - zone);
            const sds_point middle = strip.At(end - step / 2, (strip.from + strip.to) / 2);
            sds_name label;
            if (!CreateSheetText(name, middle, kMiddleJustification, label, m_textLayer, m_marginC / 2,
                                 m_textStyle) ||
                !AddToSet(label, set))
                return false;
        }
        return true;
    };

    const CPaperSetDlg& sheet = *m_setupDialog;
    const auto numbers = [&](double from, double to) {
        // The strips along m_nLength are divided by m_nWidthZones, and those along m_nWidth by
        // m_nLengthZones.
        return draw({true, from, to, -m_marginA, sheet.m_nLength, sheet.m_nWidthZones});
    };
    const auto letters = [&](double from, double to) {
        return draw({false, from, to, -m_marginC, sheet.m_nWidth, sheet.m_nLengthZones});
    };
    // The additional column takes the left margin.
    return numbers(-m_marginC, 0) && numbers(m_frameHeight + m_marginC, m_frameHeight) &&
           (sheet.m_bAddColumn || letters(-m_marginA, 0)) && letters(m_frameWidth, m_frameWidth + m_marginC);
}

int CPaperBuilder::DrawCentringMarks(SelectionSet& set) const
{
    // The middle of the sheet, not of the frame, in frame coordinates: a length of 420 and a left
    // margin of 25 give 185. Dividing by 2.0 keeps the half of an odd size.
    const double x = m_setupDialog->m_nLength / 2.0 - m_marginA;
    const double y = m_setupDialog->m_nWidth / 2.0 - m_marginC;
    // The bottom mark stops at the frame where the title block stands.
    const std::optional<Extents> titleBlock = ExtentsOf(FindInsert(m_sheet, kTitleBlock));
    // A title block that merely touches the middle with its edge does not shorten the mark.
    const bool meetsTitleBlock = titleBlock && titleBlock->lowerLeft.x < x && x < titleBlock->upperRight.x;

    const auto mark = [&](const sds_point& from, const sds_point& to) {
        return AddLine(from, to, m_thickLayer, set);
    };
    return mark({x, -m_marginC}, {x, meetsTitleBlock ? 0 : kMarkOverhang}) &&
           mark({x, m_frameHeight + m_marginC}, {x, m_frameHeight - kMarkOverhang}) &&
           mark({-m_marginA, y}, {kMarkOverhang, y}) &&
           mark({m_frameWidth + m_marginC, y}, {m_frameWidth - kMarkOverhang, y});
}
