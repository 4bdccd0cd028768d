/*
 * Fits the attribute values of a block reference into the cells that the block's definitions
 * describe. FitInsertAttributes reads the cells and their widths from the block once, then takes
 * the attributes one by one: FitAttribute formats a number, measures the value as a temporary
 * text, and passes it to Release when it fits or to Squeeze when it is too wide. Changes gather in
 * the attribute's record and reach the drawing with one sds_entmod. Definitions and attributes are
 * matched by tag, without regard to case.
 */
#include "sheets/title_cells.h"

#include "hostlib/entity_type.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/tagged_xdata.h"
#include "sheets/sheet_names.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWidthFactor = 0.707;
constexpr int kInvisibleAttribute = 1;

// Tags count within one application's data, so the alignment and the value type can both have 1.
constexpr int kAlignmentTag = 1;
constexpr int kValueTypeTag = 1;
constexpr int kDecimalsTag = 2;

// The values of group 72 in a text record. Fit stretches the text from its first point to its
// second; aligned (3) and middle (4) have no name here, and both Release and Squeeze leave them
// alone.
enum Justification : short { kLeft = 0, kCenter = 1, kRight = 2, kFit = 5 };

struct CTitleCell {
    CString tag;
    CString alignment = "CENTER";
    CString valueType = "String";
    CString decimals = "2";

    // Any word but LEFT and RIGHT counts as centred.
    Justification AlignmentCode() const
    {
        if (EqualsNoCase(alignment, "LEFT"))
            return kLeft;
        return EqualsNoCase(alignment, "RIGHT") ? kRight : kCenter;
    }
};

using TitleCells = std::vector<CTitleCell>;
// By the tag in upper case.
using CellWidths = std::map<CString, double>;

std::vector<sds_name> AttDefsOf(const CString& blockName)
{
    std::vector<sds_name> entities = EntitiesOfBlock(blockName);
    std::erase_if(entities, [](const sds_name& entity) { return GetEntityType(entity) != kEntityAttdef; });
    return entities;
}

// Nothing when the entity has no data of the application.
std::optional<TaggedXData> XDataOf(const sds_name& entity, const CString& application)
{
    ResbufList list;
    resbuf* section = nullptr;
    GetAppXData(entity, application, list, &section);
    if (!section)
        return std::nullopt;
    TaggedXData values;
    ParseTaggedXData(section, values);
    return values;
}

CTitleCell ReadTitleCell(const sds_name& attDef, const CString& tag)
{
    CTitleCell cell{tag};
    auto alignment = XDataOf(attDef, "VL_ALIGN");
    // The second application is asked only when the first has no data at all. An empty alignment
    // leaves the default CENTER.
    if (!alignment)
        alignment = XDataOf(attDef, "TH_XDATA_ALIGN");
    if (alignment && !(*alignment)[kAlignmentTag].empty())
        cell.alignment = (*alignment)[kAlignmentTag];

    if (auto type = XDataOf(attDef, "VL_VTYPE")) {
        cell.valueType = (*type)[kValueTypeTag];
        cell.decimals = (*type)[kDecimalsTag];
    }
    return cell;
}

// Invisible definitions are left out, so a tag that has no other definition gets the defaults from
// CellOf: centred, and a string.
TitleCells ReadTitleCells(const CString& blockName)
{
    TitleCells cells;
    for (const sds_name& attDef : AttDefsOf(blockName)) {
        const ResbufList list = ReadEntity(attDef);
        if ((ShortOf(list.get(), dxf::kFlags) & kInvisibleAttribute) == 0)
            cells.push_back(ReadTitleCell(attDef, TextOf(list.get(), dxf::kAttributeTag)));
    }
    return cells;
}

CellWidths ReadCellWidths(const CString& blockName, double xScale)
{
    CellWidths widths;
    for (const sds_name& attDef : AttDefsOf(blockName)) {
        const ResbufList list = ReadEntity(attDef);
        // The two points are in the block's own units: 40 apart under an X scale of 2 makes 80.
        // The last definition of a repeated tag wins.
        widths[ToUpper(TextOf(list.get(), dxf::kAttributeTag))] =
            sds_distance(PointOf(list.get(), dxf::kPoint), PointOf(list.get(), dxf::kAlignmentPoint)) *
            xScale;
    }
    return widths;
}

CTitleCell CellOf(const TitleCells& cells, const CString& tag)
{
    const auto cell =
        std::ranges::find_if(cells, [&](const CTitleCell& c) { return EqualsNoCase(c.tag, tag); });
    return cell == cells.end() ? CTitleCell{tag} : *cell;
}

// The text's width, or 0 when it cannot be made.
double MeasureText(const CString& value, double height, const CString& style, double widthFactor)
{
    const sds_name text =
        MakeEntity(RTDXF0, "TEXT", dxf::kPoint, sds_point{100000, 0, 0}, dxf::kText, value, dxf::kTextStyle,
                   style, dxf::kHeight, height, dxf::kWidthFactor, widthFactor);
    // A width of 0 passes as fitting, so the caller then takes the way through Release.
    if (!text)
        return 0;
    const auto [lowerLeft, upperRight] = ExtentsOf(text).value_or(Extents{});
    sds_entdel(text);
    return std::abs(upperRight.x - lowerLeft.x);
}

// Lets a value that is stretched over its cell take its own width.
void Release(resbuf* attribute, Justification alignment)
{
    if (ShortOf(attribute, dxf::kHorizontalJustification) != kFit)
        return;
    SetShortByCode(attribute, dxf::kHorizontalJustification, alignment);
    SetRealByCode(attribute, dxf::kWidthFactor, kWidthFactor);
    // A centred text hangs on its second point, which for a fitted one is the far end of the
    // stretch. Points at x 0 and 40 put it at 20; a right-aligned text can keep the 40.
    if (alignment == kCenter) {
        sds_point middle;
        MidPoint(PointOf(attribute, dxf::kPoint), PointOf(attribute, dxf::kAlignmentPoint), middle);
        SetPointByCode(attribute, dxf::kAlignmentPoint, middle);
    }
}

void Squeeze(resbuf* attribute, double width, bool upsideDown)
{
    const sds_point anchor = PointOf(attribute, dxf::kAlignmentPoint);
    sds_point start = PointOf(attribute, dxf::kPoint);
    // The start comes from the present justification: with a width of 40 and the anchor at x 50, a
    // centred text runs from 30 to 70 and a right-aligned one from 10 to 50.
    switch (ShortOf(attribute, dxf::kHorizontalJustification)) {
    case kLeft:
        break;
    case kCenter:
        start.x = anchor.x - width / 2;
        break;
    case kRight:
        start = {anchor.x - width, anchor.y, anchor.z};
        break;
    default:
        return;
    }
    const sds_point end{start.x + width, start.y, start.z};
    SetShortByCode(attribute, dxf::kHorizontalJustification, kFit);
    // A fitted text runs from its first point to its second, so swapping them turns it by 180
    // degrees.
    SetPointByCode(attribute, dxf::kPoint, upsideDown ? end : start);
    SetPointByCode(attribute, dxf::kAlignmentPoint, upsideDown ? start : end);
}

void FitAttribute(resbuf* attribute, const CTitleCell& cell, double width, bool upsideDown)
{
    CString value = TextOf(attribute, dxf::kText);
    if (value.empty())
        return;
    if (cell.valueType == "Number") {
        FormatNumberText(value, LeadingInt(cell.decimals));
        SetStringByCode(attribute, dxf::kText, value);
    }

    // A value that fits is shown at the width that Release gives a stretched one, so that is the width it
    // is measured at.
    const double widthFactor = ShortOf(attribute, dxf::kHorizontalJustification) == kFit
                                   ? kWidthFactor
                                   : RealOf(attribute, dxf::kWidthFactor);
    if (MeasureText(value, RealOf(attribute, dxf::kHeight), TextOf(attribute, dxf::kTextStyle),
                    widthFactor) <= width)
        Release(attribute, cell.AlignmentCode());
    else
        Squeeze(attribute, width, upsideDown);
    sds_entmod(attribute);
}

} // namespace

void FitInsertAttributes(const sds_name& reference)
{
    const ResbufList insert = ReadEntity(reference);
    if (!HasType(insert.get(), "INSERT"))
        return;
    const CString blockName = TextOf(insert.get(), dxf::kName);
    const TitleCells cells = ReadTitleCells(blockName);
    CellWidths widths = ReadCellWidths(blockName, RealOf(insert.get(), dxf::kXScale));

    for (const sds_name& attribute : AttributesOf(reference)) {
        const ResbufList list = ReadEntity(attribute);
        const CString tag = TextOf(list.get(), dxf::kAttributeTag);
        // A tag without a definition in the block gets a width of 1, so a wider value is squeezed
        // to one unit.
        const double width = widths.try_emplace(ToUpper(tag), 1.0).first->second;
        FitAttribute(list.get(), CellOf(cells, tag), width, EqualsNoCase(blockName, kCodeColumnBlock));
    }
    sds_entupd(reference);
}

void FormatNumberText(CString& text, int decimals)
{
    // In "-3.456 kg" with two decimals the number found is "3.456", and the text becomes "-3.46
    // kg"; the sign and the unit lie outside what is replaced.
    std::size_t start = text.find_first_of("0123456789");
    if (start == CString::npos)
        return;
    // Takes in the point of a text such as ".5", which would otherwise be read as 5.
    if (start == 1 && text[0] == '.')
        start = 0;
    const CString number = text.substr(start, text.find_first_not_of("0123456789.", start) - start);
    // The cell's template asks for that many decimals, whatever zeros the drawing's dimensions drop.
    const CSysVarGuard<short> allZeros("DIMZIN", 0);
    if (CString formatted; sds_rtos(LeadingReal(number), 2, decimals, formatted) == RTNORM)
        text.replace(start, number.size(), formatted);
}

int FindAttDefTagByRole(CString& tag, const CString& blockName, const CString& role,
                        const CString& application, int dataTag)
{
    if (EntitiesOfBlock(blockName).empty())
        return RTNONE;
    for (const sds_name& attDef : AttDefsOf(blockName)) {
        TaggedXData values;
        if (ReadTaggedXData(attDef, values, application) != RTNORM)
            return RTERROR;
        // The role is compared without regard to case, and the search ends at the first match in
        // the block's order.
        if (EqualsNoCase(values[dataTag], role)) {
            GetEntStringByCode(dxf::kAttributeTag, attDef, tag);
            return RTNORM;
        }
    }
    return RTERROR;
}
