/*
 * Builds a datum symbol from drawing entities and puts it in its place. The pieces are made at the
 * origin, pointing along +X, and each joins two sets: m_dragged or m_upright says how it moves,
 * m_head or m_loose what becomes of it. Follow is called for each cursor position and once more by
 * Place, which turns the head into a block, writes the record to the pieces and groups them. If
 * Place is never reached, the destructor erases the pieces.
 */
#include "annotation/datum/symbol.h"

#include "annotation/datum/record.h"
#include "base/corvane.h"
#include "hostlib/entity_builders.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/matrix.h"
#include "modulekit/selection_sets.h"
#include "modulekit/styles.h"
#include "modulekit/ucs.h"

#include <cmath>

namespace {

constexpr int kDimStyleName = 3;
constexpr int kHasArrow = 71;
constexpr int kLeaderVertexCount = 76;
constexpr int kDimLineColor = 176;
// These two are values for a text's justification, not group codes as above.
constexpr int kCentred = 1;
constexpr int kMiddle = 2;
constexpr int kCyan = 4;
// A thick line of the drawing whose layer sets no weight is drawn 0.5 mm, twice the default.
constexpr int kThickLineWeight = 50;

// The sine of the largest slope at which a symbol still counts as lying level.
constexpr double kLevelSine = 0.02;

sds_name Join(const sds_name& piece, SelectionSet& motion, SelectionSet& destination)
{
    motion.Add(piece);
    destination.Add(piece);
    return piece;
}

// A leader is drawn in the dimension line colour of its style, so the entity's own colour is not
// enough.
void SetLeaderColorOverride(const sds_name& leader, int color)
{
    if (leader)
        SetShortDimVarOverride(leader, kDimLineColor, color);
}

// The members leave the drawing.
bool CreateBlockByCommand(const CString& name, const SelectionSet& members, const sds_point& base)
{
    // The command asks one more question when the name is taken, and the extra arguments answer
    // it. Points go in as UCS coordinates, and the closing empty string ends the selection.
    const auto define = [&](const auto&... confirmation) {
        return sds_command(RTSTR, "-block", RTSTR, name, confirmation..., RT3DPOINT, WorldToUcs(base),
                           RTPICKS, members.Name(), RTSTR, "");
    };
    if (members.IsEmpty() || (TableHasRecord("BLOCK", name) ? define(RTSTR, "Y") : define()) != RTNORM) {
        sds_fail("\nError: Can't create block");
        return false;
    }
    // The command can end normally without a block, so the table has the last word.
    return TableHasRecord("BLOCK", name);
}

int CreateDatumGroup(const SelectionSet& members)
{
    CString name;
    sds_name group;
    int number = 0;
    // Takes the lowest free number: with groups 0 and 2 in the drawing, the new one is 1.
    do {
        name = kDatumGroupPrefix + std::to_string(number++);
    } while (sds_findGroup(name, group));

    if (!sds_createGroup(name, name, 1, 0, group)) {
        sds_prompt("sds_createGroup for pelmar fail");
        return 0;
    }
    const int added = sds_addSSToGroup(members.Name(), group);
    if (!added)
        sds_prompt("add ss_ent to group fail");
    return added;
}

} // namespace

// Asks the layer and style managers for all names at once, so that building a symbol only has to
// read them.
DatumStandards::DatumStandards()
{
    CMechLayerMgr::GetTextLayer(TextLayerName);
    CMechLayerMgr::GetSymbolLayer(SymbolLayerName);
    CMechLayerMgr::GetDimLayer(DimLayerName);
    CMechLayerMgr::GetThickContinousLayer(OutlineLayerName);
    CMechStyleMgr::GetVLGBDimStyle(GbDimStyleName);
    CMechStyleMgr::GetVLDimGBTxtStyle(textStyle);
}

CDatumSymbol::CDatumSymbol(const DatumStandards& standards, const DatumSymbolParams& params)
    : m_standards(standards), m_params(params)
{
    CMechConfig::GetVLDrawScale(m_scale);
    // Sizes are in drawing units: a height of 3.5 at scale 2 gives 7. The scale has to be read
    // before this, and the size set before the pieces are built.
    m_size = Height() * m_scale;
    // Overrides of a dimension style are kept as extended data of the application ACAD, which has
    // to be registered before the leader gets its colour.
    sds_regapp("ACAD");
    CreateLayerIfMissing(m_standards.DimLayerName, kCyan, "CONTINUOUS", kLineWeightDefault, 0);
    BuildDatumSymbol();
}

CDatumSymbol::~CDatumSymbol()
{
    // Every piece is in one of these two sets, so m_head and m_loose need no erasing of their own.
    // Once placed, the entities belong to the drawing.
    if (!m_isPlaced) {
        EraseSelectionSet(m_dragged);
        EraseSelectionSet(m_upright);
    }
    sds_redraw(nullptr, 1);
}

void CDatumSymbol::BuildDatumSymbol()
{
    const double h = m_size;
    // The reach is where the stem or leader ends and the head begins. With h = 3 it is 5.5 on a
    // datum line and 6 otherwise; adding the radius of 3, or 5.4 for a target, gives a centre at
    // 8.5, 9 or 11.4.
    const double reach = m_params.style == DatumStyle::OnDatumLine ? h / 3 + 1.5 * h : 2 * h;
    const double radius = m_params.style == DatumStyle::Target ? 1.8 * h : h;
    // Set before any head piece is made, since the circle and the letter are placed by it.
    m_headCentre = {reach + radius, 0};

    if (m_params.style == DatumStyle::OnDatumLine)
        BuildStem(reach);
    else
        BuildLeader(reach);

    if (m_params.style == DatumStyle::LetterAtBar)
        Join(MakeLine({reach, -h}, {reach, h}, m_standards.SymbolLayerName, m_params.looks.symbol), m_dragged,
             m_head);
    else
        Join(MakeCircle(radius), m_dragged, m_head);

    if (m_params.style == DatumStyle::Target)
        BuildTarget(radius);
    else
        BuildLetterAndExtraText();
}

void CDatumSymbol::BuildStem(double length)
{
    Pen datumPen{.color = DatumLineColor(m_params.looks)};
    // The datum line is a thick line, as heavy as the outline layer's lines.
    if (!CMechLayerMgr::GetLayerLineWeight(m_standards.OutlineLayerName, datumPen.lineWeight) ||
        datumPen.lineWeight < 0)
        datumPen.lineWeight = kThickLineWeight;
    // The datum line stands a third of the height off the element, and the stem starts from it,
    // not from the foot.
    const double gap = m_size / 3;
    Join(MakeLine({gap, m_size}, {gap, -m_size}, m_standards.SymbolLayerName, datumPen), m_dragged, m_loose);
    Join(MakeLine({gap, 0}, {length, 0}, m_standards.DimLayerName, m_params.looks.leader), m_dragged,
         m_loose);
}

void CDatumSymbol::BuildLeader(double length)
{
    const Pen& pen = m_params.looks.leader;
    // The first vertex, at the origin, carries the arrowhead. The vertex count has to match the
    // number of points listed.
    const sds_name leader = MakeEntity(RTDXF0, "leader", kDimStyleName, m_standards.GbDimStyleName, kHasArrow,
                                       1, kLeaderVertexCount, 2, dxf::kPoint, sds_point{}, dxf::kPoint,
                                       sds_point{length, 0}, dxf::kLayer, m_standards.DimLayerName,
                                       dxf::kColor, pen.color, dxf::kLineWeight, pen.lineWeight);
    SetLeaderColorOverride(Join(leader, m_dragged, m_loose), pen.color);
}

// The upright pieces are drawn around the origin; Follow takes them to the head.
void CDatumSymbol::BuildLetterAndExtraText()
{
    // The letter moves and turns with the symbol, so Follow needs its name to turn it back. The
    // extra text is only shifted and needs no such correction.
    m_letter = Join(MakeText(m_params.letter, m_headCentre), m_dragged, m_head);
    Join(MakeText(m_params.extraText, {}), m_upright, m_head);
}

void CDatumSymbol::BuildTarget(double radius)
{
    // The dividing line and both texts are upright pieces, so they stay level at any angle while
    // the circle moves with the drag set. The letter goes below the line and the extra text above
    // it.
    Join(MakeLine({-radius, 0}, {radius, 0}, m_standards.SymbolLayerName, m_params.looks.symbol), m_upright,
         m_head);
    Join(MakeText(m_params.letter, {0, -radius / 2}), m_upright, m_head);
    Join(MakeText(m_params.extraText, {0, radius / 2}), m_upright, m_head);
}

sds_name CDatumSymbol::MakeLine(const sds_point& from, const sds_point& to, const CString& layer,
                                const Pen& pen) const
{
    return MakeEntity(RTDXF0, "line", dxf::kPoint, from, dxf::kSecondPoint, to, dxf::kLayer, layer,
                      dxf::kColor, pen.color, dxf::kLineWeight, pen.lineWeight);
}

sds_name CDatumSymbol::MakeCircle(double radius) const
{
    const Pen& pen = m_params.looks.symbol;
    // The size takes its sign from the height, and a circle's radius has to be positive.
    return MakeEntity(RTDXF0, "circle", dxf::kPoint, m_headCentre, dxf::kRadius, std::abs(radius),
                      dxf::kLayer, m_standards.SymbolLayerName, dxf::kColor, pen.color, dxf::kLineWeight,
                      pen.lineWeight);
}

sds_name CDatumSymbol::MakeText(const CString& text, const sds_point& centre) const
{
    // An empty text makes no entity; the null name goes back through Join to the caller.
    if (text.empty())
        return {};
    const Pen& pen = m_params.looks.text;
    // With centred and middle justification the alignment point is the middle of the text, so
    // turning the text leaves it in place.
    return MakeEntity(RTDXF0, "text", dxf::kText, text, dxf::kAlignmentPoint, centre, dxf::kHeight,
                      std::abs(m_size), dxf::kHorizontalJustification, kCentred, dxf::kVerticalJustification,
                      kMiddle, dxf::kLayer, m_standards.TextLayerName, dxf::kTextStyle, m_standards.textStyle,
                      dxf::kColor, pen.color, dxf::kLineWeight, pen.lineWeight);
}

// The letter gets the opposite angle in the symbol's own axes, so the later transform brings it
// back to level: -90 degrees under a turn of 90. With size 3, head centre (9, 0), foot (0, 0) and
// a turn of 90 degrees, the extra text goes to (0, 9 + 6).
void CDatumSymbol::Follow(const sds_matrix& transform)
{
    const double sine = transform[1][0];
    SetEntRealByCode(dxf::kRotation, m_letter, -std::atan2(sine, transform[0][0]));

    sds_point anchor = TransformPoint(transform, m_headCentre);
    // The extra text stands under the letter, unless the stem comes from below.
    if (m_params.style != DatumStyle::Target)
        anchor.y += sine > kLevelSine ? 2 * m_size : -2 * m_size;
    // The pieces are moved from where the last call left them, so m_uprightAnchor must change only
    // here. A second call with the same transform moves nothing.
    MoveSelectionSetBetween(m_upright, std::exchange(m_uprightAnchor, anchor), anchor);
}

void CDatumSymbol::Place(const sds_matrix& transform, const std::optional<Segment>& extension)
{
    // Must come before the transform, because it sets the letter's angle in the untransformed
    // symbol.
    Follow(transform);
    sds_xformss(m_dragged.Name(), transform);
    // The two angles cancel only up to rounding; this makes the letter exactly level.
    SetEntRealByCode(dxf::kRotation, m_letter, 0);
    // From here on the destructor leaves the pieces alone, as they become part of the drawing.
    m_isPlaced = true;

    SelectionSet members = SelectionSet::Of(InsertHead(TransformPoint(transform, {})));
    AppendSelectionSet(m_loose, members);
    // The record goes to the head's block and the loose pieces. The extension joins the set only
    // afterwards, so it belongs to the group but carries no record.
    for (const sds_name& member : members.Members())
        WriteDatumRecord(member, {m_params, transform});
    if (extension)
        members.Add(
            MakeLine(extension->start, extension->end, m_standards.SymbolLayerName, m_params.looks.symbol));
    CreateDatumGroup(members);
}

// The block is drawn at unit scale, so that a change of drawing scale only has to change its reference.
sds_name CDatumSymbol::InsertHead(const sds_point& base) const
{
    const CString name = GetFreeBlockName("VL_PELMAR_");
    // At scale 2 a letter 7 high becomes 3.5 in the block, and the reference scaled by 2 shows it
    // 7 high again. The scale must not be zero.
    ScaleSelectionSet(m_head, base, 1 / m_scale);
    if (!CreateBlockByCommand(name, m_head, base))
        return {};

    // A new reference lands on the current layer, and its angle of 0 is counted from ANGBASE, so
    // both are held while the command runs.
    const CCurrentLayerGuard layer(m_standards.DimLayerName);
    const CAngBaseGuard angBase;
    if (sds_command(RTSTR, "-INSERT", RTSTR, name, RT3DPOINT, WorldToUcs(base), RTSTR, "1", RTSTR, "1", RTSTR,
                    "0") != RTNORM)
        return {};
    // Has to follow the insertion directly, before anything else adds an entity.
    const sds_name insert = LastEntity();
    ScaleSelectionSet(SelectionSet::Of(insert), base, m_scale);
    return insert;
}
