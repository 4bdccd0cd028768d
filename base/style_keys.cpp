/*
 * Ties the keys of the style files to group codes and turns their text into typed values.
 * UpdateStyleRecord reads a table record, offers each group to UpdateStyleItem and writes the
 * record back once. UpdateStyleItem goes from the group's code to a key and from the key to a
 * line, while GetStyleKeyCode goes from key to code. Some rules depend on which table is passed,
 * and that is told by its address, so a copy of a table would not be recognised.
 */
#include "base/style_keys.h"

#include "hostlib/angles.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"

#include <algorithm>

namespace {

// The arrow keys stand twice: for the block's name, and for the block itself.
constexpr StyleKey kDimensionKeys[] = {
    {"DIMPOST", 3},   {"DIMAPOST", 4},   {"DIMBLK", 5},      {"DIMBLK1", 6},    {"DIMBLK2", 7},
    {"DIMSCALE", 40}, {"DIMASZ", 41},    {"DIMEXO", 42},     {"DIMDLI", 43},    {"DIMEXE", 44},
    {"DIMRND", 45},   {"DIMDLE", 46},    {"DIMTP", 47},      {"DIMTM", 48},     {"DIMTXT", 140},
    {"DIMCEN", 141},  {"DIMTSZ", 142},   {"DIMALTF", 143},   {"DIMLFAC", 144},  {"DIMTVP", 145},
    {"DIMTFAC", 146}, {"DIMGAP", 147},   {"DIMALTRND", 148}, {"DIMTOL", 71},    {"DIMLIM", 72},
    {"DIMTIH", 73},   {"DIMTOH", 74},    {"DIMSE1", 75},     {"DIMSE2", 76},    {"DIMTAD", 77},
    {"DIMZIN", 78},   {"DIMAZIN", 79},   {"DIMALT", 170},    {"DIMALTD", 171},  {"DIMTOFL", 172},
    {"DIMSAH", 173},  {"DIMTIX", 174},   {"DIMSOXD", 175},   {"DIMCLRD", 176},  {"DIMCLRE", 177},
    {"DIMCLRT", 178}, {"DIMADEC", 179},  {"DIMUNIT", 270},   {"DIMDEC", 271},   {"DIMTDEC", 272},
    {"DIMALTU", 273}, {"DIMALTTD", 274}, {"DIMAUNIT", 275},  {"DIMKFRAC", 276}, {"DIMLUNIT", 277},
    {"DIMDSEP", 278}, {"DIMTMOVE", 279}, {"DIMJUST", 280},   {"DIMSD1", 281},   {"DIMSD2", 282},
    {"DIMTOLJ", 283}, {"DIMTZIN", 284},  {"DIMALTZ", 285},   {"DIMALTTZ", 286}, {"DIMFIT", 287},
    {"DIMUPT", 288},  {"DIMTXSTY", 340}, {"DIMLDRBLK", 341}, {"DIMBLK", 342},   {"DIMBLK1", 343},
    {"DIMBLK2", 344}, {"DIMLWD", 371},   {"DIMLWE", 372},
};

// The same codes as in kTextKeys; only the prefix of the keys differs.
constexpr StyleKey kDimensionTextKeys[] = {
    {"DIMTXT_TXTSIZE", dxf::kHeight},      {"DIMTXT_XSCALE", dxf::kWidthFactor},
    {"DIMTXT_OANGLE", kStyleObliqueAngle}, {"DIMTXT_FLAGS", kGenerationFlags},
    {"DIMTXT_PRIORSIZE", kPriorHeight},    {"DIMTXT_FILENAME", kFontFile},
    {"DIMTXT_BIGFILE", kBigFontFile},
};

constexpr StyleKey kTextKeys[] = {
    {"TXT_TXTSIZE", dxf::kHeight},   {"TXT_XSCALE", dxf::kWidthFactor}, {"TXT_OANGLE", kStyleObliqueAngle},
    {"TXT_FLAGS", kGenerationFlags}, {"TXT_PRIORSIZE", kPriorHeight},   {"TXT_FILENAME", kFontFile},
    {"TXT_BIGFILE", kBigFontFile},
};

// Here the key's case counts.
CString ValueOfKey(StyleLines lines, const CString& key)
{
    for (const CString& line : lines) {
        // Without a blank, find gives npos and the whole line is the key; its value is then empty.
        // The first line with the key decides, even if a later one has a value.
        if (Trim(line.substr(0, line.find(' '))) == key)
            return SplitKeyValue(line).value_or(KeyValue{}).value;
    }
    return {};
}

void SetTypedValue(resbuf& group, const CString& value)
{
    switch (GroupCodeToResType(group.restype)) {
    case RTREAL:
        group.resval.rreal = LeadingReal(value);
        break;
    // 15 in the file becomes about 0.2618 in the record.
    case RTANG:
        // The style files give angles in degrees; a record holds radians.
        group.resval.rreal = LeadingReal(value) * kPi / 180;
        break;
    case RTSHORT:
        group.resval.rint = static_cast<short>(LeadingInt(value));
        break;
    case RTSTR:
        // A text that differs from the present one only in case is left as it stands, so
        // "Standard" is not replaced by "STANDARD".
        if (!group.resval.rstring || !EqualsNoCase(group.resval.rstring, value))
            SetNodeText(group, value);
        break;
    // Types without a text form, such as points, keep their value.
    default:
        break;
    }
}

} // namespace

StyleKeyTable DimensionKeys()
{
    return kDimensionKeys;
}

StyleKeyTable DimensionTextKeys()
{
    return kDimensionTextKeys;
}

StyleKeyTable TextKeys()
{
    return kTextKeys;
}

std::optional<int> GetStyleKeyCode(const CString& key, StyleKeyTable table)
{
    // The keys that name a style are in none of the tables, so they are answered here. That of a
    // text style counts only with kTextKeys, that of a dimension style with any table.
    if (key == kDimStyleFile.nameKey || (key == kTextStyleFile.nameKey && table.data() == kTextKeys))
        return dxf::kName;
    // The first of two rows wins: "DIMBLK" gives 5, the block's name, and not 342.
    const auto row =
        std::ranges::find_if(table, [&key](const StyleKey& r) { return EqualsNoCase(r.key, key); });
    return row != table.end() ? std::optional(row->code) : std::nullopt;
}

ResbufList MakeTypedValue(int code, const CString& value)
{
    // A code without a known type makes no node, and the list returned is empty.
    ResbufList group(GroupCodeToResType(code) != RTNONE ? sds_newrb(code) : nullptr);
    if (group)
        SetTypedValue(*group, value);
    return group;
}

void UpdateStyleItem(resbuf& group, StyleLines lines, StyleKeyTable table)
{
    // Searching by code lets one line serve two groups: the value of DIMBLK goes as text into
    // group 5 and as a reference into group 342.
    const auto row = std::ranges::find(table, group.restype, &StyleKey::code);
    const CString value = row != table.end() ? ValueOfKey(lines, row->key) : "";
    // A key that is absent, has no value or has the value "." leaves the group as it is.
    if (value.empty())
        return;
    // A group of the name kind holds a reference, so the text is looked up as a record: in STYLE
    // for 340, in BLOCK for the others. If there is no such record, the old reference stays.
    if (sds_kindof(group.restype) != sds_kind::name) {
        SetTypedValue(group, value);
        // A text style of no width, or of a negative one, would give its texts none or mirror them: as the
        // style command takes it, such a width factor means 1.
        const bool isTextStyle = table.data() == kTextKeys || table.data() == kDimensionTextKeys;
        if (isTextStyle && group.restype == dxf::kWidthFactor && !(group.resval.rreal > 0))
            group.resval.rreal = 1.0;
    } else if (sds_name record;
               sds_tblobjname(group.restype == kDimTextStyle ? "STYLE" : "BLOCK", value, record) == RTNORM)
        group.resval.rlname = record;
}

int UpdateStyleRecord(const CString& symbolTable, const CString& name, StyleLines lines, StyleKeyTable table)
{
    const ResbufList record = ReadTableRecord(symbolTable, name);
    if (!record)
        return RTERROR;
    for (resbuf* group = record.get(); group; group = group->rbnext)
        UpdateStyleItem(*group, lines, table);
    // All groups are changed in memory first, so the drawing takes the new values in one step.
    return sds_entmod(record.get());
}
