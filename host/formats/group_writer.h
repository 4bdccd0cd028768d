// Prints groups as the lines of a DXF file.
#pragma once

#include "host/drawing/group.h"

namespace host {

class GroupWriter {
public:
    // Gets the file piece by piece, so that a large one is never in memory as a whole.
    using Sink = std::function<void(std::string_view bytes)>;

    explicit GroupWriter(Sink sink) : m_sink(std::move(sink)) {}

    void Write(const Group& group);
    void Write(const Groups& groups);
    void WriteText(int code, std::string_view text);
    void WriteHandle(int code, Handle handle);
    void WriteReal(int code, double real);

    // Hands the sink what it has not had yet.
    void Flush();

private:
    void WriteCode(int code);
    void WriteLine(int code, std::string_view value);
    void WriteInteger(int code, std::int64_t integer);
    void WriteBinary(int code, std::string_view bytes);

    Sink m_sink;
    std::string m_bytes;
};

} // namespace host
