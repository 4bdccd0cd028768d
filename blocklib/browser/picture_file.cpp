#include "blocklib/browser/picture_file.h"

#include "blocklib/browser/metafile.h"
#include "platform/system/files.h"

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
