#include "blocklib/browser/metafile.h"

#include "blocklib/browser/isolated_run.h"
#include "platform/system/code_page.h"
#include "platform/ui/qt_text.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QtEndian>
#include <QtMath>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int kLongerSide = 480;

QSize PictureSize(QSizeF natural)
{
    return natural.scaled(kLongerSide, kLongerSide, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

// The drawn picture crosses from the isolated process as its width, its height and its pixels, so that the
// process needs no encoder and the caller no decoder.
bool WritePicture(const QImage& picture, std::FILE* stream)
{
    const quint32 size[] = {static_cast<quint32>(picture.width()), static_cast<quint32>(picture.height())};
    if (std::fwrite(size, sizeof size, 1, stream) != 1)
        return false;
    for (int y = 0; y < picture.height(); ++y) {
        if (std::fwrite(picture.constScanLine(y), sizeof(QRgb), picture.width(), stream) !=
            static_cast<std::size_t>(picture.width()))
            return false;
    }
    return true;
}

QImage ReadPicture(const std::string& written)
{
    quint32 size[2] = {};
    if (written.size() < sizeof size)
        return {};
    std::memcpy(size, written.data(), sizeof size);
    const auto [width, height] = size;
    if (width == 0 || height == 0 || width > kLongerSide || height > kLongerSide ||
        written.size() != sizeof size + std::size_t{width} * height * sizeof(QRgb))
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), written.data() + sizeof size + y * width * sizeof(QRgb),
                    width * sizeof(QRgb));
    return picture;
}

// EMF: through SVG.

// Where an EMF's header has these numbers.
enum class EmfField { HeaderSize = 4, Signature = 40, FileSize = 48 };

std::size_t Read(std::string_view emf, EmfField field)
{
    const auto offset = static_cast<std::size_t>(field);
    return offset + sizeof(quint32) <= emf.size() ? qFromLittleEndian<quint32>(emf.data() + offset) : 0;
}

bool IsEmf(std::string_view bytes)
{
    return Read(bytes, EmfField::Signature) == qFromLittleEndian<quint32>(" EMF");
}

// A metafile starts out with a white brush, but the library with a black one.
void SelectWhiteBrush(std::string& emf)
{
    constexpr std::string_view kRecord("\x25\0\0\0\x0C\0\0\0\0\0\0\x80", 12);
    emf.insert(std::min(Read(emf, EmfField::HeaderSize), emf.size()), kRecord);
}

// The SVG reader drops whatever a path holds beyond some 32,000 points, and a hatch holds more.
constexpr std::size_t kMostPathCommands = 8000;

bool IsCommand(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E';
}

// The data of a path that is only stroked, cut into pieces that each go on from where the last one ended.
std::vector<std::string> CutPathData(std::string_view data)
{
    const bool closes = data.find_first_of("Zz") != data.npos;
    std::vector<std::string> pieces(1);
    std::size_t commands = 0;
    std::string_view lastPoint;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t next = data.find_first_of("ACHLMQSTVZachlmqstvz", at + 1);
        const std::string_view command = data.substr(at, next == data.npos ? data.npos : next - at);
        const bool moves = command.front() == 'M';
        if (IsCommand(command.front()) && ++commands > kMostPathCommands && (moves || !closes) &&
            (moves || !lastPoint.empty())) {
            pieces.emplace_back(moves ? "" : "M " + std::string(lastPoint) + " ");
            commands = 1;
        }
        pieces.back() += command;
        // Only an absolute command that ends on a pair of coordinates tells where the next one starts.
        const std::string_view arguments = command.substr(1);
        const std::size_t end = arguments.find_last_not_of(' ');
        const std::size_t start = arguments.find_last_of(' ', end);
        lastPoint = std::isupper(static_cast<unsigned char>(command.front())) && end != arguments.npos
                        ? arguments.substr(start == arguments.npos ? 0 : start + 1, end - start)
                        : std::string_view();
        if (lastPoint.find(',') == lastPoint.npos)
            lastPoint = {};
        at = next == data.npos ? data.size() : next;
    }
    return pieces;
}

std::optional<double> AttributeIn(std::string_view tag, std::string_view name)
{
    const std::string opening = " " + std::string(name) + "=\"";
    const std::size_t start = tag.find(opening);
    if (start == tag.npos)
        return std::nullopt;
    const char* const value = tag.data() + start + opening.size();
    double number = 0;
    // Written with a point whatever the locale.
    if (std::from_chars(value, tag.data() + tag.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

// A line thinner than a pixel is drawn one pixel wide, as a screen shows a thin pen. It is also drawn far
// faster, and a scribble of half a million points would not be done in time otherwise.
std::string WithHairline(std::string_view attributes, double pixelsPerUnit)
{
    constexpr std::string_view kWidth = " stroke-width=\"";
    const std::optional<double> width = AttributeIn(attributes, "stroke-width");
    if (!width || *width * pixelsPerUnit >= 1)
        return std::string(attributes);
    const std::size_t start = attributes.find(kWidth);
    const std::size_t end = attributes.find('"', start + kWidth.size());
    return std::string(attributes.substr(0, start)) +
           " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"" +
           std::string(attributes.substr(end + 1));
}

// The paths as the SVG reader can draw them whole, and in time.
std::string PreparePaths(std::string_view svg, double pixelsPerUnit)
{
    constexpr std::string_view kOpening = "<path d=\"";
    std::string prepared;
    std::size_t at = 0;
    for (std::size_t path = 0; (path = svg.find(kOpening, at)) != svg.npos;) {
        const std::size_t dataStart = path + kOpening.size();
        const std::size_t dataEnd = svg.find('"', dataStart);
        const std::size_t tagEnd = svg.find('>', dataEnd);
        if (tagEnd == svg.npos)
            break;
        const std::string rest = WithHairline(svg.substr(dataEnd, tagEnd + 1 - dataEnd), pixelsPerUnit);
        const std::string_view data = svg.substr(dataStart, dataEnd - dataStart);
        prepared += svg.substr(at, dataStart - at);
        // A path of its own parts stays whole.
        if (svg[tagEnd - 1] != '/' || rest.find(" fill=\"none\"") == rest.npos) {
            prepared += std::string(data) + rest;
        } else {
            const std::vector<std::string> pieces = CutPathData(data);
            for (std::size_t i = 0; i < pieces.size(); ++i)
                prepared += (i == 0 ? "" : std::string(kOpening)) + pieces[i] + rest;
        }
        at = tagEnd + 1;
    }
    return prepared + std::string(svg.substr(at));
}

// The picture's pixels over the SVG's units.
double PixelsPerUnit(std::string_view svg)
{
    const std::size_t start = svg.find("<svg");
    if (start == svg.npos)
        return 1;
    const std::string_view tag = svg.substr(start, svg.find('>', start) - start);
    const std::optional<double> width = AttributeIn(tag, "width");
    const std::optional<double> height = AttributeIn(tag, "height");
    if (!width || !height || !(*width > 0) || !(*height > 0))
        return 1;
    return PictureSize({*width, *height}).width() / *width;
}

bool WriteEmf(std::string& emf, std::FILE* stream)
{
    if (const std::size_t declared = Read(emf, EmfField::FileSize); declared == 0 || declared > emf.size())
        return false;
    SelectWhiteBrush(emf);
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t size = 0;
    if (!emf2svg(emf.data(), emf.size(), &svg, &size, &options))
        return false;

    const std::string_view written(svg, size);
    QSvgRenderer renderer;
    if (!renderer.load(QByteArray::fromStdString(PreparePaths(written, PixelsPerUnit(written)))) ||
        renderer.defaultSize().isEmpty())
        return false;
    QImage picture(PictureSize(renderer.defaultSize()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return WritePicture(picture, stream);
}

// WMF: through the drawing library.

enum WmfFunction : quint16 {
    kEndOfFile = 0,
    kSetMapMode = 0x0103,
    kSetWindowExt = 0x020C,
    kSetViewportExt = 0x020E
};
enum MapMode { kIsotropic = 7, kAnisotropic = 8 };
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableHeaderSize = 22;
// What the drawing library takes for the viewport when a metafile scales its window but names none.
constexpr double kDefaultViewport = 1024;

// How many of the drawing library's units one of the metafile's own is wide and high. In a mapping mode
// that scales the window into the viewport the two differ, and the picture would come out square.
QSizeF UnitSize(std::string_view wmf)
{
    const auto word = [&](std::size_t at) -> quint16 {
        return at + 2 <= wmf.size() ? qFromLittleEndian<quint16>(wmf.data() + at) : 0;
    };
    const auto number = [&](std::size_t at) { return static_cast<qint16>(word(at)); };
    std::size_t at =
        wmf.size() >= 4 && qFromLittleEndian<quint32>(wmf.data()) == kPlaceableKey ? kPlaceableHeaderSize : 0;
    at += 2 * std::size_t{word(at + 2)};

    int mode = 0;
    QSizeF window;
    QSizeF viewport(kDefaultViewport, kDefaultViewport);
    for (std::size_t words = 0; at + 6 <= wmf.size(); at += 2 * words) {
        words = qFromLittleEndian<quint32>(wmf.data() + at);
        const quint16 function = word(at + 4);
        if (function == kEndOfFile || words < 3 || words > wmf.size() / 2)
            break;
        const std::size_t parameters = at + 6;
        if (function == kSetMapMode)
            mode = number(parameters);
        else if (function == kSetWindowExt || function == kSetViewportExt)
            (function == kSetWindowExt ? window : viewport) =
                QSizeF(std::abs(number(parameters + 2)), std::abs(number(parameters)));
    }
    if ((mode != kIsotropic && mode != kAnisotropic) || window.isEmpty() || viewport.isEmpty())
        return {1, 1};
    return {viewport.width() / window.width(), viewport.height() / window.height()};
}

// The drawing library has no glyphs for Chinese and reads every byte as a Latin letter, so texts are kept
// aside and drawn afterwards, decoded by the character set of their font.
struct Label {
    QString text;
    QString face;
    // The point that the metafile gave.
    QPointF at;
    // How much of the text's width lies before that point: none, a half or all.
    double share;
    double height;
    double degrees;
    QColor color;
    // Filled behind the text when it is opaque.
    std::optional<QColor> ground;
    int weight;
    bool italic;
};

int CodePageOf(int charSet)
{
    switch (charSet) {
    case 0:
        return 1252;
    case 128:
        return 932;
    case 129:
        return 949;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 238:
        return 1250;
    default:
        // GB 2312, and the default character set of a Chinese system.
        return kChineseCodePage;
    }
}

void KeepLabel(wmfAPI* api, wmfDrawText_t* text)
{
    const wmfFont& font = *text->dc->font;
    const int codePage = CodePageOf(font.lfCharSet);
    const wmfRGB& color = text->dc->textcolor;
    const wmfRGB& ground = text->dc->bgcolor;
    constexpr int kOpaque = 2;
    constexpr int kHorizontalAlignment = 6;
    constexpr int kRight = 2;
    constexpr int kCentre = 6;
    const int alignment = text->dc->textalign & kHorizontalAlignment;
    char* const bytes = text->str ? text->str : const_cast<char*>("");

    // The library moves the point back by half the width that it guesses, also for a text aligned to the
    // right; that step is undone here.
    const double guessed =
        static_cast<wmfFontData*>(api->font_data)->stringwidth(api, text->dc->font, bytes) *
        text->font_height;
    const double angle = qDegreesToRadians(font.lfEscapement / 10.0);
    const double undone = alignment == 0 ? 0 : guessed / 2;
    Label label{ToQString(FromCodePage(bytes, codePage)),
                ToQString(FromCodePage(font.lfFaceName ? font.lfFaceName : "", codePage)),
                {text->pt.x + undone * std::cos(angle), text->pt.y - undone * std::sin(angle)},
                alignment == kCentre  ? 0.5
                : alignment == kRight ? 1.0
                                      : 0.0,
                text->font_height,
                font.lfEscapement / 10.0,
                QColor(color.r, color.g, color.b),
                std::nullopt,
                font.lfWeight,
                font.lfItalic != 0};
    if (text->dc->bgmode == kOpaque)
        label.ground = QColor(ground.r, ground.g, ground.b);
    static_cast<std::vector<Label>*>(api->user_data)->push_back(std::move(label));
}

void DrawLabels(QImage& picture, const std::vector<Label>& labels, const wmfD_Rect& box)
{
    const double across = picture.width() / std::max(1e-9, double{box.BR.x - box.TL.x});
    const double down = picture.height() / std::max(1e-9, double{box.BR.y - box.TL.y});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Label& label : labels) {
        QFont font(label.face);
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(label.height * down))));
        font.setWeight(label.weight >= 600 ? QFont::Bold : QFont::Normal);
        font.setItalic(label.italic);
        painter.save();
        painter.setFont(font);
        painter.setPen(label.color);
        painter.translate((label.at.x() - box.TL.x) * across, (label.at.y() - box.TL.y) * down);
        painter.rotate(-label.degrees);
        const QFontMetricsF metrics(font);
        const QPointF start(-label.share * metrics.horizontalAdvance(label.text), 0);
        if (label.ground)
            painter.fillRect(metrics.boundingRect(label.text).translated(start), *label.ground);
        painter.drawText(start, label.text);
        painter.restore();
    }
}

bool WriteWmf(std::string& wmf, std::FILE* stream)
{
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    wmfD_Rect box{};
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None ||
        wmf_mem_open(api, reinterpret_cast<unsigned char*>(wmf.data()), std::ssize(wmf)) != wmf_E_None ||
        wmf_scan(api, 0, &box) != wmf_E_None)
        return false;

    std::vector<Label> labels;
    api->user_data = &labels;
    static_cast<wmfFunctionReference*>(api->function_reference)->draw_text = KeepLabel;

    const QSizeF unit = UnitSize(wmf);
    const QSize size =
        PictureSize({(box.BR.x - box.TL.x) / unit.width(), (box.BR.y - box.TL.y) / unit.height()});
    wmf_gd_t& output = *WMF_GD_GetData(api);
    output.type = wmf_gd_image;
    output.bbox = box;
    output.width = size.width();
    output.height = size.height();
    if (wmf_play(api, 0, &box) != wmf_E_None || !output.gd_image)
        return false;

    const int* pixels = wmf_gd_image_pixels(output.gd_image);
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = 0xFF000000 | (pixels[y * size.width() + x] & 0xFFFFFF);
    }
    DrawLabels(picture, labels, box);
    return WritePicture(picture, stream);
}

} // namespace

QImage RenderMetafile(std::string bytes)
{
    const auto write = IsEmf(bytes) ? WriteEmf : WriteWmf;
    // The process that draws has this thread alone. Workers that the image library keeps waiting after it has
    // shrunk a picture would be missing there, and a picture shrunk there would wait for them until its time
    // is up; so they are let go first.
    QThreadPool::globalInstance()->waitForDone();
    // Neither library is proof against a damaged file, and a large one takes long to draw.
    return ReadPicture(RunIsolated([&](std::FILE* stream) { return write(bytes, stream); }));
}
