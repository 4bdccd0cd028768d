/*
 * Builds a Database from the bytes of a text DXF. ParseDxf and ReadDrawing both go through Read,
 * which checks the start of the stream and hands it to a Reader. That takes section after section
 * from the GroupReader and passes records to the Loader, while header groups wait until the end.
 * The first section that needs a decoder settles the code page for the whole file. Slips that can
 * be put right are counted as mends, and others throw with a line, to which Read adds the file
 * name.
 */
#include "host/formats/dxf.h"

#include "host/formats/dxf_header.h"
#include "host/formats/dxf_record.h"
#include "host/formats/dxf_text.h"
#include "host/formats/group_reader.h"
#include "host/formats/input_file.h"
#include "platform/system/code_page.h"

#include "platform/system/paths.h"

#include <algorithm>
#include <set>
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

// Serves one file and one call of Read, as loader, decoder and header gather their state from it.
// It holds a reference to the stream, which must outlive it.
class Reader {
public:
    explicit Reader(std::istream& file) : m_file(file), m_input(file) {}

    std::unique_ptr<Database> Read(Mends* mends)
    {
        m_loader.ExpectObjects(ObjectCountOfSize());
        while (m_input.PeekType() != "EOF")
            ReadSection();
        // Waits for the last section because a HEADER may come again. Its groups are joined in
        // m_header, where the last value of a variable wins.
        LoadHeader(m_header, m_loader);
        Mends& mended = m_loader.Mended();
        // A file cut off inside a section has already thrown in TakeSectionEnd, so only the
        // closing mark is missing here.
        if (m_input.LacksEnd())
            mended.Add(Mend::MissingFileEnd);
        // A file without a HEADER, a record or a kept section never made a decoder, and has no
        // texts to count.
        if (m_decoder) {
            mended.Add(Mend::TextInCodePage, m_decoder->Misfits());
            mended.Add(Mend::UndecodableText, m_decoder->Kept());
        }
        std::unique_ptr<Database> drawing = m_loader.Finish();
        // Copied after Finish, to include what that may still add. When reading throws, the
        // caller's mends stay untouched.
        if (mends)
            *mends = mended;
        return drawing;
    }

private:
    void ReadSection()
    {
        const std::size_t line = m_input.Line();
        Groups groups;
        const std::string type = m_input.TakeType();
        m_input.TakeGroups(groups, true);
        // An ENDSEC with no section open is counted and dropped together with its groups.
        if (type == "ENDSEC")
            return m_loader.Mended().Add(Mend::StraySectionEnd);
        if (type != "SECTION" || groups.empty() || groups.front().code != code::kName)
            throw LineError(line, "此处应为段的开头 (SECTION)。");
        // Some writers spell the names in lower case.
        const std::string name = ToUpper(Trim(groups.front().value.Text()));
        // Without the name, `groups` holds what stands before the first record. For a HEADER that
        // is its whole content.
        groups.erase(groups.begin());
        if (!m_sectionNames.insert(name).second)
            m_loader.Mended().Add(Mend::RepeatedSection);

        const auto known = std::ranges::find(kRecordSections, name, [](auto& row) { return row.first; });
        do {
            if (name == "HEADER")
                ReadHeader(std::move(groups));
            else if (known != std::end(kRecordSections))
                ReadRecords(known->second);
            else
                KeepSection(name, std::move(groups));
            // The groups may have been moved from, so they are emptied before TakeSectionEnd fills
            // them again.
            groups.clear();
        } while (TakeSectionEnd(groups));
        m_loader.EndSection();
    }

    // True when the section goes on after it, and then `groups` has what follows it up to the next record.
    bool TakeSectionEnd(Groups& groups)
    {
        const std::string_view type = m_input.PeekType();
        // A file that ends inside a section has lost more than its end.
        if (m_input.LacksEnd())
            throw LineError(m_input.Line(), "文件不完整，图形尚未结束。");
        // Nothing is taken here, so Read finds the SECTION or EOF in its own loop.
        if (type == "SECTION" || type == "EOF") {
            m_loader.Mended().Add(Mend::MissingSectionEnd);
            return false;
        }
        // Only a HEADER can get this far with another type, for ReadHeader takes no records. The
        // other readers go on until InSection stops them.
        if (type != "ENDSEC")
            throw LineError(m_input.Line(), "此行之前的段没有结束 (ENDSEC)。");
        m_input.TakeType();
        m_input.TakeGroups(groups, true);
        // An ENDSEC is genuine only if a SECTION or EOF follows at once. Of two in a row, the
        // first counts as stray and the next round takes the second.
        const bool goesOn =
            !groups.empty() || (m_input.PeekType() != "SECTION" && m_input.PeekType() != "EOF");
        if (goesOn)
            m_loader.Mended().Add(Mend::StraySectionEnd);
        return goesOn;
    }

    bool InSection() const
    {
        const std::string_view type = m_input.PeekType();
        return type != "ENDSEC" && type != "SECTION" && type != "EOF";
    }

    void ReadHeader(Groups groups)
    {
        // A HEADER that comes after other sections finds the decoder already made and uses it, so
        // one file is never read with two of them.
        if (!m_decoder) {
            // The groups are still undecoded here, which does no harm as version and code page
            // names are ASCII.
            const std::optional<int> codePage = CodePageOfHeader(groups);
            m_decoder.emplace(codePage ? *codePage : GuessedCodePage(), DrawingCodePageOfHeader(groups));
        }
        DecodeTexts(groups, Decoder());
        for (Group& group : groups)
            m_header.push_back(std::move(group));
    }

    void ReadRecords(Type unknown)
    {
        Groups groups;
        while (InSection()) {
            // Taken before the type, so that an error names the line where the record begins.
            const std::size_t line = m_input.Line();
            const std::string name = m_input.TakeType();
            groups.clear();
            m_input.TakeGroups(groups);
            // The end of a table carries nothing to keep, and its groups have been taken along
            // with it.
            if (name == "ENDTAB")
                continue;
            try {
                FileRecord read = AssembleRecord(EmptyRecord(name, unknown), groups, Decoder());
                if (read.badHandle)
                    m_loader.Mended().Add(Mend::DuplicateHandle);
                m_loader.Add(std::move(read.record), read.handle, read.owner, read.ownerName);
            } catch (const DrawingError& error) {
                // Assembling and adding know nothing of lines, so their errors get the record's
                // line here.
                throw LineError(line, error.what());
            }
        }
    }

    Record EmptyRecord(std::string_view name, Type unknown)
    {
        Record record(TypeNamed(name, unknown));
        // A type that the host does not know keeps its name, decoded like other texts, so that it
        // is not lost behind the general type.
        if (record.type == unknown)
            record.otherType = Decoder().Decode(name);
        return record;
    }

    // A section that comes again joins the first. What is kept is read as loosely as the groups before its
    // first record, which may come after a record once the section is joined or goes on after a stray end.
    void KeepSection(const std::string& name, Groups groups)
    {
        while (InSection()) {
            // Each type becomes a group of its own, so the section is kept as one flat list that
            // still shows where its records begin.
            groups.emplace_back(kTypeCode, m_input.TakeType());
            m_input.TakeGroups(groups, true);
        }
        DecodeTexts(groups, Decoder());
        std::vector<FileRemainder::Piece>& sections = m_loader.Remainder().sections;
        const auto first = std::ranges::find(sections, name, &FileRemainder::Piece::name);
        if (first == sections.end())
            sections.push_back({name, std::move(groups)});
        else
            for (Group& group : groups)
                first->groups.push_back(std::move(group));
    }

    // About as many objects as the file holds: most take many lines besides their type, handle, owner and
    // subclasses, and a drawing of the host's has some 170 bytes for each.
    std::size_t ObjectCountOfSize()
    {
        constexpr std::streamoff kBytesPerObject = 160;
        std::streambuf& buffer = *m_file.rdbuf();
        const std::streamoff place = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
        const std::streamoff size = buffer.pubseekoff(0, std::ios::end, std::ios::in);
        // The measuring moved the read position, and the next group would be missed without going
        // back. A stream that cannot tell its size gives 0, and 1,600,000 bytes give 10,000
        // objects.
        buffer.pubseekpos(place, std::ios::in);
        return size < 0 ? 0 : static_cast<std::size_t>(size / kBytesPerObject);
    }

    TextDecoder& Decoder()
    {
        if (!m_decoder)
            m_decoder.emplace(GuessedCodePage());
        return *m_decoder;
    }

    // Pure ASCII is valid UTF-8 too, so the Chinese code page is chosen only for content with
    // bytes that UTF-8 does not allow.
    int GuessedCodePage() { return IsValidUtf8(ContentOf(m_file)) ? kUtf8CodePage : kChineseCodePage; }

    std::istream& m_file;
    GroupReader m_input;
    Loader m_loader;
    std::optional<TextDecoder> m_decoder;
    Groups m_header;
    std::set<std::string> m_sectionNames;
};

// Refuses what is no text, and passes over a byte order mark.
void GoToFirstGroup(std::istream& file)
{
    char bytes[32];
    std::string_view start(bytes, file.read(bytes, sizeof bytes).gcount());
    RemoveByteOrderMark(start);
    // A file shorter than 32 bytes leaves the stream in a failed state, in which seekg would do
    // nothing. The new position is 0, or just past the mark.
    file.clear();
    file.seekg(start.data() - bytes);
    if (start.empty())
        throw DrawingError("文件是空的。");
    // The two known binary forms are tested before the null byte, which they may hold as well, so
    // that the user gets the more helpful message. The null byte also refuses texts in UTF-16.
    if (start.starts_with("AC10"))
        throw DrawingError("无法打开二进制 DWG 文件，请先将其另存为文本格式的 DXF。");
    if (Contains(start, "Binary DXF"))
        throw DrawingError("无法打开二进制 DXF 文件，请先将其另存为文本格式的 DXF。");
    if (start.find('\0') != start.npos)
        throw DrawingError("这是二进制文件，不是 DXF 图形。");
}

std::unique_ptr<Database> Read(std::istream&& file, std::string_view fileName, Mends* mends)
{
    try {
        GoToFirstGroup(file);
        return Reader(file).Read(mends);
    } catch (const LineError& error) {
        // Caught ahead of the general error because it knows its line and gives FILE:LINE, while
        // the other can only put the file's name in front.
        throw error.InFile(fileName);
    } catch (const DrawingError& error) {
        throw DrawingError(std::string(fileName) + ": " + error.what());
    }
}

} // namespace

std::unique_ptr<Database> ParseDxf(std::string_view bytes, std::string_view fileName, Mends* mends)
{
    return Read(std::istringstream(std::string(bytes)), fileName, mends);
}

std::unique_ptr<Database> ReadDrawing(std::string_view path, Mends* mends)
{
    // The file is opened before Read is entered, so an error from OpenInputFile does not pass
    // through the handlers there.
    return Read(OpenInputFile(path), ToNativePath(path), mends);
}

} // namespace host
