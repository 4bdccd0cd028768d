// c:djbz, which places a chamfer annotation.
#include "annotation/chamfer/chamfer_dialog.h"
#include "annotation/chamfer/drag.h"
#include "annotation/chamfer/label.h"
#include "annotation/chamfer/line_picking.h"
#include "annotation/chamfer/quindo.h"
#include "base/corvane.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/selection_sets.h"
#include "modulekit/string_table.h"
#include "modulekit/ucs.h"

#include <cmath>

namespace {

struct PickedLines {
    Segment chamfer;
    std::optional<Segment> base;
    std::optional<Segment> opposite;
};

int PickLines(PickedLines& lines)
{
    if (const int status =
            PickChamferLine(LoadResString(kPickChamferLine), lines.chamfer, PickKind::Required);
        status != RTNORM)
        return status;

    Segment line;
    int status = PickChamferLine(LoadResString(kPickBaseLine), line, PickKind::Optional);
    if (status == RTNORM)
        lines.base = line;
    else if (status != OL_ENTSELNULL)
        return status;

    status = PickChamferLine(LoadResString(kPickSecondLine), line, PickKind::Optional);
    if (status == RTNORM)
        lines.opposite = line;
    return status == RTERROR ? status : RTNORM;
}

// The acute angle between the chamfer and its base, and the chamfer's length along that.
ChamferTexts MeasureChamfer(const PickedLines& lines)
{
    constexpr int kDecimalUnit = 2;
    constexpr int kDegreesUnit = 0;
    const double angle =
        std::abs(std::remainder(lines.chamfer.Angle() - (lines.base ? lines.base->Angle() : 0), kPi));
    const double length = sds_distance(lines.chamfer.from, lines.chamfer.to) * std::cos(angle);
    const int decimals = GetSysVarShort("DIMDEC");

    ChamferTexts texts;
    sds_rtos(length, kDecimalUnit, decimals, texts.length);
    sds_angtos(angle, kDegreesUnit, decimals, texts.angle);
    return texts;
}

// A text of the label. An empty one has no name and no size.
struct LabelText {
    LabelText(const CString& text, const sds_point& point, const Lettering& lettering)
        : name(MakeLabelText(text, point, 0, lettering))
    {
        sds_point low, high;
        if (name && sds_textbox(ReadEntity(name).get(), low, high) == RTNORM) {
            width = std::abs(high.x - low.x);
            height = std::abs(high.y - low.y);
        }
    }

    void MoveAcross(TextDirection direction, double coordinate) const
    {
        sds_point point;
        GetEntPointByCode(dxf::kPoint, name, point);
        point.*ShelfAxes(direction).across = coordinate;
        SetEntPointByCode(dxf::kPoint, name, point);
    }

    sds_name name;
    double width = 0;
    double height = 0;
};

// The colour of the dimension layer, or of the current one; without either, the colour that was used last.
int LineColor()
{
    static int lastColor = 7;
    ResbufList layer = ReadTableRecord("LAYER", Layers().DimLayerName);
    if (!layer)
        layer = ReadTableRecord("LAYER", GetSysVarString("CLAYER"));
    // A layer that is turned off has its colour negated.
    if (layer)
        lastColor = std::abs(ShortOf(layer.get(), dxf::kColor, lastColor));
    return lastColor;
}

sds_name DrawLine(const sds_point& from, const sds_point& to)
{
    return MakeEntity(RTDXF0, "LINE", dxf::kLayer, Layers().DimLayerName, dxf::kColor, LineColor(),
                      dxf::kPoint, from, dxf::kSecondPoint, to);
}

SelectionSet DrawLooseLines(const Leader& leader)
{
    SelectionSet lines;
    for (const Segment& line : leader.lines) {
        if (&line != &leader.Shelf() && !PointsEqual(line.from, line.to))
            lines.Add(DrawLine(UcsToWorld(line.from), UcsToWorld(line.to)));
    }
    return lines;
}

// Replaces the pieces, which are laid out as if the UCS were the world, by a block reference at the knee.
// The reference carries the turn of the UCS as well as the scale, so that the shelf in the block always runs
// along an axis. No name when the block cannot be made.
sds_name InsertLabel(const SelectionSet& pieces, const sds_point& knee, double scale)
{
    const sds_point base = UcsToWorld(knee);
    MoveSelectionSetBetween(pieces, knee, base);
    ScaleSelectionSet(pieces, base, 1 / scale);

    sds_name insert;
    if (MakeBlockAndInsert(pieces, base, base, kChamferBlockPrefix, insert) != RTNORM)
        return {};
    EraseSelectionSet(pieces);
    ScaleSelectionSet(SelectionSet::Of(insert), base, scale);
    SetEntRealByCode(dxf::kRotation, insert, sds_angle(UcsToWorld({}), UcsToWorld({1, 0, 0})));
    return insert;
}

void RecordAnnotation(const sds_name& insert, const ChamferTexts& texts, TextDirection direction)
{
    DaoJiaoRecord record{{kDirectionTag, std::to_string(static_cast<int>(direction))}};
    PutTextsInRecord(texts, record);
    WriteDaoJiaoRecord(kChamferApplication, insert, record);
}

Lettering LetteringAt(double scale)
{
    Lettering lettering;
    GetGbDimTextData(lettering);
    lettering.height *= scale;
    lettering.gap *= scale;
    return lettering;
}

void DragAndDraw(const PickedLines& lines, const ChamferTexts& texts)
{
    double scale = 1;
    CMechConfig::GetVLDrawScale(scale);
    const Lettering lettering = LetteringAt(scale);

    const LabelText upper(texts.ResultText(), {}, lettering);
    const LabelText under(texts.underText, {0, -upper.height - 0.1, 0}, lettering);
    SelectionSet pieces = SelectionSet::Of(upper.name);
    pieces.Add(under.name);

    const auto placement = DragTexts(pieces, {lines.chamfer, lines.opposite, upper.width, under.width});
    if (!placement) {
        EraseSelectionSet(pieces);
        return;
    }

    const TextDirection direction = placement->direction;
    const Segment& shelf = placement->leader.Shelf();
    const double row = shelf.from.*ShelfAxes(direction).across;
    sds_xformss(pieces.Name(), placement->transform);
    upper.MoveAcross(direction, row + lettering.UpperOffset(direction));
    under.MoveAcross(direction, row + lettering.UnderOffset(direction));

    const SelectionSet leaders = DrawLooseLines(placement->leader);
    pieces.Add(DrawLine(shelf.from, shelf.to));
    if (const sds_name insert = InsertLabel(pieces, shelf.from, scale)) {
        RecordAnnotation(insert, texts, direction);
    } else {
        // Half an annotation would not be known as one: none is left.
        EraseSelectionSet(pieces);
        EraseSelectionSet(leaders);
        sds_prompt(LoadResString(kLabelNotMade));
    }
}

int PlaceChamfer()
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    AskForLayers();

    PickedLines lines;
    if (const int status = PickLines(lines); status != RTNORM)
        return status;

    CDaoJiaoDlg dialog(MeasureChamfer(lines), sds_getmainhwnd());
    if (dialog.DoModal() == IDOK)
        DragAndDraw(lines, dialog.Texts());
    return RTNORM;
}

} // namespace

int PlaceChamferCommand(resbuf*)
{
    const int status = PlaceChamfer();
    sds_retvoid();
    return status;
}
