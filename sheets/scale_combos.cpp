/*
 * Offers the preferred scale numbers and turns the texts of the two boxes into one factor, so
 * DRAWD 2 and REALD 5 give 2.5.
 */
#include "sheets/scale_combos.h"

#include "modulekit/config_records.h"
#include "platform/ui/data_exchange.h"

namespace {

constexpr double kMaxDrawScale = 1e6;

} // namespace

void FillScaleLists(const CScaleComboBox& drawD, const CScaleComboBox& realD)
{
    drawD.AddStrings({"1", "2", "2.5", "4", "5", "10", "20", "30", "40"});
    realD.AddStrings({"1", "1.5", "2", "3", "4", "5", "10", "15", "20", "25", "30", "40", "50", "100", "200",
                      "250", "300", "400", "500"});
}

std::optional<double> ScaleOfTexts(const CString& drawD, const CString& realD)
{
    const double draw = ParseRealField(drawD).value_or(0);
    const double real = ParseRealField(realD).value_or(0);
    // Text that gives no number counts as 0 and ends here, before it could become the divisor; the
    // negated form turns away NaN too.
    if (!(draw > 0 && real > 0))
        return std::nullopt;
    const double scale = real / draw;
    if (scale <= kMaxDrawScale && IsStorableDrawScale(scale))
        return scale;
    return std::nullopt;
}
