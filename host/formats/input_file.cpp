/*
 * Opens and reads files named by the user and turns failures into DrawingErrors that begin with
 * the native path. ReadInputFile measures the file before it reads any content, and ContentOf
 * fetches everything from the start.
 */
#include "host/formats/input_file.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {

DrawingError LineError::InFile(std::string_view fileName) const
{
    return DrawingError(std::string(fileName) + Format(":%zu: %s", m_line, what()));
}

std::string ReadInputFile(std::string_view path, std::size_t mostBytes)
{
    std::ifstream file = OpenInputFile(path);
    file.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which has to be caught before the cast would make it a huge size.
    if (const std::streamoff size = file.tellg(); size < 0 || static_cast<std::uintmax_t>(size) > mostBytes)
        throw DrawingError(ToNativePath(path) + ": 文件太大。");
    return ContentOf(file);
}

std::ifstream OpenInputFile(std::string_view path)
{
    const std::string native = ToNativePath(path);
    if (!FileExists(native))
        throw DrawingError(native + ": 文件不存在。");
    std::ifstream file(native, std::ios::binary);
    if (!file)
        throw DrawingError(native + ": 无法读取文件。");
    return file;
}

std::string ContentOf(std::istream& file)
{
    // Works on the buffer beneath the stream, so that the stream's own state flags stay untouched.
    std::streambuf& buffer = *file.rdbuf();
    const std::streampos place = buffer.pubseekoff(0, std::ios::cur, std::ios::in);
    buffer.pubseekpos(0, std::ios::in);
    std::string content(std::istreambuf_iterator<char>{&buffer}, {});
    buffer.pubseekpos(place, std::ios::in);
    return content;
}

} // namespace host
