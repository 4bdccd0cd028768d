/*
 * Implements the base module's commands and binds each to its c: name in one table, which
 * CorvaneCommands hands out. The handlers ignore their argument list and ask for what they need
 * through sds_ prompts. Two settings are changed from here, the drawing scale and the association
 * of drawings; each is stored first, and what follows depends on whether that worked.
 */
#include "base/commands.h"

#include "base/about_dialog.h"
#include "base/gb_styles.h"
#include "base/host_registry.h"
#include "base/strings.h"
#include "base/style_file.h"
#include "base/style_loader.h"
#include "hostlib/sysvars.h"
#include "modulekit/config_records.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <algorithm>
#include <optional>

namespace {

int DoNothing(resbuf*)
{
    return Finish();
}

int PrintReleaseDate(resbuf*)
{
    // __DATE__ is fixed when this source file is compiled, so rebuilding other files alone leaves
    // the date as it was.
    sds_printf("\nMech release date:%s", __DATE__);
    return Finish();
}

int TrimTest(resbuf*)
{
    sds_prompt(LoadResString(kAskTrimEdges));
    sds_name selected;
    if (sds_ssget(nullptr, nullptr, nullptr, nullptr, selected) != RTNORM)
        return 0;
    const SelectionSet edges(selected);

    sds_name entity;
    sds_point pickPoint;
    if (sds_entsel(LoadResString(kAskEntityToTrim), entity, pickPoint) != RTNORM)
        return Finish();
    // The empty string ends the choice of cutting edges. The entity and its pick point go in as
    // one list between RTLB and RTLE, since the point tells TRIM which part to cut away.
    sds_command(RTSTR, "TRIM", RTPICKS, edges.Name(), RTSTR, "", RTSTR, "E", RTSTR, "E", RTLB, RTENAME,
                entity, RTPOINT, pickPoint, RTLE, RTSTR, "");
    return Finish();
}

int OpenHelp(resbuf*)
{
    // Existence is checked first, so that a missing file and a failed opening get different
    // messages.
    const CString help = ModuleFile("help\\tamvo.chm");
    if (!FileExists(help))
        sds_printf("\n找不到帮助文件 %s", ToNativePath(help).c_str());
    else if (!ShellOpen(help))
        sds_printf("\n无法打开帮助文件 %s", ToNativePath(help).c_str());
    return Finish();
}

int ShowAbout(resbuf*)
{
    CMechAboutDlg(MainWindow()).DoModal();
    return Finish();
}

int GetDrawScale(resbuf*)
{
    // The scale goes back to the calling Lisp expression as its value.
    sds_retreal(ReadDrawScale());
    return RTNORM;
}

int SetDrawScale(resbuf*)
{
    const double oldScale = ReadDrawScale();
    double typed = 1.0;
    sds_initget(RSG_NOZERO | RSG_NONEG);
    const int status = sds_getreal(Format("\n请输入设置的绘图比例1:<%g>:", oldScale), typed);
    if (status != RTNORM && status != RTNONE)
        return Finish(status);

    // Enter gives RTNONE and keeps the old scale: with 2 stored, typed is still 1 but scale
    // becomes 2.
    const double scale = status == RTNORM ? typed : oldScale;
    if (!WriteDrawScale(scale)) {
        sds_printf("\n无法记录绘图比例 1:%g，比例未改变。", scale);
        return Finish(RTERROR);
    }
    // Reached only once the scale is stored. The styles get it as their DIMSCALE before they are
    // made current.
    SetGbDimScale(scale);
    ActivateGbStyles();
    return Finish();
}

// Asks until the answer is usable: Yes, 1 or Enter chooses the suite, No or 0 the host, and
// another number, such as 7, is refused and asked again. A cancel gives nullopt, on which the
// caller changes nothing.
std::optional<Association> AskAssociation()
{
    for (;;) {
        int answer = -1;
        CString keyword;
        // Set again in each round, because sds_initget holds for the next input call only.
        sds_initget(0, "Yes No");
        switch (sds_getint(LoadResString(kAskAssociation), answer)) {
        case RTNONE:
            return Association::Suite;
        case RTKWORD:
            sds_getinput(keyword);
            return EqualsNoCase(keyword, "Yes") ? Association::Suite : Association::Host;
        case RTNORM:
            if (answer == 0 || answer == 1)
                return answer == 1 ? Association::Suite : Association::Host;
            sds_prompt(LoadResString(kBadAssociationAnswer));
            break;
        default:
            return std::nullopt;
        }
    }
}

int AssociateDrawings(resbuf*)
{
    const std::optional<Association> association = AskAssociation();
    if (!association)
        return Finish();
    if (!ChooseAssociation(*association))
        sds_prompt(LoadResString(kAssociationNotStored));
    else
        sds_prompt(
            LoadResString(association == Association::Suite ? kAssociatedWithSuite : kAssociatedWithHost));
    return Finish();
}

// Whether mech.dim describes the style, so that reinitstyle has just restored it.
bool IsFileDimStyle(const CString& name)
{
    const auto blocks = ReadDimStyleBlocks();
    return blocks && std::ranges::any_of(*blocks, [&name](const StyleBlock& block) {
               return EqualsNoCase(ValueAt(block, kDimStyleFile.nameKey), name);
           });
}

int ReinitStyles(resbuf*)
{
    // With true, the styles that the drawing already has are overwritten from the style files.
    LoadMechStyles(true);
    // The current dimension settings would otherwise keep the old values of the style that was restored.
    if (const CString current = GetSysVarString("DIMSTYLE"); IsFileDimStyle(current))
        sds_command(RTSTR, "-DIMSTYLE", RTSTR, "R", RTSTR, current);
    return Finish();
}

constexpr CommandRow kCommands[] = {
    {"c:Corvane", DoNothing},
    {"c:MechDate", PrintReleaseDate},
    {"c:testcase", TrimTest},
    {"c:bangzhu", OpenHelp},
    {"c:guanyu", ShowAbout},
    {"c:VL_GetDrawScale", GetDrawScale},
    {"c:VL_SetDrawScale", SetDrawScale},
    {"c:dwgtojx", AssociateDrawings},
    {"c:reinitstyle", ReinitStyles},
};

} // namespace

CommandTable CorvaneCommands()
{
    return kCommands;
}
