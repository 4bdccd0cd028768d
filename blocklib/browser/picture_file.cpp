#include "blocklib/browser/picture_file.h"

#include "blocklib/browser/metafile.h"
#include "platform/system/files.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kMetafilePixels = 800;

QImage RenderMetafile(const std::string& bytes)
{
    const std::string svg = MetafileToSvg(bytes);
    QSvgRenderer renderer;
    if (svg.empty() || !renderer.load(QByteArray::fromStdString(svg)) || renderer.defaultSize().isEmpty())
        return {};
    const QSize size = renderer.defaultSize().scaled(kMetafilePixels, kMetafilePixels, Qt::KeepAspectRatio);
    QImage picture(size.expandedTo({1, 1}), QImage::Format_RGB32);
    // A metafile has no ground of its own and is drawn for paper: its black lines would vanish in a dark
    // cell.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}

} // namespace

QImage LoadPicture(const CString& path)
{
    const std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        return {};
    for (const char* format : {"JPG", "BMP", "GIF", "PNG"}) {
        if (QImage picture = QImage::fromData(QByteArrayView(*bytes), format); !picture.isNull())
            return picture;
    }
    return RenderMetafile(*bytes);
}
