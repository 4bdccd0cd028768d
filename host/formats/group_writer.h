// Prints groups as the lines of a DXF file.
#pragma once

#include "host/drawing/group.h"

namespace host {

class GroupWriter {
public:
    explicit GroupWriter(std::size_t expectedSize) { m_bytes.reserve(expectedSize); }

    void Write(const Group& group);
    void Write(const Groups& groups);
    void WriteText(int code, std::string_view text);
    void WriteHandle(int code, Handle handle);
    void WriteReal(int code, double real);

    std::string TakeBytes() { return std::move(m_bytes); }

private:
    void WriteCode(int code);
    void WriteLine(int code, std::string_view value);
    void WriteInteger(int code, std::int64_t integer);
    void WriteBinary(int code, std::string_view bytes);

    std::string m_bytes;
};

} // namespace host
