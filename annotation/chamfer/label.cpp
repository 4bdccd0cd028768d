/*
 * Makes the label's texts and packs a selection of finished pieces into a block. The dimension
 * style supplies gap, height and text style, from which the offsets on either side of the shelf
 * follow. The block receives copies, so the pieces stay in the drawing until the caller erases
 * them.
 */
#include "annotation/chamfer/label.h"

#include "annotation/chamfer/quindo.h"
#include "base/corvane.h"
#include "hostlib/group_codes.h"
#include "hostlib/sysvars.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"

using namespace dxf;

namespace {

constexpr int kDimTxt = 140;
constexpr int kDimGap = 147;
constexpr int kDimTxSty = 340;
constexpr int kByLayer = 256;

// A turned text has its top towards smaller X.
double Upwards(TextDirection direction)
{
    return direction == TextDirection::Horizontal ? 1 : -1;
}

} // namespace

double Lettering::UpperOffset(TextDirection direction) const
{
    return Upwards(direction) * gap;
}

// With a gap of 1 and a height of 3.5, horizontal texts lie at 1 and -4.5 from the shelf, vertical
// ones at -1 and 4.5.
double Lettering::UnderOffset(TextDirection direction) const
{
    return -Upwards(direction) * (gap + height);
}

int GetGbDimTextData(Lettering& lettering)
{
    CString name;
    CMechStyleMgr::GetVLGBDimStyle(name);
    ResbufList dimStyle = ReadTableRecord("DIMSTYLE", name);
    if (!dimStyle)
        dimStyle = ReadTableRecord("DIMSTYLE", GetSysVarString("DIMSTYLE"));

    const ResbufList textStyle = ReadEntity(NameOf(dimStyle.get(), kDimTxSty));
    // The values passed in are the defaults for what the style lacks. Gap and height are filled in
    // even when a missing text style makes the result RTERROR.
    lettering.gap = RealOf(dimStyle.get(), kDimGap, lettering.gap);
    lettering.height = RealOf(dimStyle.get(), kDimTxt, lettering.height);
    lettering.style = TextOf(textStyle.get(), kName);
    return textStyle ? RTNORM : RTERROR;
}

sds_name MakeLabelText(const CString& text, const sds_point& point, double rotation,
                       const Lettering& lettering)
{
    if (text.empty())
        return {};
    return MakeEntity(RTDXF0, "TEXT", kText, text, kTextStyle, lettering.style, kLayer,
                      Layers().TextLayerName, kPoint, point, kColor, kByLayer, kHeight, lettering.height,
                      kRotation, rotation);
}

int MakeBlockFromSelection(const SelectionSet& set, const sds_point& base, CString& name,
                           const CString& prefix)
{
    if (prefix.empty())
        return RTERROR;
    name = GetFreeBlockName(prefix);
    const ResbufList header(sds_buildlist(RTDXF0, "BLOCK", kName, name, kFlags, 1, kPoint, base));
    if (sds_entmake(header.get()) != RTNORM)
        return RTERROR;
    // Entities made between BLOCK and ENDBLK go into the definition, not into the drawing. A
    // member that cannot be read is left out.
    for (const sds_name& member : set.Members()) {
        if (const ResbufList list = ReadEntity(member))
            sds_entmake(list.get());
    }
    const ResbufList end(sds_buildlist(RTDXF0, "ENDBLK"));
    // A completed block definition is reported as RTKWORD, not as RTNORM.
    return sds_entmake(end.get()) == RTKWORD ? RTNORM : RTERROR;
}

int MakeBlockAndInsert(const SelectionSet& set, const sds_point& base, const sds_point& insertionPoint,
                       const CString& prefix, sds_name& insert)
{
    CString name;
    if (MakeBlockFromSelection(set, base, name, prefix) != RTNORM)
        return RTERROR;
    // The base lands on the insertion point: with the base at (10, 10) and the insertion at (50,
    // 50), a text at (12, 11) shows at (52, 51).
    insert = MakeEntity(RTDXF0, "INSERT", kName, name, kPoint, insertionPoint);
    return insert ? RTNORM : RTERROR;
}
