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
            throw LineError(line, "此处应为段的开头 (SECTION)。");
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
            throw LineError(m_input.Line(), "此行之前的段没有结束 (ENDSEC)。");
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
        throw DrawingError("文件是空的。");
    if (start.starts_with("AC10"))
        throw DrawingError("无法打开二进制 DWG 文件，请先将其另存为文本格式的 DXF。");
    if (Contains(start, "Binary DXF"))
        throw DrawingError("无法打开二进制 DXF 文件，请先将其另存为文本格式的 DXF。");
    if (start.find('\0') != start.npos)
        throw DrawingError("这是二进制文件，不是 DXF 图形。");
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
