/*
 * Stores a drawing's size as attribute text, reads it back and scales references by it. The table
 * of tags serves all three jobs: MakeSizeAttributes writes from it, while IsSizeDefinition and
 * SizeOf recognise by it. SizeOf reads for both GetBlockSizeAttributes and GetBlockSize, which
 * differ in whether a missing axis is measured. ApplyBlockSize turns wanted and stored sizes into
 * factors for SetInsertScale, which adjusts the other attributes before it writes the new scale.
 */
#include "blocklib/engine/block_size.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/matrix.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kAttributePrompt = 3;
constexpr int kInvisibleAndPreset = 9;
constexpr double kAttributeHeight = 0.5;

// The member pointer ties a tag to its coordinate, so one loop can serve x, y and z.
struct SizeAttribute {
    const char* tag;
    double sds_point::*axis;
};

constexpr SizeAttribute kSizeAttributes[] = {
    {"XSIZE", &sds_point::x},
    {"YSIZE", &sds_point::y},
    {"ZSIZE", &sds_point::z},
};

// Null for an attribute, or a definition of one, that holds no size.
const SizeAttribute* SizeAttributeOf(const resbuf* list)
{
    const auto* found =
        std::ranges::find(kSizeAttributes, TextOf(list, dxf::kAttributeTag), &SizeAttribute::tag);
    return found == std::end(kSizeAttributes) ? nullptr : found;
}

// Stretches an attribute along the axes of its reference, but never mirrors its text.
void StretchAttribute(const sds_name& attribute, const resbuf* reference, double x, double y)
{
    // Here x and y are ratios of the new scale to the old. The matrix brings the base to the
    // origin and undoes the rotation, so that the ratios act along the reference's own axes, and
    // then restores both.
    const sds_point base = PointOf(reference, dxf::kPoint);
    const double rotation = RealOf(reference, dxf::kRotation);
    sds_matrix stretch;
    SetNegTranslationMatrix(base, stretch);
    RotateMatrix(stretch, Axis::Z, -rotation);
    stretch = MultiplyMatrix({{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, stretch);
    RotateMatrix(stretch, Axis::Z, rotation);
    TranslateMatrix(stretch, base);

    const ResbufList list = ReadEntity(attribute);
    for (const short code : {dxf::kPoint, dxf::kAlignmentPoint})
        SetPointByCode(list.get(), code, TransformPoint(stretch, PointOf(list.get(), code)));
    // The text's angle relative to the reference decides how the ratios share out between length
    // and height. With x = 2 and y = 1, text along X gets along 2 and across 1: same height,
    // double width factor. Text along Y gets along 1 and across 2: double height, half width
    // factor. Both values are magnitudes, so a negative ratio moves the points but leaves the text
    // readable.
    const double direction = RealOf(list.get(), dxf::kRotation) - rotation;
    const double along = std::hypot(x * std::cos(direction), y * std::sin(direction));
    const double across = std::abs(x * y) / along;
    SetRealByCode(list.get(), dxf::kHeight, RealOf(list.get(), dxf::kHeight) * across);
    SetRealByCode(list.get(), dxf::kWidthFactor, RealOf(list.get(), dxf::kWidthFactor) * along / across);
    sds_entmod(list.get());
}

// Along an axis without its attribute the size is 1, or with `measure` the reference's extent at scale 1.
sds_point SizeOf(const sds_name& reference, bool measure)
{
    sds_point size{1, 1, 1};
    // Holds addresses within kSizeAttributes. SizeAttributeOf returns addresses in the same table,
    // so the erase below can compare plain pointers.
    std::vector<const SizeAttribute*> missing;
    for (const SizeAttribute& known : kSizeAttributes)
        missing.push_back(&known);
    for (const sds_name& attribute : AttributesOf(reference)) {
        const ResbufList list = ReadEntity(attribute);
        if (const SizeAttribute* known = SizeAttributeOf(list.get())) {
            size.*known->axis = LeadingReal(TextOf(list.get(), dxf::kText));
            std::erase(missing, known);
        }
    }

    sds_point lower;
    sds_point upper;
    // The extent is asked for only when an axis lacks its attribute; if the host cannot give it,
    // those axes keep the 1 set above.
    if (!measure || missing.empty() || sds_entextent(reference, lower, upper) != RTNORM)
        return size;
    const ResbufList list = ReadEntity(reference);
    const sds_point scale{RealOf(list.get(), dxf::kXScale), RealOf(list.get(), dxf::kYScale),
                          RealOf(list.get(), dxf::kZScale)};
    for (const SizeAttribute* axis : missing) {
        // Extents include the present scale, so its magnitude is divided out: 300 units at scale
        // -2 give 150. A scale of 0 gives size 0, which ScaleFactor answers with 1.
        const double factor = std::abs(scale.*axis->axis);
        size.*axis->axis = factor == 0 ? 0 : (upper.*axis->axis - lower.*axis->axis) / factor;
    }
    return size;
}

} // namespace

std::vector<sds_name> MakeSizeAttributes(const sds_point& base, const sds_point& size)
{
    std::vector<sds_name> definitions;
    for (const auto& [tag, axis] : kSizeAttributes) {
        // The size is kept as text with four decimals, so 1234.56789 is stored as 1234.5679. The
        // tag doubles as the prompt.
        definitions.push_back(MakeEntity(RTDXF0, "ATTDEF", dxf::kPoint, base, dxf::kHeight, kAttributeHeight,
                                         dxf::kText, Format("%.4f", size.*axis), kAttributePrompt, tag,
                                         dxf::kAttributeTag, tag, dxf::kFlags, kInvisibleAndPreset));
    }
    return definitions;
}

bool IsSizeDefinition(const sds_name& entity)
{
    const ResbufList list = ReadEntity(entity);
    return HasType(list.get(), "ATTDEF") && SizeAttributeOf(list.get());
}

int GetBlockSizeAttributes(const sds_name& reference, double& x, double& y, double& z)
{
    // Set before the type check, so the caller has defined values even when the answer is 0.
    x = y = z = 1;
    if (!HasType(ReadEntity(reference).get(), "INSERT"))
        return 0;
    const sds_point size = SizeOf(reference, false);
    x = size.x;
    y = size.y;
    z = size.z;
    return 1;
}

sds_point GetBlockSize(const sds_name& reference)
{
    return SizeOf(reference, true);
}

int SetInsertScale(const sds_name& reference, double x, double y, double z)
{
    const ResbufList list = ReadEntity(reference);
    if (!HasType(list.get(), "INSERT"))
        return 0;
    // Attributes are entities of their own, and would stay as they are.
    for (const sds_name& attribute : AttributesOf(reference)) {
        // The attributes already stand at the present scale, so they need only the change: from 2
        // to 3 is a ratio of 1.5. The size attributes are left out because only their text is ever
        // read.
        if (!SizeAttributeOf(ReadEntity(attribute).get()))
            StretchAttribute(attribute, list.get(), x / RealOf(list.get(), dxf::kXScale),
                             y / RealOf(list.get(), dxf::kYScale));
    }
    // Must follow the loop, which divides by the old scales still held in this list.
    SetRealByCode(list.get(), dxf::kXScale, x);
    SetRealByCode(list.get(), dxf::kYScale, y);
    SetRealByCode(list.get(), dxf::kZScale, z);
    sds_entmod(list.get());
    return 1;
}

double ScaleFactor(double size, double storedSize)
{
    return storedSize == 0 ? 1 : size / storedSize;
}

void ApplyBlockSize(const sds_name& reference, double sizeX, double sizeY)
{
    // The stored size is the one at scale 1, so the quotients are absolute scales and replace the
    // present ones. A stored 900 by 240, wanted as 1200 by 240, gives 1.333 and 1.
    const sds_point stored = GetBlockSize(reference);
    SetInsertScale(reference, ScaleFactor(sizeX, stored.x), ScaleFactor(sizeY, stored.y), 1);
}
