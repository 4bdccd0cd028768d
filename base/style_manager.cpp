/*
 * Finds the style that a section of the style files names, and falls back to the drawing's current
 * style when the drawing lacks it. The getters with a fixed section start from the name cached by
 * the style loader and answer 1 in every case. Those that take a section may set up the drawing's
 * styles first, and they report whether the tag was found.
 */
#include "base/corvane.h"
#include "base/drawing_setup.h"
#include "base/gb_styles.h"
#include "base/style_keys.h"
#include "base/style_loader.h"
#include "hostlib/group_codes.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"

namespace {

// The system variable holds the name of the current style, which is the last resort.
struct StyleKind {
    StyleFile file;
    const char* table;
    const char* currentVariable;
};
constexpr StyleKind kDimStyles{kDimStyleFile, "DIMSTYLE", "DIMSTYLE"};
constexpr StyleKind kTextStyles{kTextStyleFile, "STYLE", "TEXTSTYLE"};

CString ExistingOrCurrent(const StyleKind& kind, const CString& name)
{
    return TableHasRecord(kind.table, name) ? name : GetSysVarString(kind.currentVariable);
}

int GetStandardStyle(const StyleKind& kind, const char* section, CString candidate, CString& name)
{
    // `candidate` comes in with the cached name and keeps it unless the file gives another.
    GetSectionTagName(kind.file.name, section, kind.file.nameKey, candidate);
    name = ExistingOrCurrent(kind, candidate);
    return 1;
}

int GetStyleByTag(const StyleKind& kind, const char* section, CString& name)
{
    const int found = GetSectionTagName(kind.file.name, section, kind.file.nameKey, name);
    // A name that the drawing lacks may only mean that its styles were not set up yet, so that is
    // done before the second look.
    if (!TableHasRecord(kind.table, name))
        SetupDrawingStylesInCmdEnv();
    name = ExistingOrCurrent(kind, name);
    return found;
}

} // namespace

int CMechStyleMgr::GetVLGBDimStyle(CString& name)
{
    return GetStandardStyle(kDimStyles, "DIMCOMMON", CachedGbDimStyleName, name);
}

int CMechStyleMgr::GetTxtStyle(CString& name)
{
    return GetStandardStyle(kTextStyles, "Common", CachedTextStyleName, name);
}

int CMechStyleMgr::GetXuHaoTxtStyle(CString& name)
{
    return GetStandardStyle(kTextStyles, "Number", CachedNumberTextStyleName, name);
}

int CMechStyleMgr::GetVLDimGBTxtStyle(CString& name)
{
    // Goes from the dimension style's record to the text style it refers to, and from there to
    // that style's name.
    const sds_name textStyle = NameOf(ReadTableRecord("DIMSTYLE", GbDimStyle()).get(), kDimTextStyle);
    name = ExistingOrCurrent(kTextStyles, TextOf(ReadEntity(textStyle).get(), dxf::kName));
    return 1;
}

int GetDimStyleNameByTag(const char* section, CString& name)
{
    return GetStyleByTag(kDimStyles, section, name);
}

int GetTextStyleNameByTag(const char* section, CString& name)
{
    return GetStyleByTag(kTextStyles, section, name);
}
