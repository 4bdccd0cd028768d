#include "host/formats/dxf.h"

#include "host/formats/dxf_header.h"
#include "host/formats/dxf_record.h"
#include "host/formats/dxf_text.h"
#include "host/formats/group_reader.h"
#include "host/formats/input_file.h"
#include "platform/system/code_page.h"

#include "platform/system/paths.h"

#include <algorithm>
#include <sstream>

namespace host {
namespace {

// The sections that hold records, with what a record of unknown type counts as there.
constexpr std::pair<std::string_view, Type> kRecordSections[] = {
    {"TABLES", Type::OtherObject},
    {"BLOCKS", Type::OtherEntity},
    {"ENTITIES", Type::OtherEntity},
    {"OBJECTS", Type::OtherObject},
};

class Reader {
public:
    explicit Reader(std::istream& file) : m_file(file), m_input(file) {}

    std::unique_ptr<Database> Read()
    {
        while (m_input.PeekType() != "EOF")
            ReadSection();
        return m_loader.Finish();
    }

private:
    void ReadSection()
    {
        const std::size_t line = m_input.Line();
        Groups groups;
        const bool isSection = m_input.TakeType() == "SECTION";
        m_input.TakeGroups(groups);
        if (!isSection || groups.empty() || groups.front().code != code::kName)
            throw LineError(line, "A section should begin here.");
        const std::string name = Trim(groups.front().value.Text());
        groups.erase(groups.begin());

        const auto known = std::ranges::find(kRecordSections, name, [](auto& row) { return row.first; });
        if (name == "HEADER")
            ReadHeader(std::move(groups));
        else if (known != std::end(kRecordSections))
            ReadRecords(known->second);
        else
            KeepSection(name, std::move(groups));

        if (m_input.PeekType() != "ENDSEC")
            throw LineError(m_input.Line(), "The section before this line is never closed.");
        m_input.TakeType();
    }

    bool InSection() const
    {
        const std::string_view type = m_input.PeekType();
        return type != "ENDSEC" && type != "SECTION" && type != "EOF";
    }

    void ReadHeader(Groups groups)
    {
        m_codePage = CodePageOfHeader(groups);
        DecodeTexts(groups, CodePage());
        LoadHeader(groups, m_loader);
    }

    void ReadRecords(Type unknown)
    {
        Groups groups;
        while (InSection()) {
            const std::size_t line = m_input.Line();
            const std::string name = m_input.TakeType();
            groups.clear();
            m_input.TakeGroups(groups);
            if (name == "ENDTAB")
                continue;
            try {
                auto [record, handle, owner] = AssembleRecord(EmptyRecord(name, unknown), groups, CodePage());
                m_loader.Add(std::move(record), handle, owner);
            } catch (const DrawingError& error) {
                throw LineError(line, error.what());
            }
        }
    }

    Record EmptyRecord(std::string_view name, Type unknown)
    {
        Record record(TypeNamed(name, unknown));
        if (record.type == unknown)
            record.otherType = DecodeText(name, CodePage());
        return record;
    }

    void KeepSection(const std::string& name, Groups groups)
    {
        while (InSection()) {
            groups.emplace_back(kTypeCode, m_input.TakeType());
            m_input.TakeGroups(groups);
        }
        DecodeTexts(groups, CodePage());
        m_loader.Remainder().sections.push_back({name, std::move(groups)});
    }

    int CodePage()
    {
        if (!m_codePage)
            m_codePage = IsValidUtf8(ContentOf(m_file)) ? kUtf8CodePage : kChineseCodePage;
        return *m_codePage;
    }

    std::istream& m_file;
    GroupReader m_input;
    Loader m_loader;
    std::optional<int> m_codePage;
};

// Refuses what is no text, and passes over a byte order mark.
void GoToFirstGroup(std::istream& file)
{
    char bytes[32];
    std::string_view start(bytes, file.read(bytes, sizeof bytes).gcount());
    RemoveByteOrderMark(start);
    file.clear();
    file.seekg(start.data() - bytes);
    if (start.empty())
        throw DrawingError("The file is empty.");
    if (start.starts_with("AC10"))
        throw DrawingError("This is a binary DWG file, which cannot be opened. Save it as text DXF first.");
    if (Contains(start, "Binary DXF"))
        throw DrawingError("This is a binary DXF file, which cannot be opened. Save it as text DXF first.");
    if (start.find('\0') != start.npos)
        throw DrawingError("This is a binary file and no DXF drawing.");
}

std::unique_ptr<Database> Read(std::istream&& file, std::string_view fileName)
{
    try {
        GoToFirstGroup(file);
        return Reader(file).Read();
    } catch (const LineError& error) {
        throw error.InFile(fileName);
    } catch (const DrawingError& error) {
        throw DrawingError(std::string(fileName) + ": " + error.what());
    }
}

} // namespace

std::unique_ptr<Database> ParseDxf(std::string_view bytes, std::string_view fileName)
{
    return Read(std::istringstream(std::string(bytes)), fileName);
}

std::unique_ptr<Database> ReadDrawing(std::string_view path)
{
    return Read(OpenInputFile(path), ToNativePath(path));
}

} // namespace host
