// Reading a file that the user has named, and saying what is wrong with it.
#pragma once

#include "host/drawing/group.h"

#include <fstream>
#include <limits>

namespace host {

// What is wrong with a file, and on which line.
class LineError : public DrawingError {
public:
    LineError(std::size_t line, const std::string& reason) : DrawingError(reason), m_line(line) {}

    // As "FILE:LINE: reason".
    DrawingError InFile(std::string_view fileName) const;

private:
    std::size_t m_line;
};

// These throw DrawingError, with the file's name, when it cannot be read. Nothing of a file larger than
// `mostBytes` is read.
std::string ReadInputFile(std::string_view path,
                          std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
std::ifstream OpenInputFile(std::string_view path);

// The whole file. The place that reading has reached stays as it is.
std::string ContentOf(std::istream& file);

} // namespace host
