#include "blocklib/browser/show_picture.h"

#include "blocklib/browser/isolated_run.h"
#include "tests/blocklib/browser/window_test.h"

#include <QBuffer>

namespace {

// Every picture here is red and twice as wide as it is high.
std::string Raster(const char* format)
{
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer file;
    picture.save(&file, format);
    return file.data().toStdString();
}

template <class Number>
std::string Bytes(const std::vector<Number>& numbers)
{
    return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(Number)};
}

std::string Words(const std::vector<std::uint16_t>& words)
{
    return Bytes(words);
}

std::string Gif()
{
    const std::string palette = Words({0x00FF, 0, 0});
    return "GIF87a" + Words({2, 1, 0x80}) + '\0' + palette + ',' +
           Words({0, 0, 2, 1, 0x0200, 0x0402, 0x000A}) + ';';
}

std::string Wmf()
{
    return Words({0xCDD7, 0x9AC6, 0, 0, 0, 200, 100, 100, 0, 0, 0x57D9}) + // where it is placed
           Words({1, 9, 0x300, 40, 0, 1, 7, 0, 0}) +                       // header
           Words({5, 0, 0x020B, 0, 0, 5, 0, 0x020C, 100, 200}) +           // window
           Words({7, 0, 0x02FC, 0, 0xFF, 0, 0, 4, 0, 0x012D, 0}) +         // brush
           Words({7, 0, 0x041B, 100, 200, 0, 0, 3, 0, 0});                 // rectangle, end
}

std::string Emf()
{
    return Bytes<int>({1, 88, 0, 0, 200, 100, 0, 0, 5000, 2500, 0x464D4520, 0x10000}) + // header
           Bytes<int>({168, 5, 2, 0, 0, 0, 1000, 1000, 250, 250}) +                     // counts, device
           Bytes<int>({39, 24, 1, 0, 0xFF, 0, 37, 12, 1}) +                             // brush
           Bytes<int>({43, 24, 0, 0, 200, 100, 14, 20, 0, 16, 20});                     // rectangle, end
}

class Cell : public WindowTest {
protected:
    Cell()
    {
        cell.resize(100, 100);
        cell.SetBackColor(0xFF0000);
    }

    CString Show(const CString& name, std::string_view bytes)
    {
        Put(name, bytes);
        cell.SetFileName(Suite(name));
        return cell.accessibleName().toStdString();
    }

    bool IsRedAt(int y)
    {
        const QColor color = cell.grab().toImage().pixelColor(50, y);
        return color.red() > 240 && color.green() < 16;
    }

    ShowPicture cell{nullptr};
};

TEST_F(Cell, FitsOrStretchesEachKindOfPicture)
{
    const std::pair<CString, std::string> files[] = {{"a.jpg", Raster("JPG")},
                                                     {"a.BMP", Raster("BMP")},
                                                     {"a.gif", Gif()},
                                                     {"a.wmf", Wmf()},
                                                     {"a.emf", Emf()}};
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        cell.SetIsFill(false);
        EXPECT_EQ(Show(name, bytes), name);
        EXPECT_TRUE(IsRedAt(30) && IsRedAt(70));
        EXPECT_EQ(cell.grab().toImage().pixelColor(50, 20), Qt::blue);
        cell.SetIsFill(true);
        EXPECT_TRUE(IsRedAt(20));

        EXPECT_EQ(Show(name, bytes.substr(0, 20)), "显示图片文件出错：\n" + name);
        EXPECT_FALSE(IsRedAt(50));
    }
}

TEST_F(Cell, SurvivesAMetafileThatIsCutOrSpoilt)
{
    for (const auto& [name, bytes] : {std::pair<CString, std::string>{"a.wmf", Wmf()}, {"a.emf", Emf()}}) {
        for (std::size_t place = 0; place < bytes.size() - 8; place += 12) {
            EXPECT_EQ(Show(name, bytes.substr(0, place)), "显示图片文件出错：\n" + name) << place;
            Show(name, std::string(bytes).replace(place, 4, "\xF0\xFF\xFF\x7F"));
        }
    }
}

TEST(IsolatedRun, GivesNothingOfWorkThatCrashes)
{
    const auto crash = [](std::FILE* stream) -> bool {
        std::fputs("half a picture", stream);
        std::fflush(stream);
        std::abort();
    };
    EXPECT_EQ(RunIsolated(crash), "");
}

} // namespace
