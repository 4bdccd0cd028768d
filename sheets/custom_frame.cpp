// The frame of a custom sheet: a template drawing in which five marker texts say where the blocks belong.

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/selection_sets.h"
#include "modulekit/ucs.h"
#include "platform/ui/boxes.h"
#include "sheets/failures.h"
#include "sheets/paper_builder.h"
#include "sheets/sheet_entities.h"
#include "sheets/sheet_names.h"
#include "sheets/template_blocks.h"
#include "sheets/texts.h"
#include "sheets/title_values.h"

#include <algorithm>

namespace {

constexpr const char* kTitleBlockMarker = "!VLTITLE-INSERT";
constexpr const char* kLowerLeftMarker = "!VLTITLE-LL";
constexpr const char* kUpperRightMarker = "!VLTITLE-RU";
constexpr const char* kMarkers[] = {kTitleBlockMarker, kLowerLeftMarker, kUpperRightMarker, "!VLTITLE-LU",
                                    "!VLTITLE-MAX"};

using MarkerPoints = std::map<CString, sds_point>;

bool IsTextEntity(const sds_name& entity)
{
    return HasType(ReadEntity(entity).get(), "TEXT");
}

sds_point PositionOf(const sds_name& entity)
{
    return PointOf(ReadEntity(entity).get(), dxf::kPoint);
}

void TranslatePoint(const sds_point& from, const sds_point& to, const sds_point& point, sds_point& out)
{
    out = {point.x + to.x - from.x, point.y + to.y - from.y, point.z + to.z - from.z};
}

SelectionSet ExplodeIntoPieces(const sds_name& reference)
{
    SetEntShortByCode(dxf::kInvisible, reference, 1);
    // The pieces are appended to the drawing, behind this mark.
    const sds_name mark = MakeEntity(RTDXF0, "point", dxf::kPoint, PositionOf(reference), dxf::kInvisible, 1);
    SelectionSet pieces;
    if (!mark)
        return pieces;
    sds_command(RTSTR, "EXPLODE", RTPICKS, SelectionSet::Of(reference).Name());
    for (const sds_name& piece : EntitiesAfter(mark))
        pieces.Add(piece);
    sds_entdel(mark);
    return pieces;
}

// Erases the markers among the pieces and gives their places; nothing unless each occurs exactly once.
std::optional<MarkerPoints> TakeMarkers(SelectionSet& pieces)
{
    MarkerPoints points;
    for (const sds_name& piece : pieces.Members()) {
        const CString text = IsTextEntity(piece) ? ToUpper(TextOf(ReadEntity(piece).get(), dxf::kText)) : "";
        if (std::ranges::find(kMarkers, text) == std::end(kMarkers))
            continue;
        if (!points.emplace(text, PositionOf(piece)).second)
            return std::nullopt;
        pieces.Remove(piece);
        sds_entdel(piece);
    }
    return points.size() == std::size(kMarkers) ? std::optional(points) : std::nullopt;
}

int RejectTemplate(SheetText reason)
{
    const CString message = LoadResString(reason);
    sds_prompt(message);
    MessageBox(message, "VELDA");
    return RTERROR;
}

// The block of the frame, made from the template without its markers, and where the markers stood; or why it
// could not be made.
struct FrameBlock {
    sds_name reference{};
    MarkerPoints markers;
    std::optional<SheetText> failure;
    bool read = true;
};

FrameBlock MakeFrameBlock(CString source, const CString& name)
{
    FrameBlock made;
    sds_name reference;
    if (!InsertDrawingKeepName(source, {}, reference)) {
        made.read = false;
        return made;
    }
    const sds_point base = PositionOf(reference);
    SelectionSet pieces = ExplodeIntoPieces(reference);
    PurgeBlock(source);

    const auto markers = TakeMarkers(pieces);
    const bool hasFrame = markers && MakeBlockFromSet(pieces, base, {}, name, made.reference) == RTNORM;
    EraseSelectionSet(pieces);
    if (!hasFrame)
        made.failure = markers ? kTextNoFrameBlock : kTextBadFrameTemplate;
    else
        made.markers = *markers;
    return made;
}

} // namespace

// The template is tried before the old sheet is taken down: the frame's block is made under a name of its
// own, and removed again.
bool CPaperBuilder::CheckFrameTemplate() const
{
    const CString source = m_dialog.TemplatePath(kFrameFolder, m_customDialog->m_strFrame);
    const CString trial = GetFreeBlockName(kFrameBlock);
    const FrameBlock frame = MakeFrameBlock(source, trial);
    if (!frame.read) {
        ReportFailure("insert VL_TUKUANG_BLK fail");
        sds_prompt(ReplaceAll(LoadResString(kTextUnreadableTemplate), "%s",
                              CString(kFrameFolder) + "\\" + m_customDialog->m_strFrame + ".dwg"));
        return false;
    }
    if (frame.failure) {
        RejectTemplate(*frame.failure);
        return false;
    }
    sds_entdel(frame.reference);
    PurgeBlock(trial);
    return true;
}

int CPaperBuilder::LayOutCustomSheet()
{
    sds_name frame;
    Corners corners;
    if (const int result = InsertCustomFrame(frame, corners); result != 1)
        return result;
    WriteInsertAttributes(ValuesFor(kFrameBlock, kFrameBlock), frame);
    PlaceCustomFrame(frame, corners);
    return InsertColumns(corners) && InsertTitleBlock(corners);
}

int CPaperBuilder::InsertCustomFrame(sds_name& frame, Corners& corners)
{
    const FrameBlock made =
        MakeFrameBlock(m_dialog.TemplatePath(kFrameFolder, m_customDialog->m_strFrame), kFrameBlock);
    if (!made.read)
        return ReportFailure("insert VL_TUKUANG_BLK fail");
    if (made.failure)
        return RejectTemplate(*made.failure);

    frame = made.reference;
    const sds_point& lowerLeft = made.markers.at(kLowerLeftMarker);
    const sds_point& upperRight = made.markers.at(kUpperRightMarker);
    const sds_point& titleBlock = made.markers.at(kTitleBlockMarker);
    corners = {.lowerLeft = lowerLeft,
               .upperLeft = {lowerLeft.x, upperRight.y, upperRight.z},
               .upperRight = upperRight,
               .titleBlock = titleBlock,
               .partsList = titleBlock};
    return AddToSet(frame, m_sheet);
}

void CPaperBuilder::PlaceCustomFrame(const sds_name& frame, Corners& corners)
{
    const sds_point from = PositionOf(frame);
    sds_command(RTSTR, "_ZOOM", RTSTR, "E");
    sds_command(RTSTR, "_ZOOM", RTSTR, "O");
    sds_prompt(LoadResString(kTextPlaceSheet));
    // The draftsman gives the second point; after Esc the frame stays where it is.
    sds_command(RTSTR, "move", RTPICKS, m_sheet.Name(), RTSTR, "", RT3DPOINT, WorldToUcs(from));

    const sds_point to = PositionOf(frame);
    for (sds_point* point : {&corners.lowerLeft, &corners.upperLeft, &corners.upperRight, &corners.titleBlock,
                             &corners.partsList})
        TranslatePoint(from, to, *point, *point);
    // The sheet grows about the point at which it was dropped.
    m_scaleBase = to;
}
