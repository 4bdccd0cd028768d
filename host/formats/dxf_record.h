// One record of a DXF file, both ways. host/drawing/file_form.h says how its groups map to the host's.
#pragma once

#include "host/drawing/file_form.h"
#include "host/formats/dxf_text.h"
#include "host/formats/group_writer.h"

namespace host {

struct FileRecord {
    Record record;
    Handle handle;
    Handle owner;
    std::string ownerName;  // an owner given by its name, not its handle
    bool badHandle = false; // a handle that is no number, as if there were none
};

// Brings the texts among groups fresh from a file into the host's form.
void DecodeTexts(Groups& groups, TextDecoder& decoder);

// Sorts groups fresh from a file into the record, and leaves them hollow. Throws DrawingError for a count
// that cannot be true.
FileRecord AssembleRecord(Record emptyRecord, Groups& groups, TextDecoder& decoder);

void WriteRecord(const Database& drawing, const Object& object, GroupWriter& out);

} // namespace host
