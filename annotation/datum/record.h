// The record DIMDATA that every piece of a datum symbol carries, from which the symbol can be built again.
#pragma once

#include "annotation/datum/settings.h"
#include "host/include/sds.h"

#include <optional>

constexpr const char* kDatumApplication = "VL_PELMAR";
// A symbol is one group, whose name and description are this and a number.
constexpr const char* kDatumGroupPrefix = "VELDA_PELMAR_";

struct DatumRecord {
    DatumSymbolParams params;
    // Takes the symbol from the origin, where it points along +X, to its place.
    sds_matrix transform{};

    bool operator==(const DatumRecord&) const = default;
};

int WriteDatumRecord(const sds_name& entity, DatumRecord record);
// Nothing when the entity has no record, or one that is cut short or describes no symbol.
std::optional<DatumRecord> ReadDatumRecord(const sds_name& entity);
