#include "platform/system/profile.h"

#include "platform/system/code_page.h"
#include "platform/system/files.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace {

struct Line {
    enum class Kind { Other, Section, Entry };

    explicit Line(std::string lineBytes) : bytes(std::move(lineBytes))
    {
        const CString text = Trim(FromCodePage(bytes));
        if (text.starts_with('[')) {
            kind = Kind::Section;
            name = Trim(text.substr(1, text.rfind(']') - 1));
        } else if (!text.empty() && !text.starts_with(';')) {
            kind = Kind::Entry;
            const std::size_t equals = text.find('=');
            name = Trim(text.substr(0, equals));
            if (equals != text.npos)
                value = Trim(text.substr(equals + 1));
        }
    }

    bool IsSection() const { return kind == Kind::Section; }
    bool IsEntry() const { return kind == Kind::Entry; }

    // As in the file, so that a line which is not changed goes back exactly.
    std::string bytes;
    Kind kind = Kind::Other;
    CString name;
    std::optional<CString> value;
};

using Lines = std::vector<Line>;

// Debian 12's clang-tidy cannot read std::ranges::subrange.
struct LineRange {
    Lines::iterator begin() const { return first; }
    Lines::iterator end() const { return last; }
    bool empty() const { return first == last; }

    Lines::iterator first;
    Lines::iterator last;
};

Lines Parse(std::string_view bytes)
{
    Lines lines;
    for (std::string& line : SplitLines(bytes))
        lines.emplace_back(std::move(line));
    return lines;
}

Lines Read(const CString& path)
{
    return Parse(ReadTextFileForUpdate(path).value_or(""));
}

std::string Print(const Lines& lines)
{
    std::string bytes;
    for (const Line& line : lines)
        bytes.append(line.bytes).append("\r\n");
    return bytes;
}

bool Update(const CString& path, const std::function<void(Lines&)>& change)
{
    const std::optional<std::string> old = ReadTextFileForUpdate(path);
    if (!old)
        return false;
    Lines lines = Parse(*old);
    const std::string before = Print(lines);
    change(lines);
    // A file that already holds the change is left alone: one that cannot be written then loses nothing.
    const std::string bytes = Print(lines);
    return (FileExists(path) && bytes == before) || WriteFileBytes(path, bytes);
}

// From the section's heading to its last entry; the comments after that belong to what follows.
LineRange FindSection(Lines& lines, std::string_view section)
{
    const CString name = Trim(section);
    const auto first = std::ranges::find_if(
        lines, [&](const Line& line) { return line.IsSection() && EqualsNoCase(line.name, name); });
    if (first == lines.end())
        return {first, first};
    auto last = std::find_if(first + 1, lines.end(), std::mem_fn(&Line::IsSection));
    while (last[-1].kind == Line::Kind::Other)
        --last;
    return {first, last};
}

LineRange FindOrAddSection(Lines& lines, std::string_view section)
{
    if (FindSection(lines, section).empty())
        lines.emplace_back(ToCodePage("[" + Trim(section) + "]"));
    return FindSection(lines, section);
}

auto HasKey(std::string_view key)
{
    return [name = Trim(key)](const Line& line) { return line.IsEntry() && EqualsNoCase(line.name, name); };
}

// Gives the place behind what is left of the range.
template <typename Predicate>
Lines::iterator EraseIf(Lines& lines, LineRange range, Predicate predicate)
{
    return lines.erase(std::remove_if(range.begin(), range.end(), predicate), range.end());
}

bool FitsOneLine(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

bool IsValidSection(std::string_view section)
{
    return FitsOneLine(section) && !Contains(section, "]");
}

bool IsValidEntry(std::string_view entry)
{
    return FitsOneLine(entry) && Line(ToCodePage(entry)).IsEntry();
}

bool CanHold(const ProfileFile::Entry& entry)
{
    const auto& [key, value] = entry;
    return FitsOneLine(key) && !Contains(key, "=") && IsValidEntry(Trim(key) + "=" + value);
}

CString WithoutQuotes(const CString& value)
{
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

CString StructText(std::span<const std::byte> data)
{
    CString text;
    unsigned sum = 0;
    for (const std::byte byte : data) {
        text += Format("%02X", std::to_integer<unsigned>(byte));
        sum += std::to_integer<unsigned>(byte);
    }
    return text + Format("%02X", sum & 0xFF);
}

} // namespace

bool ProfileFile::IsStorable(const Entry& entry)
{
    return CanHold(entry);
}

CString ProfileFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const
{
    Lines lines = Read(m_path);
    const LineRange range = FindSection(lines, section);
    const auto entry = std::ranges::find_if(range, HasKey(key));
    return entry != range.end() && entry->value ? WithoutQuotes(*entry->value) : CString(fallback);
}

std::map<CString, CString, LessNoCase> ProfileFile::GetStrings(std::string_view section) const
{
    Lines lines = Read(m_path);
    std::map<CString, CString, LessNoCase> values;
    for (const Line& line : FindSection(lines, section)) {
        if (line.value)
            values.emplace(line.name, WithoutQuotes(*line.value));
    }
    return values;
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const CString text = GetString(section, key);
    return text.empty() ? fallback : LeadingInt(text);
}

bool ProfileFile::GetStruct(std::string_view section, std::string_view key, std::span<std::byte> data) const
{
    const CString text = GetString(section, key);
    if (text.size() != 2 * (data.size() + 1))
        return false;
    std::vector<std::byte> bytes;
    for (const char* digits = text.data(); bytes.size() < data.size(); digits += 2) {
        unsigned char value = 0;
        std::from_chars(digits, digits + 2, value, 16);
        bytes.push_back(std::byte{value});
    }
    if (!EqualsNoCase(StructText(bytes), text))
        return false;
    std::ranges::copy(bytes, data.begin());
    return true;
}

CStringArray ProfileFile::GetSectionNames() const
{
    CStringArray names;
    for (const Line& line : Read(m_path)) {
        if (line.IsSection())
            names.push_back(line.name);
    }
    return names;
}

CStringArray ProfileFile::GetSection(std::string_view section) const
{
    Lines lines = Read(m_path);
    CStringArray entries;
    for (const Line& line : FindSection(lines, section)) {
        if (line.IsEntry())
            entries.push_back(line.value ? line.name + "=" + *line.value : line.name);
    }
    return entries;
}

bool ProfileFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    const Entry entry(key, value);
    return CanHold(entry) && WriteStrings(section, {entry});
}

bool ProfileFile::WriteStrings(std::string_view section, const std::vector<Entry>& entries) const
{
    const auto change = [&](Lines& lines) {
        const LineRange range = FindOrAddSection(lines, section);
        Lines changed(range.begin(), range.end());
        std::map<CString, std::size_t, LessNoCase> places;
        for (std::size_t place = 0; place < changed.size(); ++place) {
            if (changed[place].IsEntry())
                places.emplace(changed[place].name, place);
        }
        for (const auto& entry : entries) {
            if (!CanHold(entry))
                continue;
            const auto& [key, value] = entry;
            const auto [place, isNew] = places.emplace(Trim(key), changed.size());
            (isNew ? changed.emplace_back("") : changed[place->second]) =
                Line(ToCodePage(place->first + "=" + value));
        }
        lines.insert(lines.erase(range.begin(), range.end()), changed.begin(), changed.end());
    };
    return IsValidSection(section) && Update(m_path, change) && std::ranges::all_of(entries, CanHold);
}

bool ProfileFile::WriteStruct(std::string_view section, std::string_view key,
                              std::span<const std::byte> data) const
{
    return WriteString(section, key, StructText(data));
}

bool ProfileFile::WriteSection(std::string_view section, const CStringArray& entries) const
{
    if (!IsValidSection(section) || !std::ranges::all_of(entries, IsValidEntry))
        return false;
    return Update(m_path, [&](Lines& lines) {
        const auto place = EraseIf(lines, FindOrAddSection(lines, section), std::mem_fn(&Line::IsEntry));
        const Lines added = Parse(ToCodePage(Join(entries, "\n")));
        lines.insert(place, added.begin(), added.end());
    });
}

bool ProfileFile::DeleteKey(std::string_view section, std::string_view key) const
{
    return !FileExists(m_path) ||
           Update(m_path, [&](Lines& lines) { EraseIf(lines, FindSection(lines, section), HasKey(key)); });
}

bool ProfileFile::DeleteSection(std::string_view section) const
{
    const auto isContent = [](const Line& line) { return line.kind != Line::Kind::Other; };
    return !FileExists(m_path) ||
           Update(m_path, [&](Lines& lines) { EraseIf(lines, FindSection(lines, section), isContent); });
}
