/*
 * Prints a whole drawing as DXF. PrintDxf gathers the bytes in a string, while WriteDrawing
 * appends them to a file replacement and commits it at the end; both run the same Writer, so their
 * output is the same. The Writer opens and closes the sections in a fixed order and sends
 * everything through one GroupWriter, whose sink gets the bytes in pieces. Objects go out through
 * WriteRecord, and the sections that the drawing keeps in its remainder go back group by group.
 */
#include "host/formats/dxf.h"

#include "host/formats/dxf_header.h"
#include "host/formats/dxf_record.h"
#include "host/formats/group_reader.h"
#include "platform/system/file_replacement.h"
#include "platform/system/paths.h"

namespace host {
namespace {

constexpr Type kTablesInFileOrder[] = {Type::VPort, Type::Linetype, Type::Layer,
                                       Type::Style, Type::View,     Type::Ucs,
                                       Type::AppId, Type::DimStyle, Type::BlockRecord};
// The one section of the remainder that must stand before the records.
constexpr std::string_view kClassesSection = "CLASSES";

class Writer {
public:
    Writer(const Database& drawing, GroupWriter::Sink sink) : m_drawing(drawing), m_out(std::move(sink)) {}

    void Write()
    {
        WriteSection("HEADER", [this] { WriteHeader(m_drawing, m_out); });
        WriteSection(kClassesSection, [this] { WriteClasses(); });
        WriteSection("TABLES", [this] { WriteTables(); });
        WriteSection("BLOCKS", [this] { WriteBlocks(); });
        WriteSection("ENTITIES", [this] { WriteEntities(); });
        WriteSection("OBJECTS", [this] { WriteObjects(); });
        // CLASSES has already gone out ahead of the tables, so it is passed over here; otherwise
        // the file would hold it twice.
        for (const FileRemainder::Piece& section : m_drawing.Remainder().sections) {
            if (section.name != kClassesSection)
                WriteSection(section.name, [&] { m_out.Write(section.groups); });
        }
        m_out.WriteText(kTypeCode, "EOF");
        // The GroupWriter holds back its last piece, so without this call the tail of the file,
        // EOF included, would not reach the sink.
        m_out.Flush();
    }

private:
    void WriteSection(std::string_view name, const std::function<void()>& writeContent)
    {
        m_out.WriteText(kTypeCode, "SECTION");
        m_out.WriteText(code::kName, name);
        writeContent();
        m_out.WriteText(kTypeCode, "ENDSEC");
    }

    void WriteClasses()
    {
        // With no such piece in the remainder nothing is written, and the section stands empty
        // between its SECTION and ENDSEC.
        for (const FileRemainder::Piece& section : m_drawing.Remainder().sections) {
            if (section.name == kClassesSection)
                m_out.Write(section.groups);
        }
    }

    void WriteTables()
    {
        for (const Type type : kTablesInFileOrder) {
            // The table itself is the head record. ENDTAB has no object behind it and is written
            // by hand.
            WriteObject(m_drawing.Table(type));
            for (const Object& record : m_drawing.Table(type).Children())
                WriteObject(record);
            m_out.WriteText(kTypeCode, "ENDTAB");
        }
    }

    void WriteBlocks()
    {
        for (const Object& block : m_drawing.Table(Type::BlockRecord).Children()) {
            WriteObject(block.BlockBegin());
            // The contents of these two, told apart by address, go into ENTITIES. Here they get
            // only their begin and end records, or their entities would be in the file twice.
            if (&block != &m_drawing.ModelSpace() && &block != &m_drawing.PaperSpace())
                WriteDescendants(block);
            WriteObject(block.BlockEnd());
        }
    }

    void WriteEntities()
    {
        WriteDescendants(m_drawing.ModelSpace());
        WriteDescendants(m_drawing.PaperSpace());
    }

    void WriteObjects()
    {
        for (const Object* object : ObjectsToSave(m_drawing))
            WriteObject(*object);
    }

    void WriteDescendants(const Object& owner)
    {
        // Depth first, each owner ahead of what it owns, so that nested children directly follow
        // their parent.
        for (const Object& child : owner.Children()) {
            WriteObject(child);
            WriteDescendants(child);
        }
    }

    void WriteObject(const Object& object) { WriteRecord(m_drawing, object, m_out); }

    const Database& m_drawing;
    GroupWriter m_out;
};

} // namespace

std::string PrintDxf(const Database& drawing)
{
    std::string file;
    Writer(drawing, [&](std::string_view bytes) { file += bytes; }).Write();
    return file;
}

void WriteDrawing(const Database& drawing, std::string_view path)
{
    FileReplacement file(path);
    Writer(drawing, [&](std::string_view bytes) { file.Append(bytes); }).Write();
    // An exception during the writing leaves before this line, so Commit sees only complete
    // output.
    if (const std::error_code failure = file.Commit())
        throw DrawingError(ToNativePath(path) + ": 无法保存图形：" + DescribeFailure(failure) + "。");
}

} // namespace host
