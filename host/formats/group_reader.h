// Cuts a DXF file into groups, with the coordinates of a point put together.
#pragma once

#include "host/formats/input_file.h"

#include <optional>

namespace host {

// The code of the group that opens a section or record and names its type.
constexpr int kTypeCode = 0;

// The whole text as a finite number; blanks may surround it.
std::optional<double> ParseReal(std::string_view text);

// Its calls throw LineError. Texts are still as the file spells them: see DecodeText. A pointer that is no
// handle is kept as a text, the name of its target perhaps. The file may end after any whole group but a
// coordinate, which reads as an EOF.
class GroupReader {
public:
    explicit GroupReader(std::istream& file);

    // Whether the next group has code 0, and so begins the next record.
    bool AtType() const { return m_code == kTypeCode; }
    // The value of that group, without blanks around it.
    std::string_view PeekType() const;
    std::string TakeType();
    // Appends the groups up to the next record. A loose reading keeps a number that cannot be read as a text.
    void TakeGroups(Groups& groups, bool loose = false);
    // Whether the file ended without its EOF.
    bool LacksEnd() const { return m_lacksEnd; }

    // The line of the next group's value.
    std::size_t Line() const { return m_line; }

private:
    void Advance();
    void ReadLine();
    bool TryReadLine();
    bool ReadAhead();
    void EndWithoutEof();
    bool RestIsBlank();
    Group TakeGroup(bool loose);
    Group TakePoint();
    Value ValueOfKind(sds_kind kind, bool loose) const;
    double Real() const;
    std::optional<std::int64_t> Integer() const;
    Value Pointer() const;
    std::string Binary() const;
    [[noreturn]] void Fail(std::string_view expected) const;

    std::istream& m_file;
    // What has been read of the file: the current line and, from m_next on, what follows it.
    std::string m_ahead;
    std::size_t m_next = 0;
    std::size_t m_line = 0;
    int m_code = 0;
    // The value's line, which lasts until the next line is read.
    std::string_view m_value;
    bool m_lacksEnd = false;
};

} // namespace host
