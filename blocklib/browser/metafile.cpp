#include "blocklib/browser/metafile.h"

#include "blocklib/browser/isolated_run.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace {

QSize PictureSize(QSizeF natural)
{
    constexpr int kLongerSide = 480;
    return natural.scaled(kLongerSide, kLongerSide, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
}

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

bool WriteEmfAsSvg(std::string& emf, std::FILE* stream)
{
    if (const std::size_t declared = Read(emf, EmfField::FileSize); declared == 0 || declared > emf.size())
        return false;
    SelectWhiteBrush(emf);
    generatorOptions options{};
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t size = 0;
    return emf2svg(emf.data(), emf.size(), &svg, &size, &options) && std::fwrite(svg, size, 1, stream) == 1;
}

bool WriteWmfAsPng(std::string& wmf, std::FILE* stream)
{
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    wmfD_Rect box{};
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None ||
        wmf_mem_open(api, reinterpret_cast<unsigned char*>(wmf.data()), std::ssize(wmf)) != wmf_E_None ||
        wmf_scan(api, 0, &box) != wmf_E_None)
        return false;

    const QSize size = PictureSize({box.BR.x - box.TL.x, box.BR.y - box.TL.y});
    wmf_gd_t& output = *WMF_GD_GetData(api);
    output.type = wmf_gd_png;
    output.flags |= WMF_GD_OUTPUT_FILE;
    output.file = stream;
    output.bbox = box;
    output.width = size.width();
    output.height = size.height();
    return wmf_play(api, 0, &box) == wmf_E_None;
}

QImage RenderSvg(const QByteArray& svg)
{
    QSvgRenderer renderer;
    if (svg.isEmpty() || !renderer.load(svg) || renderer.defaultSize().isEmpty())
        return {};
    QImage picture(PictureSize(renderer.defaultSize()), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return picture;
}

} // namespace

QImage RenderMetafile(std::string bytes)
{
    const auto convert = IsEmf(bytes) ? WriteEmfAsSvg : WriteWmfAsPng;
    // Neither library is proof against a damaged file.
    const auto converted =
        QByteArray::fromStdString(RunIsolated([&](std::FILE* stream) { return convert(bytes, stream); }));
    return IsEmf(bytes) ? RenderSvg(converted) : QImage::fromData(converted, "PNG");
}
