// What a drawing demands of its content. Each check throws DrawingError.
#pragma once

#include "host/drawing/database.h"

namespace host {

// A group that names a table record.
struct SymbolUse {
    int code;
    Type table;
};

// The groups by which records of that type name table records.
std::span<const SymbolUse> SymbolUsesOf(Type type);

// Other programs throw away an entity that fails this, or refuse the whole file.
bool HasShape(const Record& entity);
bool IsValidSymbolName(Type table, std::string_view name);

void CheckFinite(const Record& record);
void CheckSymbolName(Type table, std::string_view name);
// Checks values and references of a record that is or will be in `owner`. What is the same in `before`
// passes, so that an odd entity from a file can still be edited.
void CheckRecord(const Database& drawing, const Record& record, const Object* owner, const Record* before);
// Refuses blocks that contain themselves, or nest or multiply beyond reason.
void CheckNesting(const Database& drawing);
// The same for these blocks and what they nest, which is enough for blocks that no other block shows.
void CheckNesting(const Database& drawing, std::span<const Object* const> blocks);

} // namespace host
