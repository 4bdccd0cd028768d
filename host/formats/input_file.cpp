#include "host/formats/input_file.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {

DrawingError LineError::InFile(std::string_view fileName) const
{
    return DrawingError(std::string(fileName) + Format(":%zu: %s", m_line, what()));
}

std::string ReadInputFile(std::string_view path)
{
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        const char* reason = FileExists(path) ? "The file cannot be read." : "There is no such file.";
        throw DrawingError(ToNativePath(path) + ": " + reason);
    }
    return std::move(*bytes);
}

} // namespace host
