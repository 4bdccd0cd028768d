/*
 * Builds DXF texts in memory, hands them to ParseDxf and compares what comes back: an error
 * message, a count of mends, or the texts and numbers of the drawing. Small builders put sections,
 * headers and blocks together with a bar for each line end, which Parse turns into line feeds.
 * Other tests go round from a drawing through PrintDxf and back, since a save must lose nothing.
 * No test leaves anything for the next, so their order does not matter.
 */
#include "host/formats/dxf.h"

#include "host/drawing/blocks.h"
#include "platform/system/files.h"

#include <gmock/gmock.h>

#include <random>

using namespace host;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// In these files a bar stands for a line end.
std::unique_ptr<Database> Parse(const std::string& lines)
{
    return ParseDxf(ReplaceAll(lines, "|", "\n"), "a.dxf");
}

std::string Section(const std::string& name, const std::string& content)
{
    // The content must be whole groups that end in a bar, or the 0 of ENDSEC would run into its
    // last line.
    return "0|SECTION|2|" + name + "|" + content + "0|ENDSEC|";
}

// The first entity's type is on line 6.
std::string Entities(const std::string& content)
{
    // There is no header, so such a file names neither a version nor a code page.
    return Section("ENTITIES", content) + "0|EOF";
}

std::string Header(const std::string& version, const std::string& codePage)
{
    return Section("HEADER", "9|$ACADVER|1|" + version + "|9|$DWGCODEPAGE|3|" + codePage + "|");
}

std::string BlockShowing(const std::string& name, const std::string& inner)
{
    return "0|BLOCK|2|" + name + "|10|0|20|0|0|INSERT|2|" + inner + "|10|0|20|0|0|ENDBLK|";
}

const Object& FirstEntity(const Database& drawing)
{
    return *drawing.ModelSpace().FirstChild();
}

} // namespace

TEST(Dxf, BadFilesAreRefusedWithTheirNameAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "a.dxf: 文件是空的"},
        {std::string("AC1018\0\0\0\0", 10), "a.dxf: 无法打开二进制 DWG"},
        {std::string("\x89PNG\0\0", 6), "a.dxf: 这是二进制文件"},
        {"Dear reader|", "a.dxf:1: 此行应为 DXF 组码"},
        {"0|LINE|0|EOF", "a.dxf:2: 此处应为段的开头"},
        {"0|SECTION|2|ENTITIES|0|LINE|10|1", "a.dxf:8: 文件不完整"},
        {"0|SECTION|2|ENTITIES|0|LINE|8|0", "a.dxf:8: 文件不完整"},
        {"0", "a.dxf:1: 文件不完整"},
        // Blank lines at the end are no group; what is wrong is said of the first of them.
        {"0|SECTION|2|ENTITIES|0|LINE|8|0||  ||", "a.dxf:9: 文件不完整"},
        {"0|SECTION|2|ENTITIES|0|LINE|10|1|||", "a.dxf:9: 文件不完整"},
        {"0|SECTION|2|ENTITIES||0|LINE|0|ENDSEC|0|EOF", "a.dxf:5: 此行应为 DXF 组码"},
        // A carriage return alone ends no line.
        {"0\rSECTION\r2\rENTITIES\r0\rENDSEC\r0\rEOF\r", "a.dxf:1: 此行应为 DXF 组码"},
        {Entities("0|TEXT|8|0|1|a" + std::string(1, '\0') + "b|"), "a.dxf:10: 组码 1 的值应为文字"},
        {"0|SECTION|2|HEADER|9|$X|1|a|0|LINE|0|EOF", "a.dxf:10: 此行之前的段没有结束"},
        {Entities("0|LINE|10|nan|20|0|"), "a.dxf:8: 组码 10 的值应为有限的数"},
        {Entities("0|CIRCLE|40|1e999|"), "a.dxf:8: 组码 40 的值应为有限的数"},
        {Entities("0|LINE|10|1|11|1|"), "a.dxf:9: 组码 10 的点缺少 Y"},
        {Entities("0|LINE|62|red|"), "a.dxf:8: 组码 62 的值应为有效范围内的整数"},
        {Entities("0|LINE|310|ABC|"), "a.dxf:8: 组码 310 的值应为成对"},
        {Entities("0|LINE|102|{A|10|0|20|0|"), "a.dxf:6: 组码 102 的括号"},
        {Entities("0|LWPOLYLINE|90|2000000000|10|0|20|0|"), "a.dxf:6: LWPOLYLINE 中的个数 2000000000"},
        {Entities("0|INSERT|2|A|70|30000|71|30000|"), "重复过多"},
    };
    // The file is copied into the lambda under a new name because a structured binding cannot be
    // captured before C++20.
    for (const auto& [file, message] : cases)
        EXPECT_THAT([lines = file] { Parse(lines); }, ThrowsMessage<DrawingError>(HasSubstr(message)))
            << file;
}

TEST(Dxf, TheSlipsOfOtherWritersAreMendedAndCounted)
{
    const std::string line = "0|LINE|10|0|20|0|11|1|21|1|";
    // Ends after code 340, so that each case supplies the value. Slim is a style's name and
    // becomes its handle. Wide names no style and FFF is a handle that nothing has, so both are
    // lost.
    const std::string tables =
        "0|SECTION|2|TABLES|0|TABLE|2|STYLE|0|STYLE|5|10|2|Slim|70|0|40|0|41|1|0|ENDTAB|"
        "0|TABLE|2|DIMSTYLE|0|DIMSTYLE|105|20|2|Std|70|0|340|";
    const std::string blockA = "0|BLOCK|2|A|70|0|10|0|20|0|0|CIRCLE|10|0|20|0|40|1|";
    const std::string layers =
        "0|SECTION|2|TABLES|0|TABLE|2|LAYER|5|2|0|LAYER|5|10|330|2|2|A|70|0|62|7|6|Continuous|";
    // Of the four variables in one case only $ANGBASE has a value that fits, hence 3 bad ones.
    // Names compare without case, so layer a repeats A, and the second LAYER table makes it 2.
    // Handle a1 repeats A1, and XYZ, which is no hexadecimal number, counts as a duplicate too.
    // The seed is mended both when it is 2 with A1 in use and when there is no header.
    const struct {
        std::string file;
        Mend kind;
        int count;
    } cases[] = {
        {tables + "Slim|0|ENDTAB|0|ENDSEC|0|EOF", Mend::NamedPointer, 1},
        {tables + "Wide|0|ENDTAB|0|ENDSEC|0|EOF", Mend::LostPointer, 1},
        {tables + "FFF|0|ENDTAB|0|ENDSEC|0|EOF", Mend::LostPointer, 1},
        {Entities("0|LINE|5|A1|330|FFF|100|AcDbEntity|8|0|100|AcDbLine|10|0|20|0|11|1|21|1|"),
         Mend::LostPointer, 1},
        {"0|SECTION|2|HEADER|9|$LTSCALE|40|2|0|ENDSEC|9|$PDMODE|70|3|0|ENDSEC|0|EOF", Mend::StraySectionEnd,
         1},
        {Section("ENTITIES", line + "0|ENDSEC|" + line) + "0|ENDSEC|0|EOF", Mend::StraySectionEnd, 2},
        {"0|SECTION|2|ENTITIES|" + line + "0|EOF", Mend::MissingSectionEnd, 1},
        {Section("ENTITIES", line), Mend::MissingFileEnd, 1},
        {Section("ENTITIES", line) + "|  |", Mend::MissingFileEnd, 1},
        {Section("ENTITIES", line) + Section("ENTITIES", line) + "0|EOF", Mend::RepeatedSection, 1},
        {Section("BLOCKS", blockA + "0|ENDBLK|" + blockA + "0|ENDBLK|") + "0|EOF", Mend::RepeatedBlock, 1},
        {Section("BLOCKS", blockA + "0|BLOCK|2|B|10|0|20|0|0|ENDBLK|") + "0|EOF", Mend::MissingBlockEnd, 1},
        {Section("BLOCKS", blockA) + Entities(line), Mend::MissingBlockEnd, 1},
        {Entities("0|VERTEX|10|0|20|0|" + line + "0|ENDBLK|0|SEQEND|"), Mend::StrayPart, 3},
        {Entities("0|POLYLINE|66|1|10|0|20|0|0|VERTEX|10|1|20|1|" + line), Mend::MissingSequenceEnd, 1},
        {Entities("0|LINE|8||10|0|20|0|11|1|21|1|"), Mend::LostPointer, 1},
        {Section("BLOCKS", "0|BLOCK|330|q|2|Q|10|0|20|0|0|ENDBLK|330|FFF|") + "0|EOF", Mend::NamedPointer, 1},
        {Section("BLOCKS", "0|BLOCK|330|q|2|Q|10|0|20|0|0|ENDBLK|330|FFF|") + "0|EOF", Mend::LostPointer, 1},
        {layers + "0|LAYER|5|11|330|FFF|2|B|70|0|62|7|6|Continuous|0|ENDTAB|0|ENDSEC|0|EOF",
         Mend::LostPointer, 1},
        {layers +
             "0|LAYER|5|11|330|2|2|a|70|0|62|1|6|Continuous|0|ENDTAB|0|TABLE|2|LAYER|0|ENDTAB|0|ENDSEC|0|EOF",
         Mend::RepeatedRecord, 2},
        {Entities("0|LINE|5|XYZ|10|0|20|0|11|1|21|1|"), Mend::DuplicateHandle, 1},
        {Entities("0|LINE|5|A1|10|0|20|0|11|1|21|1|0|CIRCLE|5|a1|10|0|20|0|40|1|"), Mend::DuplicateHandle, 1},
        {Section("HEADER", "9|$HANDSEED|5|2|") + Entities("0|LINE|5|A1|10|0|20|0|11|1|21|1|"),
         Mend::HandleSeed, 1},
        {Entities("0|LINE|5|A1|10|0|20|0|11|1|21|1|"), Mend::HandleSeed, 1},
        {Section("HEADER", "9|$LTSCALE|1|large|9|$PDMODE|70|none|9|$OWN|40|x|9|$ANGBASE|50|1|") +
             Entities(line),
         Mend::BadVariable, 3},
        {Header("AC1021", "ANSI_936") + Entities("0|TEXT|1|\xCD\xBC\xBF\xF2|"), Mend::TextInCodePage, 1},
        {Header("AC1015", "ANSI_936") + Entities("0|TEXT|1|\x80\xFF|"), Mend::UndecodableText, 1},
        {Section("BLOCKS", BlockShowing("A", "B") + BlockShowing("B", "a")) + "0|EOF", Mend::LoopingReference,
         1},
        {Section("BLOCKS", BlockShowing("A", "A")) + Entities("0|INSERT|2|A|10|0|20|0|"),
         Mend::LoopingReference, 1},
    };
    for (const auto& [file, kind, count] : cases) {
        Mends mends;
        ParseDxf(ReplaceAll(file, "|", "\n"), "a.dxf", &mends);
        // Only the kind named in the case is compared, as one file can need several. Block Q is
        // listed twice for this reason: its owner q is a name, and the FFF of its ENDBLK is lost.
        EXPECT_EQ(mends.Count(kind), count) << file;
        EXPECT_THAT(mends.Describe(), testing::StartsWith("已修复图形文件中的问题：")) << file;
    }
}

TEST(Dxf, WhatWasMendedIsSavedAsItShouldBe)
{
    const auto styles =
        Parse("0|SECTION|2|TABLES|0|TABLE|2|STYLE|0|STYLE|5|10|2|Slim|70|0|40|0|41|1|0|ENDTAB|"
              "0|TABLE|2|DIMSTYLE|0|DIMSTYLE|105|20|2|Std|70|0|340|slim|341|FFF|0|ENDTAB|0|ENDSEC|0|EOF");
    const Object& style = *styles->Find(Type::DimStyle, "Std");
    EXPECT_EQ(style.Pointer(340), styles->Find(Type::Style, "Slim")->GetHandle());
    EXPECT_FALSE(style.Has(341));

    // The first ENDSEC comes too early, and the variables after it must still be read. $LTSCALE is
    // given twice and the later 4 wins, while the x of $CELTSCALE is dropped and leaves 1.
    const auto header = Parse("0|SECTION|2|HEADER|9|$LTSCALE|40|2|0|ENDSEC|9|$PDMODE|70|3|9|$LTSCALE|40|4|"
                              "9|$CELTSCALE|1|x|0|ENDSEC|0|EOF");
    EXPECT_EQ(header->Variable("PDMODE").Int(), 3);
    EXPECT_EQ(header->Variable("LTSCALE").Real(), 4);
    EXPECT_EQ(header->Variable("CELTSCALE").Real(), 1);

    // Both entities claim A1 while the seed says 2. The circle must get a handle above A1, and the
    // next free one must lie beyond the circle's, or a new object would share a handle.
    const auto handles = Parse(Section("HEADER", "9|$HANDSEED|5|2|") +
                               Entities("0|LINE|5|A1|10|0|20|0|11|1|21|1|0|CIRCLE|5|A1|10|0|20|0|40|1|"));
    const Object& circle = *FirstEntity(*handles).NextSibling();
    EXPECT_GT(circle.GetHandle(), (Handle{0xA1}));
    EXPECT_GT(handles->NextHandle(), circle.GetHandle());

    const auto lowerCase = Parse("0|SECTION|2|entities|0|line|10|0|20|0|11|1|21|1|0|ENDSEC|0|EOF");
    EXPECT_EQ(FirstEntity(*lowerCase).type, Type::Line);

    // Bytes that fit no code page come back as they were.
    const auto undecodable = Parse(Header("AC1015", "ANSI_936") + Entities("0|TEXT|1|\x80\xFF 图|"));
    EXPECT_THAT(PrintDxf(*undecodable), HasSubstr("\n\x80\xFF 图\n"));
}

TEST(Dxf, ASoundFileNeedsNoMending)
{
    Database drawing;
    DefineBlock(drawing, Record(Type::Block, {{code::kName, "B"}}),
                {Record(Type::Circle, {{10, Vec3{}}, {40, 1}})});
    drawing.AddEntity(Record(Type::Insert, {{code::kName, "B"}, {10, Vec3{}}}));
    drawing.AddEntity(Record(Type::Text, {{10, Vec3{}}, {40, 2.5}, {code::kText, "图框"}}));
    Mends mends;
    ParseDxf(PrintDxf(drawing), "a.dxf", &mends);
    EXPECT_FALSE(mends.Any()) << mends.Describe();
    EXPECT_EQ(mends.Describe(), "");
}

TEST(Dxf, TextsAreReadInEverySpelling)
{
    // Bytes are decoded before carets: in \x81^J the ^ is the second half of a character, so no
    // line end results. \U+D842\U+DFB7 is a surrogate pair and gives one character, while \U+12
    // lacks digits and stays as it is. The parts of an MTEXT are joined before decoding, since a
    // cut may split a character, as between \xCD and \xBC, or an escape, as between \U+5 and 6FE.
    const std::pair<std::string, std::string> cases[] = {
        {Header("AC1015", "ansi_936") + Entities("0|TEXT|1|\xCD\xBC\x81^J|"), "图乛J"},
        {Header("AC1009", "ANSI_1252") + Entities("0|TEXT|1|\xE9\\U+56FE\\M+5CDBC|"), "é图图"},
        {Header("AC1032", "ANSI_936") + Entities("0|TEXT|1|图\xFF\\U+D842\\U+DFB7\\U+12|"), "图\xFF𠮷\\U+12"},
        {Entities("0|TEXT|1|\xCD\xBC\xBF\xF2|"), "图框"},
        {Header("AC1021", "ANSI_936") + Entities("0|TEXT|1|\xCD\xBC\xBF\xF2|"), "图框"},
        {Header("AC1021", "ANSI_1252") + Entities("0|TEXT|1|\xCD\xBC\xBF\xF2|"), "图框"},
        {Header("AC1021", "ANSI_1252") + Entities("0|TEXT|1|\xE9t\xE9|"), "été"},
        {"\xEF\xBB\xBF" + ReplaceAll(Entities("999|note|0|TEXT|1| 图框 |"), "|", "\r|"), " 图框 "},
        {Entities("0|TEXT|1|a^Jb^ J x^2|"), "a\nb^J x^2"},
        {Header("AC1015", "ANSI_936") + Entities("0|MTEXT|3|a\xCD|3|\xBC\\U+5|1|6FE\\\\U+0041|"),
         "a图图\\\\U+0041"},
        // Longer than what the reader takes from a file at once.
        {Entities("0|TEXT|1|" + std::string(150'000, 'x') + "|"), std::string(150'000, 'x')},
    };
    for (const auto& [file, text] : cases)
        EXPECT_EQ(FirstEntity(*Parse(file)).Text(code::kText), text);
}

TEST(Dxf, LinesAreReadWhole)
{
    // The first text's line ends on either side of where the reader takes the next part of a file, with its
    // carriage return and line feed together or apart, and the lines after it come across that cut and the
    // next at every place of theirs. The last line has no line end.
    const std::string start = "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nTEXT\r\n1\r\n";
    // Must equal the size of the parts the reader takes. With another size the cuts would fall
    // elsewhere, and the test would pass without trying them.
    constexpr std::size_t kPiece = 1 << 16;
    std::vector<std::string> texts;
    std::string entities;
    for (int number = 0; entities.size() < 2 * kPiece; ++number) {
        texts.push_back("t" + std::to_string(number));
        entities += "0\r\nTEXT\r\n1\r\n" + texts.back() + "\r\n";
    }
    const std::size_t lines = 8 + 4 * texts.size();
    // start has 37 bytes, so the first text ends from 8 bytes before to 8 bytes after byte 65536.
    // With a length of 65498, which is even and so has no mark, the carriage return is the last
    // byte of the first part and the line feed the first of the second.
    for (std::size_t length = kPiece - start.size() - 8; length <= kPiece - start.size() + 8; ++length) {
        // A byte order mark comes before the first group of every other file.
        const std::string file =
            (length % 2 ? "\xEF\xBB\xBF" : "") + start + std::string(length, 'x') + "\r\n" + entities;
        const auto drawing = ParseDxf(file + "0\r\nENDSEC\r\n0\r\nEOF", "a.dxf");
        std::vector<std::string> read;
        for (const Object& entity : drawing->ModelSpace().Children())
            read.push_back(entity.Text(code::kText));
        // Has to stop the test on a difference, because std::equal takes for granted that the
        // second range is as long as the first.
        ASSERT_EQ(read.size(), texts.size() + 1) << length;
        EXPECT_EQ(read.front(), std::string(length, 'x'));
        EXPECT_TRUE(std::equal(texts.begin(), texts.end(), read.begin() + 1)) << length;
        // A line lost or counted twice at a cut would show in this number. The lines added are 0,
        // LINE, 62 and red, so the bad value is on lines + 4.
        EXPECT_THAT([&] { ParseDxf(file + "0\r\nLINE\r\n62\r\nred", "a.dxf"); },
                    ThrowsMessage<DrawingError>(HasSubstr(Format("a.dxf:%zu: 组码 62", lines + 4))))
            << length;
    }
}

TEST(Dxf, AnyTextSurvivesASave)
{
    // Written as they are, the line ends would split the value, and the 0 before EOF would look
    // like the end of the file. Carets begin escapes, so real ones stand before a J, a space and a
    // line feed, and at the very end.
    const std::string awkward = "图\r\n0\nEOF\t^J^ J^\n^ -1^";
    for (const Type type : {Type::Text, Type::MText}) {
        // The padding lets the cuts of a long MTEXT fall on every place of the awkward part.
        Database drawing;
        std::vector<std::string> texts;
        for (std::size_t padding = 225; padding <= 250; ++padding) {
            texts.push_back(std::string(padding, 'x') + awkward);
            drawing.AddEntity(Record(type, {{10, Vec3{}}, {40, 2.5}, {code::kText, texts.back()}}));
        }
        const auto reread = ParseDxf(PrintDxf(drawing), "a.dxf");
        std::vector<std::string> rereadTexts;
        for (const Object& entity : reread->ModelSpace().Children())
            rereadTexts.push_back(entity.Text(code::kText));
        EXPECT_EQ(rereadTexts, texts);
    }
}

TEST(Dxf, AnglesAndColoursChangeTheirFormAndBack)
{
    // Angles are degrees in the file and radians in the drawing, so 1.8E2 becomes pi. $CECOLOR is
    // a number in the file but a text in the drawing.
    const auto drawing = Parse(Section("HEADER", "9|$ANGBASE|50|90|9|$CECOLOR|62|3|9|$OWN|40|+1.5|") +
                               Entities("0|ARC|10|0.1|20|0|40|1|50|30|51|1.8E2|"));
    EXPECT_DOUBLE_EQ(drawing->Variable("ANGBASE").Real(), kPi / 2);
    EXPECT_EQ(drawing->Variable("CECOLOR").Text(), "3");
    EXPECT_DOUBLE_EQ(FirstEntity(*drawing).Real(51), kPi);

    // Spaces are dropped so that the padding of codes does not matter. Numbers must come back
    // short, as 0.1 and 1.5.
    const std::string saved = ReplaceAll(ReplaceAll(PrintDxf(*drawing), "\n", "|"), " ", "");
    for (const char* part :
         {"$ANGBASE|50|90|", "$CECOLOR|62|3|", "$OWN|40|1.5|", "|10|0.1|", "|50|30|51|180|"})
        EXPECT_THAT(saved, HasSubstr(part));
}

// Code 71 means two things in an ATTDEF. Under AcDbText it holds the mirror flags, where 4 is
// upside down; under AcDbAttributeDefinition it tells of several lines. Int(71) must answer for
// the first and give 0, while the group of the second stays in the record, even after the rotation
// is changed.
TEST(Dxf, AnAttributeOfSeveralLinesIsNotTakenForAMirroredOne)
{
    const auto drawing =
        Parse(Entities("0|ATTDEF|100|AcDbEntity|100|AcDbText|10|0|20|0|40|1|1|a|"
                       "100|AcDbAttributeDefinition|2|T|70|0|71|4|101|Embedded Object|1|a\\Pb|"));
    const Object& attribute = FirstEntity(*drawing);
    EXPECT_EQ(attribute.Int(71), 0);
    drawing->Modify(attribute, code::kRotation, 1.0);
    EXPECT_EQ(attribute.Int(71), 0);
    EXPECT_THAT(attribute.groups, testing::Contains(Group(71, 4)));
}

TEST(Dxf, DamageAnywhereGivesAnErrorOrADrawingThatCanBeSaved)
{
    Database drawing;
    DefineBlock(drawing, Record(Type::Block, {{code::kName, "B"}}),
                {Record(Type::Circle, {{10, Vec3{}}, {40, 1}})});
    const Record attribute(Type::Attrib, {{10, Vec3{}}, {40, 1}, {code::kName, "TAG"}, {code::kText, "x"}});
    drawing.AddEntity(Entity(Record(Type::Insert, {{code::kName, "B"}, {10, Vec3{}}}), {attribute}));
    const CStringArray lines = SplitLines(PrintDxf(drawing));

    // With a fixed seed std::mt19937 gives the same numbers everywhere, so a round named in a
    // failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        CStringArray damaged = lines;
        // A value takes the place of another of the same code, which gets past the check of its kind.
        for (int changes = 0; changes < 3;) {
            // Codes are at even indexes, each with its value after it. For 100 lines the remainder
            // is 0 to 49 and the index 0 to 98.
            const std::size_t to = random() % (lines.size() / 2) * 2;
            const std::size_t from = random() % (lines.size() / 2) * 2;
            if (lines[to] == lines[from]) {
                // Taken from the sound lines, so one change does not build on another. Both
                // indexes may be the same, which counts as a change but alters nothing.
                damaged[to + 1] = lines[from + 1];
                ++changes;
            }
        }
        std::unique_ptr<Database> read;
        try {
            read = ParseDxf(Join(damaged, "\n"), "a.dxf");
        } catch (const DrawingError&) {
            // A refusal is a good outcome here. An exception of another type is not caught and
            // fails the test.
            continue;
        }
        EXPECT_NO_THROW(ParseDxf(PrintDxf(*read), "b.dxf")) << "round " << round;
    }
}

TEST(Dxf, FilesThatCannotBeReadOrWrittenAreNamed)
{
    const TemporaryFolder folder;
    // Nothing makes the folder named missing, so reading finds no file and writing finds no
    // folder.
    const std::string path = folder.Path() + "\\missing\\a.dwg";
    EXPECT_THAT([&] { ReadDrawing(path); }, ThrowsMessage<DrawingError>(HasSubstr("a.dwg: 文件不存在")));
    EXPECT_THAT([&] { WriteDrawing(Database(), path); },
                ThrowsMessage<DrawingError>(HasSubstr("a.dwg: 无法保存图形：文件夹不存在")));
}
