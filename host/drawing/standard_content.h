// The table records and objects that every drawing has.
#pragma once

#include "host/drawing/object.h"

namespace host {

constexpr std::string_view kModelSpaceName = "*Model_Space";
constexpr std::string_view kPaperSpaceName = "*Paper_Space";
constexpr std::string_view kGroupDictionaryKey = "ACAD_GROUP";
constexpr std::string_view kPlotStylesKey = "ACAD_PLOTSTYLENAME";

// Whether defaults rely on this table record, so that it can be neither renamed nor erased.
bool IsStandardRecord(const Record& record);

} // namespace host
