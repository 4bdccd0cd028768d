// What a reader put right in a file that another program wrote, counted by kind.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace host {

enum class Mend : std::uint8_t {
    NamedPointer,       // a pointer that held the name of its target, not its handle
    LostPointer,        // a pointer to nothing, or to a name that nothing has: dropped
    DuplicateHandle,    // a handle that was taken, too large or no number, was given anew
    HandleSeed,         // $HANDSEED was missing or too small
    StraySectionEnd,    // an ENDSEC inside a section, or outside all
    MissingSectionEnd,  // a section ended without its ENDSEC
    MissingFileEnd,     // the file ended without its EOF
    RepeatedSection,    // a section that came twice was joined to the first
    BadVariable,        // a header variable whose value did not suit it, left at its default
    MissingBlockEnd,    // a block ended without its ENDBLK
    RepeatedBlock,      // the second definition of a block, dropped
    StrayPart,          // an ATTRIB, VERTEX, SEQEND or ENDBLK out of its place, dropped
    MissingSequenceEnd, // the vertices or attributes of an entity ended without their SEQEND
    RepeatedRecord,     // a table that came again, joined to the first, or a record of a taken name, dropped
    TextInCodePage,     // a text of a UTF-8 file in the drawing's code page, or the other way round
    UndecodableText,    // a text in no code page that fits it, kept byte for byte
    LoopingReference,   // a block reference inside the block that it shows, at any depth: dropped
};

class Mends {
public:
    void Add(Mend kind, int count = 1) { m_counts[static_cast<std::size_t>(kind)] += count; }
    int Count(Mend kind) const { return m_counts[static_cast<std::size_t>(kind)]; }
    bool Any() const;
    // One line for the user, such as "已修复图形文件中的问题：重复的句柄 2 处。"; empty when nothing was
    // mended.
    std::string Describe() const;

private:
    std::array<int, static_cast<std::size_t>(Mend::LoopingReference) + 1> m_counts{};
};

} // namespace host
