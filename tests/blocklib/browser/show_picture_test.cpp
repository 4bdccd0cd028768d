/*
 * Builds small picture files of several formats, mostly byte by byte, and checks by the colour of
 * pixels what the picture cell draws from them. The builders return a whole file as a string; the
 * Cell fixture writes it to a folder, hands its path to a ShowPicture and returns the accessible
 * name, which is the file's name or an error text. Red pixels belong to the picture, blue ones to
 * the empty cell. Two tests do without the fixture and call the loading of a photo and the
 * isolated run directly.
 */
#include "blocklib/browser/show_picture.h"

#include "blocklib/browser/isolated_run.h"
#include "blocklib/browser/picture_file.h"
#include "platform/system/code_page.h"
#include "tests/blocklib/browser/window_test.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Every picture here is red and twice as wide as it is high.
std::string Raster(const char* format, QSize size = {16, 8})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer file;
    QImageWriter(&file, format).write(picture);
    return file.data().toStdString();
}

template <class Number>
std::string Bytes(const std::vector<Number>& numbers)
{
    // The memory is copied as it stands, so on a little-endian machine the numbers come out low
    // byte first, as the formats built here want them.
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

// As a camera stores a photo that it took turned on its side: the pixels stand, and the orientation tag of
// its EXIF block says that they are to be turned a quarter clockwise.
std::string Sideways(QSize upright = {16, 8})
{
    const std::string stored = Raster("JPG", upright.transposed());
    // A directory with a single entry, the orientation tag, whose value 6 asks for the quarter
    // turn.
    const std::string tiff = std::string("II*\0", 4) + Bytes<std::uint32_t>({8}) + Bytes<std::uint16_t>({1}) +
                             Bytes<std::uint16_t>({0x0112, 3}) + Bytes<std::uint32_t>({1}) +
                             Bytes<std::uint16_t>({6, 0}) + Bytes<std::uint32_t>({0});
    const std::string exif = std::string("Exif\0\0", 6) + tiff;
    // The length counts its own two bytes but not the marker before it: 2 + 6 + 26 = 34. Unlike
    // the numbers of the TIFF part, it is written high byte first.
    const auto length = static_cast<std::uint16_t>(2 + exif.size());
    const std::string segment =
        "\xFF\xE1" + std::string{static_cast<char>(length >> 8), static_cast<char>(length)} + exif;
    // Right after the start of the image.
    return stored.substr(0, 2) + segment + stored.substr(2);
}

std::string Words(const std::vector<std::uint16_t>& words)
{
    return Bytes(words);
}

std::string Gif()
{
    // Low byte first, the word 0x00FF gives FF 00, so the first colour of the palette is red and
    // the second black.
    const std::string palette = Words({0x00FF, 0, 0});
    return "GIF87a" + Words({2, 1, 0x80}) + '\0' + palette + ',' +
           Words({0, 0, 2, 1, 0x0200, 0x0402, 0x000A}) + ';';
}

// Of 32 bits a pixel, with alpha bytes that are all zero, as some programs write them.
std::string ClearBitmap()
{
    // Red is full and the top byte, the alpha, is 0; a reader that believed it would show nothing.
    const std::string pixels = Bytes(std::vector<std::uint32_t>(16 * 8, 0x00FF0000));
    const std::string header = Bytes<std::uint32_t>({108, 16, 8, 32 << 16 | 1, 3, 512, 2835, 2835, 0, 0}) +
                               Bytes<std::uint32_t>({0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0x73524742}) +
                               std::string(48, '\0');
    // The file's size is 14 + 108 + 512, the last being 16 by 8 pixels of 4 bytes; the pixels
    // start after both headers, at 122.
    return "BM" + Bytes<std::uint32_t>({14 + 108 + 512, 0, 14 + 108}) + header + pixels;
}

// Puts the placeable and the plain metafile header before the records and the end record behind
// them. The objects argument must cover the pens, brushes and fonts that exist at the same time.
std::string Placeable(std::uint16_t width, std::uint16_t height, std::uint16_t unitsPerInch,
                      const std::string& records, std::uint16_t objects = 1)
{
    const std::vector<std::uint16_t> placed = {0xCDD7, 0x9AC6, 0, 0, 0, width, height, unitsPerInch, 0, 0};
    // The checksum is the XOR of the ten words before it.
    std::uint16_t checksum = 0;
    for (const std::uint16_t word : placed)
        checksum ^= word;
    // The header names the longest record in words. The end record has 3, so that is the least.
    std::uint16_t largest = 3;
    // Each record begins with its own length in words, of which the low half is enough here, and
    // the loop steps from one to the next by it. A length of 0 would never let it move on.
    for (std::size_t at = 0; at + 2 <= records.size();) {
        const auto words = static_cast<std::uint16_t>(static_cast<unsigned char>(records[at]) |
                                                      static_cast<unsigned char>(records[at + 1]) << 8);
        largest = std::max(largest, words);
        at += 2 * std::size_t{words};
    }
    // All but the placeable header, in words: 9 of header, the records and 3 of end record.
    const auto size = static_cast<std::uint16_t>(9 + records.size() / 2 + 3);
    return Words(placed) + Words({checksum}) + Words({1, 9, 0x300, size, 0, objects, largest, 0, 0}) +
           records + Words({3, 0, 0});
}

// A program that scales its window into the viewport says so with a mapping mode.
std::string Wmf(bool scaled = false)
{
    // A record is its length in words, low half first, then its function number and its arguments.
    // The mapping mode has to stand before the window it applies to.
    return Placeable(200, 100, 100,
                     (scaled ? Words({4, 0, 0x0103, 8}) : "") +
                         Words({5, 0, 0x020B, 0, 0, 5, 0, 0x020C, 100, 200}) +   // window
                         Words({7, 0, 0x02FC, 0, 0xFF, 0, 0, 4, 0, 0x012D, 0}) + // brush
                         Words({7, 0, 0x041B, 100, 200, 0, 0}));                 // rectangle
}

// A red label in a Chinese font on a white band, aligned to its point as TA_LEFT, TA_RIGHT or TA_CENTER say.
std::string ChineseLabel(std::uint16_t alignment = 0, std::uint16_t x = 20)
{
    // Each of the two characters takes two bytes in a Chinese code page, which keeps the length
    // even, as a count in words needs.
    const std::string label = ToCodePage("螺栓");
    const std::string font =
        Words({static_cast<std::uint16_t>(-60), 0, 0, 0, 400, 0, 0x8600, 0, 0}) + "SimSun\0\0";
    // Brush and font exist together, hence the 2 objects. The text record has 3 words of head, 1
    // for the byte count, 2 of text and 2 for the point, 8 in all; the point is given with y
    // before x.
    return Placeable(
        400, 100, 100,
        Words(
            {7, 0, 0x02FC, 0, 0xFFFF, 0xFF, 0, 4, 0, 0x012D, 0, 7, 0, 0x041B, 100, 400, 0, 0}) + // white band
            Words({static_cast<std::uint16_t>(3 + font.size() / 2), 0, 0x02FB}) +
            font +                                                             // font
            Words({4, 0, 0x012D, 1, 5, 0, 0x0209, 0xFF, 0, 4, 0, 0x0102, 1}) + // colour, transparent
            Words({4, 0, 0x012E, alignment}) +
            Words({static_cast<std::uint16_t>(3 + 1 + label.size() / 2 + 2), 0, 0x0521,
                   static_cast<std::uint16_t>(label.size())}) +
            label + Words({20, x}),
        2);
}

std::string Emf()
{
    // The sizes have to add up to the 168 in the header: 88 for the header itself, 24 and 12 to
    // make and select the brush, 24 for the rectangle and 20 for the end, in 5 records.
    return Bytes<int>({1, 88, 0, 0, 200, 100, 0, 0, 5000, 2500, 0x464D4520, 0x10000}) + // header
           Bytes<int>({168, 5, 2, 0, 0, 0, 1000, 1000, 250, 250}) +                     // counts, device
           Bytes<int>({39, 24, 1, 0, 0xFF, 0, 37, 12, 1}) +                             // brush
           Bytes<int>({43, 24, 0, 0, 200, 100, 14, 20, 0, 16, 20});                     // rectangle, end
}

// Far more lines in one record than a path of the SVG reader holds.
std::string EmfHatch()
{
    constexpr int kLines = 20000;
    std::vector<std::int16_t> ends;
    // The integer division puts 200 lines on each of the 100 rows, so together they cover the
    // whole picture in red.
    for (int line = 0; line < kLines; ++line)
        ends.insert(ends.end(), {0, static_cast<std::int16_t>(line * 100 / kLines), 200,
                                 static_cast<std::int16_t>(line * 100 / kLines)});
    // The record has 32 bytes of head and 12 for each line: 4 for its number of points and 4 for
    // each of its two ends.
    const std::string lines = Bytes<int>({90, 32 + 12 * kLines, 0, 0, 200, 100, kLines, 2 * kLines}) +
                              Bytes(std::vector<int>(kLines, 2)) + Bytes(ends);
    const std::string records =
        Bytes<int>({38, 28, 1, 0, 1, 0, 0xFF, 37, 12, 1}) + lines + Bytes<int>({14, 20, 0, 16, 20});
    return Bytes<int>({1, 88, 0, 0, 200, 100, 0, 0, 5000, 2500, 0x464D4520, 0x10000}) +
           Bytes<int>({static_cast<int>(88 + records.size()), 5, 2, 0, 0, 0, 1000, 1000, 250, 250}) + records;
}

// A photo pasted into a metafile: far more pixels than the drawn picture has, so that they are scaled down.
std::string EmfPhoto()
{
    // At 3 bytes a pixel a row takes 3000 bytes, a multiple of 4, so the rows need no padding.
    constexpr int kWidth = 1000;
    constexpr int kHeight = 500;
    std::string pixels;
    for (int i = 0; i < kWidth * kHeight; ++i)
        pixels += std::string("\0\0\xFF", 3);
    const std::string info =
        Bytes<int>({40, kWidth, kHeight, 24 << 16 | 1, 0, static_cast<int>(pixels.size()), 0, 0, 0, 0});
    const int infoSize = static_cast<int>(info.size());
    const int pixelsSize = static_cast<int>(pixels.size());
    // The offsets count from the start of the record: 80 bytes of fixed fields, the 40 of the
    // bitmap header, and the pixels from 120.
    const std::string photo = Bytes<int>({81, 80 + infoSize + pixelsSize, 0, 0, 200, 100}) + // stretched bits
                              Bytes<int>({0, 0, 0, 0, kWidth, kHeight}) + // where from and to
                              Bytes<int>({80, infoSize, 80 + infoSize, pixelsSize, 0, 0x00CC0020, 200, 100}) +
                              info + pixels;
    const std::string records = photo + Bytes<int>({14, 20, 0, 16, 20});
    return Bytes<int>({1, 88, 0, 0, 200, 100, 0, 0, 5000, 2500, 0x464D4520, 0x10000}) +
           Bytes<int>({static_cast<int>(88 + records.size()), 3, 1, 0, 0, 0, 1000, 1000, 250, 250}) + records;
}

class Cell : public WindowTest {
protected:
    Cell()
    {
        cell.resize(100, 100);
        // The colour is given as blue, green, red, so this is blue.
        cell.SetBackColor(0xFF0000);
    }

    CString Show(const CString& name, std::string_view bytes)
    {
        Put(name, bytes);
        cell.SetFileName(Suite(name));
        return cell.accessibleName().toStdString();
    }

    // JPEG does not keep colours exactly, so a pure red cannot be asked for.
    static bool IsRed(QColor color) { return color.red() > 240 && color.green() < 16; }

    bool IsRedAt(int y, int x = 50) { return IsRed(cell.grab().toImage().pixelColor(x, y)); }

    // Where the cell shows red, or nearly so.
    std::vector<int> RedColumns()
    {
        const QImage shown = cell.grab().toImage();
        // A column is entered once for each red pixel in it, so the size of the list is the number
        // of red pixels.
        std::vector<int> columns;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor color = shown.pixelColor(x, y);
                if (color.red() > 200 && qMax(color.green(), color.blue()) < 100)
                    columns.push_back(x);
            }
        }
        return columns;
    }

    int RedPixels() { return static_cast<int>(RedColumns().size()); }

    ShowPicture cell{nullptr};
};

TEST_F(Cell, FitsOrStretchesEachKindOfPicture)
{
    const std::pair<CString, std::string> files[] = {{"a.jpg", Raster("JPG")},
                                                     {"a.BMP", Raster("BMP")},
                                                     {"a.gif", Gif()},
                                                     {"a.wmf", Wmf()},
                                                     {"a.emf", Emf()},
                                                     {"clear.bmp", ClearBitmap()},
                                                     {"sideways.jpg", Sideways()},
                                                     {"scaled.wmf", Wmf(true)},
                                                     {"hatch.emf", EmfHatch()},
                                                     // Shrinking the first sets workers going, which the next
                                                     // one would wait for in a process of its own.
                                                     {"large.bmp", Raster("BMP", {1600, 800})},
                                                     {"photo.emf", EmfPhoto()}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        cell.SetIsFill(false);
        EXPECT_EQ(Show(name, bytes), name);
        // A picture twice as wide as high fits the cell as 100 by 50, on rows 25 to 74. Row 20 is
        // therefore ground until the picture is stretched.
        EXPECT_TRUE(IsRedAt(30) && IsRedAt(70));
        EXPECT_EQ(cell.grab().toImage().pixelColor(50, 20), Qt::blue);
        cell.SetIsFill(true);
        EXPECT_TRUE(IsRedAt(20));

        // The file keeps its name but just its first 20 bytes, so the cell has to read it again
        // and must not go on showing the old picture.
        EXPECT_EQ(Show(name, bytes.substr(0, 20)), "显示图片文件出错：\n" + name);
        EXPECT_FALSE(IsRedAt(50));
    }
}

TEST_F(Cell, AVeryThinPictureKeepsALine)
{
    for (const QSize size : {QSize(400, 1), QSize(1, 400)}) {
        // Fitted to 100 pixels, a picture of 400 by 1 would be a quarter of a pixel thick and
        // could round away to nothing. The content is PNG in spite of the name.
        Show("rail.jpg", Raster("PNG", size));
        const bool across = size.width() > size.height();
        EXPECT_GT(RedPixels(), 90) << across;
        EXPECT_TRUE(across ? IsRedAt(49) : IsRedAt(50, 49)) << across;
    }
}

TEST_F(Cell, AWmfLabelShowsInItsOwnCharacters)
{
    Show("label.wmf", ChineseLabel());
    EXPECT_GT(RedPixels(), 30);

    // Each ends, or is centred, in the middle of the band.
    for (const auto& [alignment, lastOrMiddle] : {std::pair{2, true}, std::pair{6, false}}) {
        // The point at 200 is the middle of a band 400 wide and so falls on column 50 of the cell.
        // The tolerance leaves room for the blank edges of the characters.
        Show("label.wmf", ChineseLabel(static_cast<std::uint16_t>(alignment), 200));
        const std::vector<int> red = RedColumns();
        ASSERT_FALSE(red.empty()) << alignment;
        const auto [first, last] = std::ranges::minmax(red);
        EXPECT_NEAR(lastOrMiddle ? last : (first + last) / 2.0, 50, 3) << alignment;
    }
}

TEST(PictureFile, APhotoIsHeldNoLargerThanAPreviewAndUpright)
{
    const TemporaryFolder folder;
    const std::string photo = folder.Path() + "\\photo.jpg";
    ASSERT_TRUE(WriteFileBytes(photo, Sideways({4000, 3000})));
    // 4000 by 3000 keeps its proportions at 480 by 360; without the turn it would come out
    // standing.
    EXPECT_EQ(LoadPicture(photo).size(), QSize(480, 360));
}

TEST_F(Cell, SurvivesAMetafileThatIsCutOrSpoilt)
{
    for (const auto& [name, bytes] : {std::pair<CString, std::string>{"a.wmf", Wmf()}, {"a.emf", Emf()}}) {
        // The steps start with an empty file and stop early enough that the four bytes replaced
        // below lie within it.
        for (std::size_t place = 0; place < bytes.size() - 8; place += 12) {
            EXPECT_EQ(Show(name, bytes.substr(0, place)), "显示图片文件出错：\n" + name) << place;
            // Read low byte first, these bytes are 0x7FFFFFF0, a huge length or count wherever a
            // reader takes them for one. Such a file may still give a picture, so surviving it is
            // the whole test.
            Show(name, std::string(bytes).replace(place, 4, "\xF0\xFF\xFF\x7F"));
        }
    }
}

TEST(IsolatedRun, GivesNothingOfWorkThatCrashes)
{
    const auto crash = [](std::FILE* stream) -> bool {
        std::fputs("half a picture", stream);
        // The flush sends the text off before the abort, so the empty result shows that output
        // already written is thrown away too.
        std::fflush(stream);
        std::abort();
    };
    EXPECT_EQ(RunIsolated(crash), "");
}

} // namespace
