// Between records and the result-buffer lists that modules see.
#pragma once

#include "host/drawing/database.h"
#include "host/include/sds_types.h"

namespace host {

// The object's list, with the extended data of the applications that the strings of `applications` match.
resbuf* ListOf(const Database& drawing, const Object& object, const resbuf* applications = nullptr);

// The record that a list describes, without its name, handle and owners. The type is `otherwise` when the
// list has no group 0. Throws DrawingError for a list that is not well formed.
Record RecordOf(const resbuf* list, Type otherwise = Type::OtherObject);

} // namespace host
