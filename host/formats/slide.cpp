/*
 * Makes, prints and parses slides, pictures of a view as coloured lines and filled polygons on a
 * grid of dots. MakeSlide renders the drawing onto a SlideSurface, which clips and rounds what is
 * painted and collects it as marks. PrintSlide writes the marks out as records of 16-bit words,
 * and ParseSlide rebuilds them, taking also the older header, the other byte order and the
 * relative lines that PrintSlide does not produce. ReadSlide finds the bytes, in a file of their
 * own or inside a library, and passes them to ParseSlide.
 */
#include "host/formats/slide.h"

#include "host/display/painting.h"
#include "host/formats/input_file.h"
#include "platform/system/code_page.h"

#include <bit>

namespace host {
namespace {

using namespace std::string_view_literals;

constexpr auto kSlideSignature = "AutoCAD Slide\r\n\x1A\0"sv;
constexpr auto kLibrarySignature = "AutoCAD Slide Library 1.0\r\n\x1A\0\0\0\0"sv;
constexpr int kSlideType = 86;
constexpr int kOldLevel = 1;
constexpr int kLevel = 2;
constexpr double kAspectUnit = 1e7;
constexpr int kByteOrderTest = 0x1234;
constexpr int kHardwareFill = 2;
constexpr std::size_t kEntryNameSize = 32;
// Far more than a view of a drawing needs. A larger file is refused unread, for a slide costs memory and
// time in proportion to its size.
constexpr std::size_t kMostSlideBytes = std::size_t{8} << 20;
constexpr std::size_t kMostLibraryBytes = std::size_t{64} << 20;

// The high byte of a record's first word. Below 0x80 that word is the X with which a line starts.
enum RecordKind { kOffsetLine = 0xFB, kEnd, kPolygon, kJoinedLine, kColor };

constexpr double kLongerSide = 1600;
constexpr std::size_t kMostCorners = 10;

// Receives painting in dots with Y pointing down and stores marks with Y pointing up. The frame is
// taken from slide.highestDot, which must therefore be set before the surface is made; the slide
// must outlive the surface.
class SlideSurface final : public Surface {
public:
    explicit SlideSurface(Slide& slide) : m_slide(slide), m_frame{{}, slide.highestDot} {}

    void Stroke(std::span<const Vec2> points, const Pen& pen) override
    {
        // Each segment becomes a mark of its own, so fewer than two points draw nothing.
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 from = points[i - 1];
            const Vec2 along = points[i] - from;
            // The clip gives two fractions of the segment: in a frame 200 wide, a line from x =
            // -100 to 100 keeps .5 to 1 and so starts at x = 0.
            if (const auto part = ClipSegment(from, points[i], m_frame))
                Add({IndexOf(pen), false, {from + along * part->first, from + along * part->second}});
        }
    }

    // What the format's polygons cannot hold is filled line by line.
    void Fill(const Loops& loops, FillKind kind, const Pen& pen) override
    {
        // A slide can add lines but cannot cover them.
        if (kind == FillKind::mask)
            return;
        if (kind == FillKind::solid && loops.size() == 1) {
            // Clipping can add or remove corners, so they are counted afterwards. A loop that ends
            // up with fewer than 3 or more than kMostCorners goes on to the outline and rows
            // below.
            const Path corners = ClipLoop(loops.front(), m_frame);
            if (corners.size() >= 3 && corners.size() <= kMostCorners)
                return Add({IndexOf(pen), true, corners});
        }
        // Copied by value, because the first point is appended to close the outline.
        for (Path loop : loops) {
            loop.push_back(loop.front());
            Stroke(loop, pen);
        }
        // Horizontal rows, one dot apart to leave no gaps, or three for a tint so that it looks
        // lighter.
        const Hatching rows{loops, {{{}, {1, 0}, {0, kind == FillKind::tint ? 3.0 : 1.0}}}};
        rows.Expand(m_frame, 0, [&](Vec2 from, Vec2 to) { Add({IndexOf(pen), false, {from, to}}); });
    }

private:
    // A slide has only the colours of the index.
    int IndexOf(const Pen& pen)
    {
        if (!pen.trueColor)
            return pen.color;
        // Marks of one colour tend to come in runs, so the last search for the nearest index is
        // kept. m_lastTrueColor starts out empty, which makes the first true colour always search.
        if (pen.trueColor != m_lastTrueColor)
            m_lastIndex = NearestIndexedColor(*pen.trueColor);
        m_lastTrueColor = pen.trueColor;
        return m_lastIndex;
    }

    void Add(Slide::Mark mark)
    {
        // Rounded before the comparison below, so that successive marks falling on the same dots
        // are stored once. With a highest Y of 1200, a point painted at 0.4 is stored at 1200.
        for (Vec2& point : mark.points)
            point = {std::round(point.x), m_slide.highestDot.y - std::round(point.y)};
        if (m_slide.marks.empty() || m_slide.marks.back() != mark)
            m_slide.marks.push_back(std::move(mark));
    }

    Slide& m_slide;
    Rect m_frame;
    std::optional<Rgb> m_lastTrueColor;
    int m_lastIndex = kForegroundColor;
};

void Put(std::string& bytes, double number, int size = 2)
{
    // Low byte first: 0x1234 becomes 34 12, and -1 becomes FF FF in two bytes.
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(std::llround(number) >> 8 * i);
}

void Put(std::string& bytes, Vec2 point)
{
    Put(bytes, point.x);
    Put(bytes, point.y);
}

void PutPolygon(std::string& bytes, const Path& corners)
{
    const auto put = [&bytes](Vec2 point) {
        Put(bytes, kPolygon << 8);
        Put(bytes, point);
    };
    // The same record opens and closes the polygon. It holds the corner count as X, and its Y of
    // -1 sets it apart from corners, whose Y is not negative. A triangle takes five records of six
    // bytes.
    const Vec2 bracket{static_cast<double>(corners.size()), -1};
    put(bracket);
    std::ranges::for_each(corners, put);
    put(bracket);
}

[[noreturn]] void FailAsDamaged()
{
    throw DrawingError("幻灯片文件已损坏");
}

// A cursor over bytes that it does not own. Everything is read through Take, which throws when too
// few are left, so truncated input ends in an error and not in a read past the end. A copy
// advances independently, which ReadHeader uses to look ahead.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_rest(bytes) {}

    std::string_view Take(std::size_t count)
    {
        if (count > m_rest.size())
            FailAsDamaged();
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    void Expect(std::string_view signature)
    {
        if (Take(signature.size()) != signature)
            FailAsDamaged();
    }

    // Low byte first.
    std::uint64_t Number(std::size_t size)
    {
        std::uint64_t number = 0;
        const std::string_view bytes = Take(size);
        for (std::size_t i = 0; i < size; ++i)
            number |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
        return number;
    }

    // In the byte order of the machine that made the slide.
    std::uint16_t Word()
    {
        const auto word = static_cast<std::uint16_t>(Number(2));
        // Rotating a 16-bit word by 8 swaps its two bytes.
        return highByteFirst ? std::rotl(word, 8) : word;
    }

    double Coordinate() { return static_cast<std::int16_t>(Word()); }
    // Braces evaluate their elements from left to right, so X is read before Y; function arguments
    // would not guarantee that order.
    Vec2 Point() { return {Coordinate(), Coordinate()}; }
    double Offset() { return static_cast<std::int8_t>(Number(1)); }

    bool highByteFirst = false;

private:
    std::string_view m_rest;
};

Slide ReadHeader(ByteReader& reader)
{
    reader.Expect(kSlideSignature);
    const auto type = reader.Number(1);
    const auto level = reader.Number(1);
    if (type != kSlideType || (level != kOldLevel && level != kLevel))
        FailAsDamaged();
    if (level == kLevel) {
        // The test word lies 10 bytes ahead, behind the size (4), the aspect (4) and the fill word
        // (2), yet the size already depends on the byte order. The copy reads it low byte first,
        // and a mismatch switches the order. The same word is checked again below, so one that
        // fits neither order is refused.
        ByteReader ahead = reader;
        ahead.Take(10);
        reader.highByteFirst = ahead.Word() != kByteOrderTest;
    }

    Slide slide;
    slide.highestDot = reader.Point();
    // The newer level stores the ratio in units of 1/kAspectUnit, so 15000000 is 1.5; the old one
    // stores the bits of a double. Both are read low byte first, whatever the order of the words.
    slide.aspect = level == kLevel ? static_cast<double>(reader.Number(4)) / kAspectUnit
                                   : std::bit_cast<double>(reader.Number(8));
    reader.Take(2);
    if (level == kOldLevel)
        reader.Take(1);
    else if (reader.Word() != kByteOrderTest)
        FailAsDamaged();
    // The ratio's test is written as a negation so that NaN, which the bits of an old header can
    // hold, fails it too.
    if (slide.highestDot.x <= 0 || slide.highestDot.y <= 0 || !(slide.aspect > 1e-4 && slide.aspect < 1e4))
        FailAsDamaged();
    return slide;
}

// The opening record's first word has been read. A negative Y marks that record and the closing one.
Path ReadPolygon(ByteReader& reader)
{
    // The count in the opening record is read past and not relied on; the closing record's
    // negative Y ends the loop.
    reader.Point();
    for (Path corners;;) {
        if (reader.Word() >> 8 != kPolygon)
            FailAsDamaged();
        const Vec2 corner = reader.Point();
        if (corner.y < 0)
            return corners;
        corners.push_back(corner);
    }
}

std::string_view SlideInLibrary(std::string_view library, std::string_view name)
{
    ByteReader reader(library);
    reader.Expect(kLibrarySignature);
    for (;;) {
        std::string_view entry = reader.Take(kEntryNameSize);
        // Names are padded with NULs; one that fills all 32 bytes has none and is taken whole. An
        // empty name ends the directory.
        entry = entry.substr(0, entry.find('\0'));
        if (entry.empty())
            throw DrawingError("幻灯片库中没有 " + std::string(name));
        // Counted from the start of the library and not from this entry. A start beyond the end is
        // clamped, because substr would throw its own exception; the empty view that results fails
        // in ParseSlide as damaged. The slide's end is not known here, so what follows it is
        // passed along, and ParseSlide stops at the end record.
        const std::size_t start = reader.Number(4);
        if (EqualsNoCase(FromCodePage(entry), name))
            return library.substr(std::min(start, library.size()), kMostSlideBytes);
    }
}

} // namespace

Slide MakeSlide(SpatialIndex& index, const ViewTransform& view)
{
    // A view of 800 by 600 pixels is magnified by 2 to 1600 by 1200 dots. The units per pixel are
    // divided by the same factor below, so the slide shows the same part of the drawing. A very
    // narrow view still gets 16 dots on its shorter side.
    const double magnification = kLongerSide / std::max(view.size.x, view.size.y);
    const auto dots = [magnification](double pixels) {
        return std::max(std::round(pixels * magnification), 16.0);
    };
    const Vec2 size{dots(view.size.x), dots(view.size.y)};
    Slide slide{size, size.x / size.y, {}};
    SlideSurface surface(slide);
    RenderDrawing(index, {view.centre, view.unitsPerPixel / magnification, size}, surface);
    return slide;
}

std::string PrintSlide(const Slide& slide)
{
    std::string bytes(kSlideSignature);
    // The order and sizes of these fields must match ReadHeader, which looks for the byte order
    // word at a fixed distance.
    Put(bytes, kSlideType, 1);
    Put(bytes, kLevel, 1);
    Put(bytes, slide.highestDot);
    Put(bytes, slide.aspect * kAspectUnit, 4);
    Put(bytes, kHardwareFill);
    Put(bytes, kByteOrderTest);

    std::optional<int> color;
    for (const Slide::Mark& mark : slide.marks) {
        // `color` starts out empty, so the first mark always writes its colour; later ones do so
        // only on a change. Colour 1 goes out as the word 0xFF01.
        if (std::exchange(color, mark.color) != mark.color)
            Put(bytes, kColor << 8 | (mark.color & 0xFF));
        if (mark.filled) {
            PutPolygon(bytes, mark.points);
        } else {
            // The line's first X is itself the record's first word, so its high byte must stay
            // below 0x80, as it does for the dots of a slide from MakeSlide.
            Put(bytes, mark.points.front());
            Put(bytes, mark.points.back());
        }
    }
    Put(bytes, kEnd << 8);
    return bytes;
}

Slide ParseSlide(std::string_view bytes)
{
    ByteReader reader(bytes);
    Slide slide = ReadHeader(reader);
    int color = kForegroundColor;
    Vec2 last;
    // Only the end record stops the loop; if the bytes run out first, Word throws.
    for (std::uint16_t word = reader.Word(); word >> 8 != kEnd; word = reader.Word()) {
        const int kind = word >> 8;
        // Relative records keep their first offset in the low byte, as a signed number: 0xFE05
        // starts with an X offset of 5.
        const double firstOffset = static_cast<std::int8_t>(word);
        // The point before this record. `last` changes below while both ends of an offset line are
        // still measured from the old one.
        const Vec2 base = last;
        if (kind == kColor) {
            color = word & 0xFF;
        } else if (kind == kPolygon) {
            slide.marks.push_back({color, true, ReadPolygon(reader)});
        } else if (kind == kJoinedLine) {
            // From (100, 50), the word 0xFE05 and the byte 0xFD lead to (105, 47), from which the
            // next relative record counts.
            last = base + Vec2{firstOffset, reader.Offset()};
            slide.marks.push_back({color, false, {base, last}});
        } else if (kind == kOffsetLine) {
            // Here `last` becomes the start of the new line and not its end, as it does for
            // absolute lines too.
            last = base + Vec2{firstOffset, reader.Offset()};
            slide.marks.push_back({color, false, {last, base + Vec2{reader.Offset(), reader.Offset()}}});
        } else if (kind < 0x80) {
            last = {static_cast<double>(word), reader.Coordinate()};
            slide.marks.push_back({color, false, {last, reader.Point()}});
        } else {
            FailAsDamaged();
        }
    }
    return slide;
}

Slide ReadSlide(std::string_view name)
{
    if (!name.ends_with(')'))
        return ParseSlide(ReadInputFile(name, kMostSlideBytes));
    // Either name may hold parentheses of its own.
    constexpr std::string_view kSeam = ".slb(";
    // The last seam is taken, and lower case serves the search alone. In "parts.slb(BOLT)" the
    // seam is at 5 and the entry at 10, which gives "parts.slb" and "BOLT".
    const std::size_t seam = ToLower(name).rfind(kSeam);
    if (seam == name.npos)
        FailAsDamaged();
    const std::size_t entry = seam + kSeam.size();
    const std::string library = ReadInputFile(name.substr(0, entry - 1), kMostLibraryBytes);
    return ParseSlide(SlideInLibrary(library, name.substr(entry, name.size() - entry - 1)));
}

} // namespace host
