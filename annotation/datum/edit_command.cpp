#include "annotation/datum/attachment.h"
#include "annotation/datum/commands.h"
#include "annotation/datum/dialog.h"
#include "annotation/datum/record.h"
#include "annotation/datum/strings.h"
#include "annotation/datum/symbol.h"
#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/matrix.h"
#include "modulekit/module_frame.h"
#include "modulekit/selection_sets.h"

#include <cmath>

namespace {

struct CHandlesGuard : CSysVarGuard<short> {
    CHandlesGuard() : CSysVarGuard("HANDLES", 1) {}
};

sds_name PieceToEdit(const resbuf* args)
{
    sds_name piece;
    sds_point pick;
    const int status =
        args ? sds_handent(TextOf(args, RTSTR), piece) : sds_entsel(LoadResString(kAskSymbol), piece, pick);
    return status == RTNORM ? piece : sds_name{};
}

sds_name FindDatumGroup(const sds_name& piece)
{
    for (const sds_name& group : GroupsOf(piece)) {
        if (StartsWithNoCase(DescriptionOf(group), kDatumGroupPrefix))
            return group;
    }
    return {};
}

CString GetGroupInsertBlockName(const SelectionSet& members)
{
    return TextOf(ReadEntity(FirstOfType(members, "INSERT")).get(), dxf::kName);
}

// Where the head stands from the foot in the block's own coordinates: at the circle's centre, or at the
// middle of the bar of a symbol without circle. Nothing for a block that has neither.
std::optional<sds_point> HeadInBlock(const CString& blockName)
{
    const sds_point base = PointOf(ReadTableRecord("BLOCK", blockName).get(), dxf::kPoint);
    for (const sds_name& entity : EntitiesOfBlock(blockName)) {
        const ResbufList list = ReadEntity(entity);
        if (HasType(list.get(), "CIRCLE"))
            return PointOf(list.get(), dxf::kPoint) - base;
        if (HasType(list.get(), "LINE"))
            return (PointOf(list.get(), dxf::kPoint) + PointOf(list.get(), dxf::kSecondPoint)) * 0.5 - base;
    }
    return std::nullopt;
}

// The record follows neither a MOVE nor a ROTATE or a mirroring, but the head does: its insertion point is
// the symbol's foot, and its block says in which direction the symbol stands.
sds_matrix PresentPlace(const sds_name& head, const sds_matrix& stored)
{
    const ResbufList insert = ReadEntity(head);
    if (!insert)
        return stored;
    Pose pose{PointOf(insert.get(), dxf::kPoint), std::atan2(stored[1][0], stored[0][0])};
    if (const std::optional<sds_point> inBlock = HeadInBlock(TextOf(insert.get(), dxf::kName))) {
        const double x = inBlock->x * RealOf(insert.get(), dxf::kXScale, 1);
        const double y = inBlock->y * RealOf(insert.get(), dxf::kYScale, 1);
        if (std::hypot(x, y) > kPointTolerance)
            pose.angle = RealOf(insert.get(), dxf::kRotation) + std::atan2(y, x);
    }
    return TransformOf(pose);
}

// The layer of the circle or bar of the head, on which the symbol also draws its extension line.
std::optional<CString> SymbolLayerInBlock(const CString& blockName)
{
    for (const sds_name& entity : EntitiesOfBlock(blockName)) {
        const ResbufList list = ReadEntity(entity);
        if (HasType(list.get(), "CIRCLE") || HasType(list.get(), "LINE"))
            return TextOf(list.get(), dxf::kLayer);
    }
    return std::nullopt;
}

// Whether a line is drawn as the symbol draws its extension line: on the layer of its circle or bar, with
// the symbol's pen. A line of the part itself may lie just where an extension line would.
bool IsDrawnAsExtensionLine(const resbuf* line, const CString& symbolLayer, const Pen& pen)
{
    return EqualsNoCase(TextOf(line, dxf::kLayer), symbolLayer) &&
           ShortOf(line, dxf::kColor, kColorByLayer) == pen.color &&
           ShortOf(line, dxf::kLineWeight, kLineWeightByLayer) == pen.lineWeight;
}

// The extension line of a symbol that has lost its group carries no record, and is known by how it is drawn
// and where it lies: from the end of the element it runs square to the symbol through the symbol's foot,
// and ends twice the drawn text height past it. No line when none lies so, or more than one.
sds_name LooseExtensionLine(const sds_name& head, const DatumRecord& record)
{
    const ResbufList insert = ReadEntity(head);
    if (!insert)
        return {};
    const std::optional<CString> symbolLayer = SymbolLayerInBlock(TextOf(insert.get(), dxf::kName));
    if (!symbolLayer)
        return {};
    const sds_matrix place = PresentPlace(head, record.transform);
    const sds_point foot = TransformPoint(place, {});
    const double direction = std::atan2(place[1][0], place[0][0]);
    const double reach =
        2 * std::abs(LeadingReal(record.params.looks.heightText) * RealOf(insert.get(), dxf::kXScale, 1));
    sds_name found;
    for (const sds_name& line : SelectAll(RTDXF0, "LINE").Members()) {
        const ResbufList list = ReadEntity(line);
        if (!IsDrawnAsExtensionLine(list.get(), *symbolLayer, record.params.looks.symbol))
            continue;
        const sds_point start = PointOf(list.get(), dxf::kPoint);
        const double along = sds_distance(start, foot);
        const double angle = sds_angle(start, foot);
        if (along <= kPointTolerance || std::abs(std::cos(angle - direction)) > 0.001 ||
            !IsSamePoint(PointOf(list.get(), dxf::kSecondPoint), sds_polar(start, angle, along + reach)) ||
            FindDatumGroup(line) || ReadDatumRecord(line))
            continue;
        if (found)
            return {};
        found = line;
    }
    return found;
}

// A placed symbol: its group, when it still has one, and its pieces.
struct PlacedSymbol {
    sds_name group;
    SelectionSet members;
    sds_name head;
    // Where the extension line, the one member without a record, begins on the element's end.
    std::optional<sds_point> extensionStart;
};

// The members of the piece's group or, for a symbol that has lost its group, the pieces outside every datum
// group that carry the same record; and its extension line, in the group or not. Nothing when these are the
// pieces of more than one symbol, as those of a copy would be.
std::optional<PlacedSymbol> FindPlacedSymbol(const sds_name& piece, const DatumRecord& record)
{
    PlacedSymbol symbol{FindDatumGroup(piece), {}, {}, {}};
    if (symbol.group) {
        symbol.members = MembersOf(symbol.group);
        for (const sds_name& line : MembersOfType(symbol.members, "LINE")) {
            if (!ReadDatumRecord(line))
                symbol.extensionStart = PointOf(ReadEntity(line).get(), dxf::kPoint);
        }
    } else {
        for (const sds_name& entity :
             SelectAll(dxf::kXData, dxf::kXApplication, kDatumApplication).Members()) {
            if (!FindDatumGroup(entity) && ReadDatumRecord(entity) == record)
                symbol.members.Add(entity);
        }
        symbol.members.Add(piece);
        if (MembersOfType(symbol.members, "INSERT").size() > 1)
            return std::nullopt;
    }
    symbol.head = FirstOfType(symbol.members, "INSERT");
    // Drawings of earlier versions, too, keep the extension line outside the group.
    if (!symbol.extensionStart) {
        if (const sds_name line = LooseExtensionLine(symbol.head, record)) {
            symbol.members.Add(line);
            symbol.extensionStart = PointOf(ReadEntity(line).get(), dxf::kPoint);
        }
    }
    return symbol;
}

void EraseSymbol(const PlacedSymbol& symbol)
{
    const CString blockName = GetGroupInsertBlockName(symbol.members);
    const CString groupName = DescriptionOf(symbol.group);

    EraseSelectionSet(symbol.members);
    if (sds_name named; symbol.group && sds_findGroup(groupName, named) && named == symbol.group)
        sds_command(RTSTR, "-group", RTSTR, "u", RTSTR, groupName);
    if (!blockName.empty())
        sds_command(RTSTR, "-purge", RTSTR, "b", RTSTR, blockName, RTSTR, "y", RTSTR, "y");
}

// An extension line is drawn anew from the same end of the element, to reach as far past the foot as the new
// height asks.
void RebuildDatumSymbol(const DatumSymbolParams& params, const sds_matrix& transform,
                        const std::optional<sds_point>& extensionStart)
{
    const CCmdEnvGuard environment;
    CDatumSymbol symbol(DatumStandards(), params);
    std::optional<Segment> extension;
    if (extensionStart) {
        const sds_point foot = TransformPoint(transform, {});
        extension = {*extensionStart,
                     sds_polar(*extensionStart, sds_angle(*extensionStart, foot),
                               sds_distance(*extensionStart, foot) + 2 * symbol.DrawnHeight())};
    }
    symbol.Place(transform, extension);
}

} // namespace

int EditDatumCommand(resbuf* args)
{
    const CCmdEchoGuard cmdEcho;
    const CHandlesGuard handles;
    const sds_name piece = PieceToEdit(args);
    if (!piece)
        return Finish(RTERROR);
    const std::optional<DatumRecord> record = ReadDatumRecord(piece);
    if (!record) {
        sds_prompt("\n所选实体不是基准符号，或其数据已损坏。");
        return Finish(RTERROR);
    }

    const std::optional<PlacedSymbol> symbol = FindPlacedSymbol(piece, *record);
    if (!symbol) {
        sds_prompt(LoadResString(kSymbolNotWhole));
        return Finish(RTERROR);
    }

    CDatumSymbolDlg dialog(MainWindow(), record->params);
    if (dialog.DoModal() == IDOK) {
        const sds_matrix place = PresentPlace(symbol->head, record->transform);
        EraseSymbol(*symbol);
        RebuildDatumSymbol(dialog.Params(), place, symbol->extensionStart);
    }
    return Finish();
}
