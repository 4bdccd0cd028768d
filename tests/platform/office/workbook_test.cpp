/*
 * Builds a small workbook in memory, alters its bytes and checks that reading, editing and saving
 * either keep everything or end in a WorkbookError. WithStream unpacks the compound file, lets a
 * callback change the "Workbook" stream and packs it again; WithWord uses it to overwrite one
 * field of one record. IsUsable then takes the result through a whole cycle of use.
 */
#include "platform/office/workbook.h"

#include <gmock/gmock.h>

#include <functional>

using namespace biff;
using testing::ElementsAre;

namespace {

// Two sheets with one text each, so sheets and shared texts both have the indexes 0 and 1. The
// damage cases use 2 as the first index that does not exist.
std::string SmallWorkbook()
{
    const auto workbook = Workbook::New();
    workbook->AddSheet("mxb").SetText({1, 1}, "Φ20");
    workbook->AddSheet("其他").SetText({0, 0}, "other");
    return workbook->ToBytes();
}

std::string WithStream(const std::function<void(std::string&)>& change)
{
    Storage file = ReadCompoundFile(SmallWorkbook());
    change(file.streams["Workbook"]);
    return WriteCompoundFile(file);
}

// Where the data of the stream's first record of that type begins.
std::size_t DataOffset(const std::string& stream, Type type)
{
    // Wrapping the whole stream in a Record lends it Word, which reads two bytes at a byte offset.
    const Record bytes(type, stream);
    std::size_t offset = 0;
    // A record is a type word, a length word and its data, so one at offset 0 with 16 bytes of
    // data is followed by one at offset 20. The type must occur in the stream, as nothing else
    // ends the search.
    while (bytes.Word(offset) != static_cast<unsigned>(type))
        offset += 4 + bytes.Word(offset + 2);
    return offset + 4;
}

// The field is a byte offset from the start of the record's data; -4 reaches back to the type word
// in its header. Two bytes replace two, so the offsets of all other records stay valid.
std::string WithWord(Type type, int field, unsigned value)
{
    return WithStream(
        [=](std::string& stream) { stream.replace(DataOffset(stream, type) + field, 2, Words({value})); });
}

// Does all that can be done with a workbook; false when that is refused.
bool IsUsable(std::string_view bytes)
{
    // Only a WorkbookError counts as a refusal. Another exception leaves the function and fails
    // the calling test.
    try {
        const auto workbook = Workbook::FromBytes(bytes);
        workbook->ActiveSheet().SetText({0, 0}, workbook->ActiveSheet().Text({1, 1}));
        workbook->AddSheet("added");
        return !workbook->ToBytes().empty();
    } catch (const WorkbookError&) {
        return false;
    }
}

TEST(Workbook, TextsSurviveTheBoundsOfRecords)
{
    // The longest text a cell takes. It exceeds the 8224 data bytes of one record and has to run
    // on into continuations.
    std::vector<std::string> texts{std::string(32767, 'x')};
    for (std::size_t length = 0; length < 300; ++length) {
        // Each 𠮷 takes two UTF-16 units. The single 'a' before every second text shifts the pairs
        // by one unit, so that record bounds meet them at both parities.
        std::string& text = texts.emplace_back(length % 2, 'a');
        for (std::size_t i = 0; i <= length; ++i)
            text += "𠮷";
    }

    // Half of them join the table of a workbook that was read.
    auto workbook = Workbook::FromBytes(SmallWorkbook());
    for (int row = 0; row < std::ssize(texts); ++row) {
        workbook->ActiveSheet().SetText({row, 0}, texts[row]);
        // Rows 0, 150 and 300 cause a save and a reread. Row 300 is the last of the 301, so every
        // text checked below has been through the file.
        if (row % 150 == 0)
            workbook = Workbook::FromBytes(workbook->ToBytes());
    }
    for (int row = 0; row < std::ssize(texts); ++row)
        EXPECT_EQ(workbook->ActiveSheet().Text({row, 0}), texts[row]) << row;
    EXPECT_EQ(workbook->FindSheet("其他")->Text({0, 0}), "other");
}

TEST(Workbook, SavingKeepsTheOtherStreamsOfTheFile)
{
    Storage file = ReadCompoundFile(SmallWorkbook());
    file.classId[3] = 7;
    file.streams["\x05SummaryInformation"] = "author";
    // Compound files store streams below 4096 bytes apart from larger ones, so the sizes 0 and
    // 5000 cover both ways.
    file.storages.push_back({"Macros", {9}, {{"empty", ""}, {"code", std::string(5000, 'c')}}, {}});

    const Storage saved = ReadCompoundFile(Workbook::FromBytes(WriteCompoundFile(file))->ToBytes());
    EXPECT_EQ(saved.classId, file.classId);
    EXPECT_EQ(saved.streams, file.streams);
    ASSERT_EQ(saved.storages.size(), 1U);
    EXPECT_EQ(saved.storages[0].classId, file.storages[0].classId);
    EXPECT_EQ(saved.storages[0].streams, file.storages[0].streams);
}

TEST(Workbook, RefusesSheetNamesThatASpreadsheetProgramWould)
{
    const auto workbook = Workbook::FromBytes(SmallWorkbook());
    // "MXB" differs from an existing name in case alone, and the last name has 32 characters, one
    // more than the 31 allowed.
    for (const char* name : {"", "MXB", "a:b", "a]", "'a", "0123456789012345678901234567890x"})
        EXPECT_THROW(workbook->AddSheet(name), WorkbookError) << name;
    EXPECT_THAT(workbook->SheetNames(), ElementsAre("mxb", "其他"));
}

TEST(Workbook, RefusesWhatIsDamagedOrNoWorkbook)
{
    // Fields are byte offsets into the data. A BoundSheet starts with the four-byte position of
    // its sheet, so word 2 is the upper half. SharedStrings starts with two four-byte counts, so
    // word 8 is the length of the first text, here 500 instead of 3. A SharedLabel holds row,
    // column, format and text index, and columns end at 255.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", std::string(2000, 'x')},
        {"cut file", SmallWorkbook().substr(0, 3000)},
        {"another document", WriteCompoundFile({"", {}, {{"Letter", "text"}}, {}})},
        {"cut stream",
         WithStream([](std::string& stream) { stream.resize(DataOffset(stream, Type::SharedLabel)); })},
        {"older version", WithWord(Type::Bof, 0, 0x0500)},
        {"encrypted", WithWord(Type::CodePage, -4, static_cast<unsigned>(Type::FilePassword))},
        {"sheet outside the stream", WithWord(Type::BoundSheet, 2, 0x7000)},
        {"sheet amid a record", WithWord(Type::BoundSheet, 0, 1)},
        {"no such active sheet", WithWord(Type::BookWindow, 10, 2)},
        {"overlong text", WithWord(Type::SharedStrings, 8, 500)},
        {"no such text", WithWord(Type::SharedLabel, 6, 2)},
        {"no such column", WithWord(Type::SharedLabel, 2, 256)},
    };
    // Without this check the refusals below could come from a fault common to all the cases.
    EXPECT_TRUE(IsUsable(SmallWorkbook()));
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(IsUsable(bytes)) << name;
}

TEST(CompoundFile, RefusesAnOverlongDirectoryButNoLargeStream)
{
    Storage file;
    file.streams["large"].resize(17'000'000);
    // Compared inside EXPECT_TRUE so that a failure does not print 17 million bytes.
    EXPECT_TRUE(ReadCompoundFile(WriteCompoundFile(file)).streams == file.streams);

    // The subscript alone adds an empty stream, which takes up an entry in the directory but no
    // data.
    for (int i = 0; i < 4096; ++i)
        file.streams[std::to_string(i)];
    EXPECT_THROW(ReadCompoundFile(WriteCompoundFile(file)), WorkbookError);
}

// Under the sanitizers this finds any read beyond a bound.
TEST(Workbook, SurvivesDamageToAnyByte)
{
    const std::string intact = SmallWorkbook();
    for (std::size_t offset = 0; offset < intact.size(); ++offset) {
        // Long runs of zeros are padding.
        if (intact.compare(offset, 32, std::string(32, '\0')) == 0)
            continue;
        std::string bytes = intact;
        // Inverts all eight bits. Whether the workbook is then still usable does not matter, only
        // that nothing but a WorkbookError is thrown.
        bytes[offset] = static_cast<char>(~bytes[offset]);
        EXPECT_NO_THROW(IsUsable(bytes)) << offset;
    }
}

} // namespace
