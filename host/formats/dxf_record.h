// One record of a DXF file, both ways. host/drawing/file_form.h says how its groups map to the host's.
#pragma once

#include "host/drawing/file_form.h"
#include "host/formats/group_writer.h"

namespace host {

struct FileRecord {
    Record record;
    Handle handle;
    Handle owner;
};

// Brings the texts among groups fresh from a file into the host's form.
void DecodeTexts(Groups& groups, int codePage);

// Sorts groups fresh from a file into the record, and leaves them hollow. Throws DrawingError for a count
// that cannot be true.
FileRecord AssembleRecord(Record emptyRecord, Groups& groups, int codePage);

void WriteRecord(const Database& drawing, const Object& object, GroupWriter& out);

} // namespace host
