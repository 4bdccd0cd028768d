/*
 * Stores a symbol's parameters and transform in an entity's extended data and reads them back. The
 * section holds the key, an opening brace, pairs of a tag and a value, and a closing brace.
 * ForEachItem fixes the tags and fields for both directions, so writing and reading cannot drift
 * apart. Reading takes the record whole or not at all.
 */
#include "annotation/datum/record.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"
#include "modulekit/tagged_xdata.h"

#include <cmath>

namespace {

constexpr const char* kRecordKey = "DIMDATA";

// Calls visit(tag, field) for each item in the record's order. The style goes as a number.
template <class Visit>
void ForEachItem(DatumRecord& record, int& style, Visit visit)
{
    // The fields are passed by reference, so that the same walk can also fill them. This is why
    // the writer works on its own copy of the record.
    DatumLooks& looks = record.params.looks;
    visit(90, style);
    visit(300, record.params.extraText);
    visit(301, looks.heightText);
    visit(302, record.params.letter);
    visit(93, looks.leader.color);
    visit(94, looks.symbol.color);
    visit(95, looks.text.color);
    visit(96, looks.leader.lineWeight);
    visit(97, looks.symbol.lineWeight);
    visit(98, looks.text.lineWeight);
    // The matrix goes row by row under the tags 40 to 47 and 460 to 467: i = 9 is tag 461 and
    // element [2][1].
    for (int i = 0; i < 16; ++i)
        visit(i < 8 ? 40 + i : 460 + (i - 8), record.transform[i / 4][i % 4]);
}

// Every type but int and double counts as a string, so a field of a new type needs its own code
// here and its own Take.
template <class Field>
constexpr int kValueCode = std::is_same_v<Field, int>      ? dxf::kXShort
                           : std::is_same_v<Field, double> ? dxf::kXReal
                                                           : dxf::kXString;

void Take(const sds_value& value, int& field)
{
    field = value.rint;
}

void Take(const sds_value& value, double& field)
{
    field = value.rreal;
}

void Take(const sds_value& value, CString& field)
{
    field = value.rstring;
}

// The node after the first one of that code whose text contains the part.
resbuf* After(resbuf* node, int code, std::string_view part)
{
    // The code is compared first, because only a string node has text to look at. A null node
    // gives null, which lets calls be nested.
    while (node && !(node->restype == code && Contains(node->resval.rstring, part)))
        node = node->rbnext;
    return node ? node->rbnext : nullptr;
}

// Whether the transform turns about Z and moves, and does nothing else.
bool IsPlacement(const sds_matrix& m)
{
    constexpr double kTolerance = 1e-6;
    // A turn by 90 degrees has the columns (0, 1) and (-1, 0) and passes. A scale of 2 fails the
    // length test, a mirror image fails the comparison of the diagonal, and NaN fails every test.
    return std::abs(std::hypot(m[0][0], m[1][0]) - 1) < kTolerance &&
           std::abs(m[0][0] - m[1][1]) < kTolerance && std::abs(m[0][1] + m[1][0]) < kTolerance;
}

} // namespace

int WriteDatumRecord(const sds_name& entity, DatumRecord record)
{
    ResbufList section(sds_buildlist(dxf::kXData, dxf::kXApplication, kDatumApplication, dxf::kXString,
                                     kRecordKey, dxf::kXBrace, "{"));
    int style = static_cast<int>(record.params.style);
    ForEachItem(record, style, [&section]<class Field>(int tag, const Field& field) {
        AppendResbuf(section, sds_buildlist(dxf::kXShort, tag, kValueCode<Field>, field));
    });
    AppendResbuf(section, sds_buildlist(dxf::kXBrace, "}"));
    return AppendXDataToEntity(entity, section.get()) == RTNORM;
}

std::optional<DatumRecord> ReadDatumRecord(const sds_name& entity)
{
    const ResbufList list = ReadEntityWithXData(entity, kDatumApplication);
    resbuf* items = After(After(FindXDataMarker(list.get()), dxf::kXString, kRecordKey), dxf::kXBrace, "{");

    DatumRecord record;
    int style = 0;
    bool isWhole = true;
    // One missing tag or one value of another type spoils the whole record; the walk still goes on
    // to the end.
    ForEachItem(record, style, [&]<class Field>(int tag, Field& field) {
        const resbuf* tagNode = FindXDataTag(items, tag);
        if (tagNode && tagNode->rbnext && tagNode->rbnext->restype == kValueCode<Field>)
            Take(tagNode->rbnext->resval, field);
        else
            isWhole = false;
    });
    // The number is checked before the cast, so no DatumStyle outside the four can leave here.
    if (!isWhole || style < 0 || style >= kDatumStyleCount || !IsPlacement(record.transform))
        return std::nullopt;
    record.params.style = static_cast<DatumStyle>(style);
    return record;
}
