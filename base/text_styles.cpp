/*
 * Makes text styles from blocks of the two style files in one of two ways. Fangsong fonts from the
 * text style file go through the -STYLE command; everything else is a copy of the current text
 * style's record, renamed and then changed by the block's lines. Both creating functions leave an
 * existing style alone, while UpdateTextStyle writes into it.
 */
#include "base/text_styles.h"

#include "base/style_keys.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"

#include <algorithm>

namespace {

// The first two are bits of the record's flags group, the last two bits of the generation flags.
// That is why 4 can mean vertical in one and upside down in the other.
constexpr int kShapeFlag = 1;
constexpr int kVerticalFlag = 4;
constexpr int kBackwardsFlag = 2;
constexpr int kUpsideDownFlag = 4;

// The initial values stand for keys that the block does not give. The angle stays in degrees, as
// the command takes it.
struct tagTextStyleInfo {
    CString name;
    CString fontFile;
    CString bigFontFile;
    double height = 0.0;
    double widthFactor = 1.0;
    double obliqueAngle = 0.0;
    int generationFlags = 0;
};

tagTextStyleInfo GatherInfo(const CString& name, StyleLines lines)
{
    tagTextStyleInfo info;
    info.name = name;
    for (const CString& line : lines) {
        const auto [key, value] = SplitKeyValue(line).value_or(KeyValue{});
        const std::optional<int> code = GetStyleKeyCode(key, TextKeys());
        // An unknown key has no code, and an empty optional equals none of these numbers, so its
        // line is passed over.
        if (code == kFontFile)
            info.fontFile = value;
        else if (code == kBigFontFile)
            info.bigFontFile = value;
        else if (code == dxf::kHeight)
            info.height = LeadingReal(value);
        else if (code == dxf::kWidthFactor)
            info.widthFactor = LeadingReal(value);
        else if (code == kStyleObliqueAngle)
            info.obliqueAngle = LeadingReal(value);
        else if (code == kGenerationFlags)
            info.generationFlags = LeadingInt(value);
    }
    return info;
}

bool IsFangsong(const CString& font)
{
    constexpr const char* kNames[] = {"仿宋_GB2312", "Fangsong_GB2312", "仿宋_GB2312.ttf",
                                      "Fangsong_GB2312.ttf"};
    return std::ranges::any_of(kNames, [&font](const char* name) { return EqualsNoCase(font, name); });
}

int CreateTextStyleByCommand(const tagTextStyleInfo& info)
{
    // -STYLE makes the style it made current.
    const CSysVarGuard<CString> currentStyle("TEXTSTYLE");
    const CString font = info.bigFontFile.empty() ? info.fontFile : info.fontFile + "," + info.bigFontFile;
    // Flags of 2 answer "Y" to backwards and "N" to upside down; flags of 6 answer "Y" to both.
    const auto answer = [&info](int flag) { return info.generationFlags & flag ? "Y" : "N"; };
    sds_command(RTSTR, "-STYLE", RTSTR, info.name, RTSTR, font, RTREAL, info.height, RTREAL,
                info.widthFactor > 0 ? info.widthFactor : 1.0, RTREAL, info.obliqueAngle, RTSTR,
                answer(kBackwardsFlag), RTSTR, answer(kUpsideDownFlag));
    return RTNORM;
}

// The key lines of a text style, which differ between the two files only in their prefix.
struct StyleDescription {
    StyleLines lines;
    StyleKeyTable keys;
    CString prefix;
};

void Describe(resbuf* record, const StyleDescription& description)
{
    // Two keys share this one group, so their bits are gathered over all the lines: shape and
    // vertical together give 5.
    int flags = 0;
    for (const CString& line : description.lines) {
        const auto [key, value] = SplitKeyValue(line).value_or(KeyValue{});
        const std::optional<int> code = GetStyleKeyCode(key, description.keys);
        if (EqualsNoCase(key, description.prefix + "ISSHAPE"))
            flags |= value != "0" ? kShapeFlag : 0;
        else if (EqualsNoCase(key, description.prefix + "ISVERTICAL"))
            flags |= value != "0" ? kVerticalFlag : 0;
        else if (resbuf* group = code ? FindDxfGroup(record, *code) : nullptr)
            UpdateStyleItem(*group, description.lines, description.keys);
    }
    // Written even when it is 0, because the copied record still has the flags of the current
    // style.
    SetShortByCode(record, dxf::kFlags, static_cast<short>(flags));
}

int CopyCurrentStyle(const CString& name, const std::optional<StyleDescription>& description = {})
{
    const ResbufList record = ReadTableRecord("STYLE", GetSysVarString("TEXTSTYLE"));
    // Without the new name the copy would carry that of the current style, so nothing is made
    // then.
    if (SetStringByCode(record.get(), dxf::kName, name) != 1)
        return RTERROR;
    if (description)
        Describe(record.get(), *description);
    return sds_entmake(record.get());
}

// The mode on the first line: 0 asks for a plain copy of the current style.
bool AsksForCopy(StyleLines fullInfo)
{
    return LeadingInt(ValueAt(fullInfo, "FULLINFO")) == 0;
}

} // namespace

int CreateTextStyle(const StyleBlock& block)
{
    const CString name = ValueAt(block, kTextStyleFile.nameKey);
    if (TableHasRecord("STYLE", name))
        return RTNORM;
    const StyleLines fullInfo = LinesFrom(block, "TXT_FULLINFO");
    // The name may be typed into the -STYLE command, so it must be fit as an answer.
    if (!IsCommandAnswer(name) || fullInfo.empty())
        return RTERROR;
    if (AsksForCopy(fullInfo))
        return CopyCurrentStyle(name);

    // Drops the TXT_FULLINFO line itself; lines that stand before it do not count when a style is
    // created.
    const StyleLines lines = fullInfo.subspan(1);
    const tagTextStyleInfo info = GatherInfo(name, lines);
    return IsFangsong(info.fontFile) ? CreateTextStyleByCommand(info)
                                     : CopyCurrentStyle(name, {{lines, TextKeys(), "TXT_"}});
}

int UpdateTextStyle(const StyleBlock& block)
{
    // The whole block goes in, whatever its mode. ISSHAPE and ISVERTICAL have no effect here,
    // since the key table has no row for them.
    return UpdateStyleRecord("STYLE", ValueAt(block, kTextStyleFile.nameKey), block, TextKeys());
}

int CreateDimTextStyle(const StyleBlock& block, CString& name)
{
    // The caller gets the name even when the style exists already or cannot be made.
    name = ValueAt(block, "DIMTXSTY");
    if (TableHasRecord("STYLE", name))
        return RTNORM;
    const StyleLines fullInfo = LinesFrom(block, "DIMTXT_FULLINFO");
    if (name.empty() || fullInfo.empty())
        return RTERROR;
    if (AsksForCopy(fullInfo))
        return CopyCurrentStyle(name);

    const StyleLines rest = fullInfo.subspan(1);
    // In a dimension style's block the text style is only a part, and without its closing line
    // there is no telling where it ends.
    const StyleLines end = LinesFrom(rest, "END_DIMTXT");
    if (end.empty())
        return RTERROR;
    // `end` runs from the closing line to the end of the block. With 9 lines in `rest` and 2 in
    // `end`, the first 7 describe the style.
    return CopyCurrentStyle(name, {{rest.first(rest.size() - end.size()), DimensionTextKeys(), "DIMTXT_"}});
}
