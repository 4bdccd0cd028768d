/*
 * Gives the dimension variables in effect for one entity and writes its measurements as text. The
 * variables are resolved once, on construction, and read from m_values afterwards. LengthText and
 * AngleText first bring the value into the unit shown, then hand WithTolerance a formatter, which
 * it applies to the value or to both limits. Number does the decimal formatting for values and
 * deviations alike.
 */
#include "host/display/dimension_style.h"

#include "host/drawing/variables.h"
#include "platform/system/text.h"

#include <algorithm>

namespace host {
namespace {

// Bits of DIMZIN. DIMAZIN has the same two, at 1 and 2.
constexpr int kNoLeadingZero = 4;
constexpr int kNoTrailingZeros = 8;

enum AngleUnit { kDegrees, kDegreesMinutesSeconds, kGrads, kRadians };

std::string Sexagesimal(double degrees, int precision)
{
    // Rounding to whole seconds before splitting carries properly: 29.9999 degrees become 108000
    // seconds and read 30 degrees 0'0", never 60". For minutes, the added 30 seconds do the same.
    const long seconds = std::lround(degrees * 3600);
    if (precision == 0)
        return Format("%ld%%%%d", std::lround(degrees));
    if (precision <= 2)
        return Format("%ld%%%%d%ld'", (seconds + 30) / 3600, (seconds + 30) / 60 % 60);
    return Format("%ld%%%%d%ld'%ld\"", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

DimensionStyle::DimensionStyle(const Database& drawing, const Record& entity)
    : m_drawing(drawing), m_values(EffectiveDimStyle(drawing, entity))
{
}

double DimensionStyle::Size(DimVar variable) const
{
    // A scale of zero or less counts as 1, and a negative size by its magnitude.
    const double scale = m_values.Real(DIMSCALE);
    return std::abs(m_values.Real(variable)) * (scale > 0 ? scale : 1);
}

const Object* DimensionStyle::Target(DimVar variable) const
{
    // A handle that leads to an object of the wrong type counts as the standard one too.
    const Object* target = m_drawing.Find(m_values.Pointer(variable));
    return target && target->type == (variable == DIMTXSTY ? Type::Style : Type::BlockRecord) ? target
                                                                                              : nullptr;
}

std::string DimensionStyle::Number(double value, int decimals, int zeroRule) const
{
    decimals = std::clamp(decimals, 0, 8);
    // A half rounds up even when its binary form falls just short.
    std::string text = Format("%.*f", decimals, std::abs(value) * (1 + 1e-13));
    // Without decimals there is no point to stop at, and 100 would shrink to 1. Otherwise 12.500
    // becomes 12.5, and 12.000 becomes 12 once its point is gone.
    if (zeroRule & kNoTrailingZeros && decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.'))
            text.pop_back();
    }
    if (zeroRule & kNoLeadingZero && text.starts_with("0."))
        text.erase(0, 1);
    // Comes last, since the steps above look for a point.
    if (const int separator = Int(DIMDSEP); separator >= ' ' && separator < 0x7F)
        std::ranges::replace(text, '.', static_cast<char>(separator));
    return value < 0 ? "-" + text : text;
}

std::string DimensionStyle::WithTolerance(double value, const std::function<std::string(double)>& format,
                                          std::string_view unit) const
{
    // DIMTM counts downwards, so a positive one gives a negative deviation. With DIMTP 0.2 and
    // DIMTM 0.1, a value of 10 has the limits 10.2 and 9.9.
    const double upper = m_values.Real(DIMTP);
    const double lower = -m_values.Real(DIMTM);
    const auto stacked = [this](const std::string& above, const std::string& below) {
        // The braces confine the reduced height to the stack, so that text after it keeps its own.
        return Format("{\\H%gx;\\S%s^ %s;}", m_values.Real(DIMTFAC), above.c_str(), below.c_str());
    };
    const auto deviation = [&](double amount, std::string_view plus) {
        if (amount == 0)
            return std::string(" 0");
        return std::string(amount > 0 ? plus : "") + Number(amount, Int(DIMTDEC), Int(DIMTZIN)) +
               std::string(unit);
    };
    // Limits replace the value and win over DIMTOL when both are on.
    if (IsOn(DIMLIM))
        return stacked(format(value + upper), format(value + lower));
    if (!IsOn(DIMTOL) || (upper == 0 && lower == 0))
        return format(value);
    if (upper == -lower)
        return format(value) + deviation(std::abs(upper), "%%p");
    return format(value) + stacked(deviation(upper, "+"), deviation(lower, "+"));
}

std::string DimensionStyle::LengthText(double length, std::string_view symbol) const
{
    // A negative factor is meant for paper space alone.
    if (const double factor = m_values.Real(DIMLFAC); factor > 0)
        length *= factor;
    // Rounds after scaling, so the step applies to the number shown: 10.3 with a factor of 2 and a
    // step of 0.5 gives 20.5. Tolerances are added later and are neither scaled nor rounded to the
    // step.
    if (const double step = m_values.Real(DIMRND); step > 0)
        length = std::round(length / step) * step;
    const std::string number = WithTolerance(
        length, [this](double value) { return Number(value, Int(DIMDEC), Int(DIMZIN)); }, "");

    const std::string& pattern = m_values.Text(DIMPOST);
    // A pattern without the placeholder is a plain suffix.
    if (!Contains(pattern, "<>"))
        return std::string(symbol) + number + pattern;
    return std::string(pattern.starts_with("<>") ? symbol : "") + ReplaceAll(pattern, "<>", number);
}

std::string DimensionStyle::AngleText(double radians) const
{
    const int decimals = Int(DIMADEC) < 0 ? Int(DIMDEC) : Int(DIMADEC);
    const int unit = Int(DIMAUNIT);
    const std::string sign = unit == kGrads ? "g" : unit == kRadians ? "r" : "%%d";
    // Multiplying DIMAZIN's two bits by 4 moves them to where Number expects them: 1 becomes 4,
    // and 2 becomes 8.
    const auto format = [&](double value) {
        return unit == kDegreesMinutesSeconds
                   ? Sexagesimal(value, decimals)
                   : Number(value, decimals, (Int(DIMAZIN) & 3) * kNoLeadingZero) + sign;
    };
    return WithTolerance(unit == kGrads     ? radians * 200 / kPi
                         : unit == kRadians ? radians
                                            : Degrees(radians),
                         format, sign);
}

} // namespace host
