#include "blocklib/browser/picture_file.h"

#include "blocklib/browser/metafile.h"
#include "platform/system/files.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace {

// Far more than any preview needs. A larger file is refused unread.
constexpr std::size_t kMostFileBytes = std::size_t{64} << 20;
// A cell, and even the enlarged view, shows far less than a photo holds; metafiles are drawn this large too.
constexpr int kLongestSide = 480;
constexpr std::string_view kBitmapSignature = "BM";

QSize PreviewSize(QSize natural)
{
    if (natural.width() <= kLongestSide && natural.height() <= kLongestSide)
        return natural;
    return natural.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

// Windows draws a 32-bit bitmap whose alpha bytes are all zero as opaque, and some programs write them so.
void IgnoreEmptyAlpha(QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32)
        return;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; }))
            return;
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::for_each(row, row + picture.width(), [](QRgb& pixel) { pixel |= qRgba(0, 0, 0, 0xFF); });
    }
}

// Upright as a camera meant it, and no larger than a preview.
QImage ReadRaster(const std::string& bytes)
{
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    // Decoding a photo at full size only to shrink it would cost tens of megabytes a cell.
    if (const QSize natural = reader.size();
        natural.isValid() && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(PreviewSize(natural));
    QImage picture = reader.read();
    if (bytes.starts_with(kBitmapSignature))
        IgnoreEmptyAlpha(picture);
    if (picture.isNull() || PreviewSize(picture.size()) == picture.size())
        return picture;
    return picture.scaled(PreviewSize(picture.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage LoadPicture(const CString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path, kMostFileBytes);
    if (!bytes)
        return {};
    if (QImage picture = ReadRaster(*bytes); !picture.isNull())
        return picture;
    return RenderMetafile(*bytes);
}
