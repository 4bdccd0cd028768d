/*
 * Checks slides against bytes written out by hand and against views of a drawing. The same small
 * slide, spelled in both byte orders, is read whole, cut short, damaged, blown up in size and
 * packed into a library, so a change to its bytes also changes the offsets used further down.
 */
#include "host/formats/slide.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "tests/host/display/display_test.h"

#include <filesystem>

namespace host {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Mark = Slide::Mark;

const std::string kSignature = PrintSlide({}).substr(0, 17);

// A line, a colour, a line joined to that one's start, a line by offsets, and the end.
const std::string kLowByteFirst = kSignature + "\x56\x02\x3B\x02\x8C\x01\x00\x2D\x31\x01\x02\x00\x34\x12"s +
                                  "\x0A\x00\x14\x00\x00\x01\x28\x00"s +
                                  "\x03\xFF"
                                  "\x05\xFE\xFB"
                                  "\x01\xFB\x02\x03\xFC"
                                  "\x00\xFC"s;
// Each two-byte number is turned round, so 571 is 02 3B here and 3B 02 above. The four bytes of
// the aspect, 00 2D 31 01, are the same in both. The s suffix is needed because the strings hold
// zero bytes.
const std::string kHighByteFirst = kSignature + "\x56\x02\x02\x3B\x01\x8C\x00\x2D\x31\x01\x00\x02\x12\x34"s +
                                   "\x00\x0A\x00\x14\x01\x00\x00\x28"s +
                                   "\xFF\x03"
                                   "\xFE\x05\xFB"
                                   "\xFB\x01\x02\x03\xFC"
                                   "\xFC\x00"s;

using Slides = DisplayTest;

TEST_F(Slides, EveryRecordIsReadInEitherByteOrder)
{
    for (const std::string& bytes : {kLowByteFirst, kHighByteFirst}) {
        const Slide slide = ParseSlide(bytes);
        EXPECT_THAT(slide.highestDot, IsAt(571, 396));
        EXPECT_EQ(slide.aspect, 2);
        // Offsets are signed bytes. The joined line starts at 10,20 and its FB is -5, so it ends
        // at 10 + 5, 20 - 5 = 15,15. The last line is measured from there: 15 + 1, 15 + 2 and 15 +
        // 3, 15 - 4.
        EXPECT_THAT(slide.marks,
                    ElementsAre(Mark{7, false, {{10, 20}, {256, 40}}}, Mark{3, false, {{10, 20}, {15, 15}}},
                                Mark{3, false, {{16, 17}, {18, 11}}}));
    }
}

TEST_F(Slides, ASlideHoldsWhatTheViewShows)
{
    Add(Line(-500, 10, 500, 10).Set(62, 1));
    Add(Line(0, 500, 100, 500));
    Add(Record(Type::Solid,
               {{62, 140}, {10, At(10, 10)}, {11, At(20, 10)}, {12, At(10, 20)}, {13, At(20, 20)}}));
    // A true colour becomes the nearest index, whatever index the file gave.
    Add(Line(0, 30, 100, 30).Set(62, 5).Set(420, 0xFF8000));
    SpatialIndex index(drawing);

    const Slide slide = ParseSlide(PrintSlide(MakeSlide(index, {{80, 40}, 1, {160, 80}})));
    EXPECT_EQ(slide.aspect, 2);
    // The view spans 0 to 160 by 0 to 80 with ten dots to a unit, so the first line is cut to 0
    // and 1600, and the line at 500 is left out. The corners of the SOLID come in zigzag order and
    // are put in order round its edge.
    EXPECT_THAT(slide.marks, ElementsAre(Mark{1, false, {{0, 100}, {1600, 100}}},
                                         Mark{140, true, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}},
                                         Mark{30, false, {{0, 300}, {1000, 300}}}));
}

TEST_F(Slides, ADamagedSlideIsRefused)
{
    for (std::size_t size = 0; size < kLowByteFirst.size(); ++size)
        EXPECT_THROW(ParseSlide(kLowByteFirst.substr(0, size)), DrawingError) << size;
    // The signature, the level, the height, the byte order and a record's kind.
    for (const std::size_t place : {0, 18, 22, 29, 32})
        EXPECT_THROW(ParseSlide(std::string(kLowByteFirst).replace(place, 1, "\x90")), DrawingError) << place;
}

TEST_F(Slides, AFileFarLargerThanAnySlideIsRefusedUnread)
{
    const TemporaryFolder folder;
    const std::string slide = folder.Path() + "\\view.sld";
    ASSERT_TRUE(WriteFileBytes(slide, kLowByteFirst));
    EXPECT_EQ(ReadSlide(slide).marks.size(), 3u);
    // What follows the end of a slide is never read, but it would be held. This file costs no disk.
    for (const std::uintmax_t size : {std::uintmax_t{8} << 20 | 1, std::uintmax_t{1} << 40}) {
        std::filesystem::resize_file(ToNativePath(slide), size);
        EXPECT_THROW(ReadSlide(slide), DrawingError) << size;
    }
}

TEST_F(Slides, ALibraryGivesItsSlidesByName)
{
    const auto padded = [](std::string text, std::size_t size) {
        return text.append(size - text.size(), '\0');
    };
    const TemporaryFolder folder;
    const std::string library = folder.Path() + "\\doors (2).slb";
    // The address of DOOR is 0x8C, or 140: a header of 32 bytes and three entries of 36, the last
    // of them empty to end the list. LOST points far beyond the file.
    ASSERT_TRUE(WriteFileBytes(library, padded(kSignature.substr(0, 13) + " Library 1.0\r\n\x1A", 32) +
                                            padded("LOST", 32) + "\xFF\xFF\xFF\xFF" + padded("DOOR", 32) +
                                            padded("\x8C", 4) + padded("", 36) + kLowByteFirst));

    // The library's own name has brackets, so the slide's name must be taken from the last pair.
    // It is found without regard to case.
    EXPECT_EQ(ReadSlide(library + "(door)").marks.size(), 3u);
    // An empty name must not match the empty entry that ends the list.
    for (const char* entry : {"(lost)", "(window)", "()", ""})
        EXPECT_THROW(ReadSlide(library + entry), DrawingError) << entry;
    std::filesystem::resize_file(ToNativePath(library), std::uintmax_t{1} << 40);
    EXPECT_THROW(ReadSlide(library + "(door)"), DrawingError);
}

} // namespace
} // namespace host
