// c:djedit and DaoJiaoEdit, which word a placed annotation anew and give it a new block.
#include "annotation/chamfer/chamfer_dialog.h"
#include "annotation/chamfer/label.h"
#include "annotation/chamfer/quindo.h"
#include "hostlib/entity_queries.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/sysvars.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/selection_sets.h"
#include "modulekit/string_table.h"

#include <algorithm>
#include <cmath>

namespace {

// The block of an annotation, in its own coordinates. A copy of the annotation may use it too, so the edit
// only reads it.
struct ChamferBlock {
    sds_point knee;
    sds_name shelf;
    std::optional<sds_point> textStart;
    double textWidth = 0; // that of the longer text
};

// Along the text's own direction.
double TextWidth(const resbuf* text)
{
    sds_point low, high;
    return sds_textbox(text, low, high) == RTNORM ? std::abs(high.x - low.x) : 0;
}

std::optional<ChamferBlock> ReadChamferBlock(const sds_name& insert)
{
    const CString name = TextOf(ReadEntity(insert).get(), dxf::kName);
    ChamferBlock block;
    block.knee = PointOf(ReadTableRecord("BLOCK", name).get(), dxf::kPoint);
    for (const sds_name& entity : EntitiesOfBlock(name)) {
        const ResbufList list = ReadEntity(entity);
        if (HasType(list.get(), "LINE"))
            block.shelf = entity;
        else if (HasType(list.get(), "TEXT")) {
            block.textStart = PointOf(list.get(), dxf::kPoint);
            block.textWidth = std::max(block.textWidth, TextWidth(list.get()));
        } else
            return std::nullopt;
    }
    return block.shelf ? std::optional(block) : std::nullopt;
}

std::optional<TextDirection> ParseDirection(const CString& text)
{
    if (text == "0")
        return TextDirection::Horizontal;
    return text == "1" ? std::optional(TextDirection::Vertical) : std::nullopt;
}

// From the smaller to the greater coordinate along the shelf.
Segment SortLineEnds(const sds_name& line, const ShelfAxes& axes)
{
    Segment ends;
    GetLineEndPoints(line, ends.from, ends.to);
    if (ends.from.*axes.along > ends.to.*axes.along)
        std::swap(ends.from, ends.to);
    return ends;
}

// 0 when the point lies before the insertion point along the shelf, else 1. Inside the block that point is
// the knee, wherever the reference has been moved since.
int SideOfInsertPoint(const ChamferBlock& block, const sds_point& point, const ShelfAxes& axes)
{
    return point.*axes.along > block.knee.*axes.along - kPointTolerance ? 1 : 0;
}

// Gives the LINE's end that lies further along the shelf a new coordinate.
void ResetShelfEnd(resbuf* line, double coordinate, const ShelfAxes& axes)
{
    const bool startIsFurther =
        PointOf(line, dxf::kPoint).*axes.along > PointOf(line, dxf::kSecondPoint).*axes.along;
    const short code = startIsFurther ? dxf::kPoint : dxf::kSecondPoint;
    sds_point end = PointOf(line, code);
    end.*axes.along = coordinate;
    SetPointByCode(line, code, end);
}

// The texts beside the shelf, beginning abreast of `start`, which lies on it.
SelectionSet MakeTexts(const ChamferTexts& texts, const sds_point& start, TextDirection direction,
                       const Lettering& lettering)
{
    SelectionSet made;
    const auto add = [&](const CString& text, double offset) {
        sds_point point = start;
        point.*ShelfAxes(direction).across += offset;
        made.Add(MakeLabelText(text, point, direction == TextDirection::Vertical ? kPi / 2 : 0, lettering));
    };
    add(texts.ResultText(), lettering.UpperOffset(direction));
    add(texts.underText, lettering.UnderOffset(direction));
    return made;
}

// Gives the LINE's end that lies less far along the shelf a new coordinate.
void ResetShelfStart(resbuf* line, double coordinate, const ShelfAxes& axes)
{
    const bool startIsNearer =
        PointOf(line, dxf::kPoint).*axes.along < PointOf(line, dxf::kSecondPoint).*axes.along;
    const short code = startIsNearer ? dxf::kPoint : dxf::kSecondPoint;
    sds_point end = PointOf(line, code);
    end.*axes.along = coordinate;
    SetPointByCode(line, code, end);
}

// A shelf that runs from the knee in the direction of reading ends with the texts. On one that runs against
// it the texts begin at its free end, which moves out as far as they grow, so that they still end where they
// ended before and do not run over the knee.
SelectionSet MakePieces(const ChamferBlock& block, const ChamferTexts& texts, TextDirection direction,
                        const Lettering& lettering)
{
    const ShelfAxes axes(direction);
    const Segment ends = SortLineEnds(block.shelf, axes);
    const bool runsForward = SideOfInsertPoint(block, ends.from, axes) == 1;

    sds_point start = runsForward ? ends.to : ends.from;
    start.*axes.along = block.textStart.value_or(start).*axes.along;
    SelectionSet pieces = MakeTexts(texts, start, direction, lettering);

    const ResbufList shelf = ReadEntity(block.shelf);
    if (sds_point low, high; runsForward) {
        const bool measured = sds_entextent(pieces.Name(), low, high) == RTNORM;
        ResetShelfEnd(shelf.get(), (measured ? high : start).*axes.along, axes);
    } else if (block.textStart) {
        double width = 0;
        for (const sds_name& text : pieces.Members())
            width = std::max(width, TextWidth(ReadEntity(text).get()));
        sds_point growth{};
        growth.*axes.along = block.textWidth - width;
        MoveSelectionSet(pieces, growth);
        ResetShelfStart(shelf.get(), ends.from.*axes.along + growth.*axes.along, axes);
    }
    if (sds_name copy; sds_entmakex(shelf.get(), copy) == RTNORM)
        pieces.Add(copy);
    return pieces;
}

// A new block for the label, in which the texts take the place of the old ones. RTNORM when it was made.
int MakeLabelBlock(const ChamferBlock& block, const ChamferTexts& texts, TextDirection direction,
                   CString& name)
{
    // As when placing, lettering without a text style of its own takes the current one.
    Lettering lettering;
    GetGbDimTextData(lettering);
    const SelectionSet pieces = MakePieces(block, texts, direction, lettering);
    const int status = MakeBlockFromSelection(pieces, block.knee, name, kChamferBlockPrefix);
    EraseSelectionSet(pieces);
    return status;
}

bool IsChamferAnnotation(const sds_name& entity)
{
    const ResbufList list = ReadEntity(entity);
    return HasType(list.get(), "INSERT") && TextOf(list.get(), dxf::kName).starts_with(kChamferBlockPrefix);
}

int PickAnnotation(sds_name& insert)
{
    const CString prompt = LoadResString(kPickAnnotation);
    for (sds_point point;;) {
        const int status = sds_entsel(prompt, insert, point);
        // Enter and the right button end the command, as Esc does; a pick that misses asks again.
        if (status == RTERROR && GetSysVarShort("ERRNO") == OL_ENTSELNULL)
            return RTNONE;
        if (status == RTNONE || status == RTCAN || (status == RTNORM && IsChamferAnnotation(insert)))
            return status;
    }
}

} // namespace

int DaoJiaoEdit(const sds_name& insert)
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    AskForLayers();
    DaoJiaoRecord record;
    ReadDaoJiaoRecord(kChamferApplication, insert, record);
    const std::optional<ChamferBlock> block = ReadChamferBlock(insert);
    const std::optional<TextDirection> direction = ParseDirection(record[kDirectionTag]);
    if (!block || !direction) {
        sds_prompt(LoadResString(kAnnotationDamaged));
        return RTERROR;
    }

    const bool recordsMode = record.contains(kModeTag) && !record[kModeTag].empty();
    CDaoJiaoDlg dialog(TextsOfRecord(record), sds_getmainhwnd(), recordsMode);
    if (dialog.DoModal() != IDOK)
        return RTNORM;

    // The record changes only together with the block, so that it always says what the drawing shows.
    CString name;
    PutTextsInRecord(dialog.Texts(), record);
    if (MakeLabelBlock(*block, dialog.Texts(), *direction, name) != RTNORM ||
        WriteDaoJiaoRecord(kChamferApplication, insert, record) != 1) {
        sds_prompt(LoadResString(kAnnotationNotRebuilt));
        return RTERROR;
    }
    SetEntStringByCode(dxf::kName, insert, name);
    return sds_command(RTSTR, "_REDRAW");
}

int EditChamferCommand(resbuf*)
{
    sds_name insert;
    int status = PickAnnotation(insert);
    if (status == RTNORM)
        status = DaoJiaoEdit(insert);
    sds_retvoid();
    return status;
}
