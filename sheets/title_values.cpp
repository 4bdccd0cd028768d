/*
 * Copies attribute values between a block reference and a settings map. Reading finds the
 * reference in a selection by its block's name and adds the tags and texts of its attributes to
 * the map. Writing goes the other way and then has FitInsertAttributes fit the values to their
 * cells.
 */
#include "sheets/title_values.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "sheets/title_cells.h"

#include <optional>

namespace {

// Compares key by key without regard to case; of keys that differ only in case, the first in the
// map's order wins.
std::optional<CString> ValueOfTag(const SettingsMap& values, const CString& tag)
{
    for (const auto& [key, value] : values) {
        if (EqualsNoCase(key, tag))
            return value;
    }
    return std::nullopt;
}

} // namespace

sds_name FindInsert(const SelectionSet& set, const CString& blockName)
{
    for (const sds_name& member : set.Members()) {
        const ResbufList list = ReadEntity(member);
        if (HasType(list.get(), "INSERT") && EqualsNoCase(TextOf(list.get(), dxf::kName), blockName))
            return member;
    }
    return {};
}

int ReadInsertAttributes(SettingsMap& values, const CString& blockName, const SelectionSet& set)
{
    const sds_name reference = FindInsert(set, blockName);
    if (!reference)
        return RTERROR;
    const std::vector<sds_name> attributes = AttributesOf(reference);
    for (const sds_name& attribute : attributes) {
        const ResbufList list = ReadEntity(attribute);
        // Of attributes with the same tag, the last one's text stays.
        values[TextOf(list.get(), dxf::kAttributeTag)] = TextOf(list.get(), dxf::kText);
    }
    return attributes.empty() ? RTERROR : RTNORM;
}

int WriteInsertAttributes(const SettingsMap& values, const sds_name& reference)
{
    if (!reference)
        return RTERROR;
    for (const sds_name& attribute : AttributesOf(reference)) {
        // A tag that the map lacks keeps the value that the template's definition gave it.
        const ResbufList list = ReadEntity(attribute);
        if (const auto value = ValueOfTag(values, TextOf(list.get(), dxf::kAttributeTag))) {
            SetStringByCode(list.get(), dxf::kText, *value);
            sds_entmod(list.get());
        }
    }
    sds_entupd(reference);
    // Must follow the writing, as it reads the attributes from the drawing again.
    FitInsertAttributes(reference);
    return RTNORM;
}
