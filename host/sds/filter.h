// The filter lists of sds_ssget, and its modes that need no view.
#pragma once

#include "host/drawing/database.h"
#include "host/include/sds_types.h"

namespace host {

using EntityFilter = std::function<bool(const Object& entity)>;

// Null admits everything. The result is empty for a list that is not well formed.
EntityFilter CompileFilter(const resbuf* list);

// Mode "X": the main entities of the drawing that the filter admits, in drawing order.
std::vector<Handle> SelectAll(const Database& drawing, const EntityFilter& filter);

} // namespace host
