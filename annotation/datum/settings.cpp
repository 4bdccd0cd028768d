#include "annotation/datum/settings.h"

#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"
#include "platform/system/files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

// The numbers of a line, in their order; the height text follows them.
template <class Looks>
auto NumberFields(Looks& looks)
{
    return std::array{&looks.leader.color,      &looks.symbol.color,      &looks.text.color,
                      &looks.leader.lineWeight, &looks.symbol.lineWeight, &looks.text.lineWeight};
}

// The next line, taken off the front of the text; nothing once the text is used up. A line feed or the
// character 127 ends a line, and carriage returns are dropped.
std::optional<CString> ReadTextLine(std::string_view& text)
{
    if (text.empty())
        return std::nullopt;
    const std::size_t end = std::min(text.find_first_of("\n\x7f"), text.size());
    CString line(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    std::erase(line, '\r');
    return line;
}

bool TakeFields(const CString& line, DatumLooks& looks)
{
    CStringArray fields = Split(line, ',');
    std::erase(fields, "");
    auto field = fields.begin();
    for (int* number : NumberFields(looks)) {
        if (field != fields.end())
            *number = LeadingInt(*field++);
    }
    if (field != fields.end())
        looks.heightText = *field;
    return field != fields.end();
}

} // namespace

CString GetSettingsFilePath()
{
    return ModuleFile("vl_pelmar.cfg");
}

int ReadSettingsFile(DatumLooks& looks)
{
    const std::optional<CString> text = ReadTextFile(GetSettingsFilePath());
    if (!text)
        return RTERROR;
    int count = 0;
    std::string_view rest = *text;
    while (const std::optional<CString> line = ReadTextLine(rest)) {
        if (line->empty() || line->starts_with(';'))
            continue;
        if (!TakeFields(*line, looks))
            return RTERROR;
        ++count;
    }
    return count;
}

bool WriteSettingsFile(const DatumLooks& looks)
{
    CString line;
    for (const int* number : NumberFields(looks))
        line += Format("%d,", *number);
    return WriteTextFile(GetSettingsFilePath(), line + looks.heightText);
}

int DatumLineColor(const DatumLooks& looks)
{
    // Only a whole number names a colour; an empty value, a word or any other number means the symbol's.
    const CString value = Trim(CMechIniFile(kMechConfigFile).GetString("PELMAR", "JZXColor", kMissingValue));
    int color = -1;
    const char* end = value.data() + value.size();
    const auto [last, error] = std::from_chars(value.data(), end, color);
    const bool isWhole = !IsMissingValue(value) && error == std::errc{} && last == end;
    return isWhole && color >= kColorByBlock && color <= kColorByLayer ? color : looks.symbol.color;
}
