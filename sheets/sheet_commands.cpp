// The commands that lay out a sheet or change the drawing scale.

#include "base/gb_styles.h"
#include "modulekit/blocks.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"
#include "modulekit/selection_sets.h"
#include "sheets/commands.h"
#include "sheets/draw_scale_dialog.h"
#include "sheets/material_underline.h"
#include "sheets/optional_functions.h"
#include "sheets/paper_builder.h"
#include "sheets/rescale.h"
#include "sheets/texts.h"

namespace {

constexpr const char* kPaperConfigSection = "PaperConfig";
constexpr double kHatchSpacing = 3.5;
constexpr int kDimStyleName = 3;

struct CModelTabGuard : CSysVarGuard<CString> {
    CModelTabGuard() : CSysVarGuard("CTAB", "MODEL") {}
};

// Sets both hatch variables from one scale, so that pattern and spacing grow together: a scale of
// 2 gives HPSCALE 2 and HPSPACE 7.
void SetHatchScale(double scale)
{
    SetSysVarReal("HPSCALE", scale);
    SetSysVarReal("HPSPACE", kHatchSpacing * scale);
}

// Uses the drawing scale as stored at the time of the call: scale 2 with factor 10 gives LTSCALE
// 20.
void SetPaperLtScale(double factor)
{
    SetSysVarReal("LTSCALE", ReadDrawScale() * factor);
}

// Larger sheets get longer dashes: 15 for A0, 5 for A4 and 10 for the other indexes.
double LtScaleFactor(int sizeIndex)
{
    if (sizeIndex == CPaperSetDlg::kA0)
        return 15;
    return sizeIndex == CPaperSetDlg::kA4 ? 5 : 10;
}

// Touches only dimensions and leaders whose style is the GB or the balloon one, compared without
// regard to case; those in other styles are not written back.
void RefreshGbDimensions()
{
    const CString gbStyle = GbDimStyle();
    const CString balloonStyle = BalloonDimStyle();
    for (const sds_name& entity : SelectAll(RTDXF0, "DIMENSION,LEADER").Members()) {
        const ResbufList list = ReadEntity(entity);
        const CString style = TextOf(list.get(), kDimStyleName);
        // The host regenerates what is written back, even unchanged.
        if (EqualsNoCase(style, gbStyle) || EqualsNoCase(style, balloonStyle))
            sds_entmod(list.get());
    }
}

// Brings the rest of the drawing into line with the sheet that was just built.
void FollowNewSheet(double oldScale)
{
    const double newScale = ReadDrawScale();
    SetHatchScale(newScale);
    ActivateGbStyles();
    RefreshGbDimensions();

    const CMechIniFile ini(kMechConfigFile);
    const CString scaleSymbol = ini.GetString(kPaperConfigSection, "ScaleSymbol");
    // Rescaling is on unless the setting is filled in and its leading number is 0. The material
    // underline below works the other way round and needs an explicit 1.
    if (scaleSymbol.empty() || LeadingInt(scaleSymbol) != 0)
        RescaleAnnotations(oldScale, newScale);
    InvokeOptionalFunction("C:jx_szbt");
    if (LeadingInt(ini.GetString(kPaperConfigSection, "AddLineUnderMat")) == 1)
        DrawMaterialUnderline(LoadResString(kTextMaterial1Tag), LoadResString(kTextMaterial2Tag));
}

// A build that was refused has changed nothing, and the rest of the drawing stays as it is too.
template <class Dialog>
int RunSheetCommand(bool (*buildAndSave)(Dialog&), double (*ltScaleFactor)(const Dialog&))
{
    const CCmdEnvGuard environment(EnsureDotBlock);
    Dialog dialog(MainWindow());
    // Read before the dialog and the build can change it, because RescaleAnnotations needs both
    // the old and the new scale.
    const double oldScale = ReadDrawScale();
    if (dialog.DoModal() == IDOK) {
        // Lives until the end of this block, so the build, the follow-up work and the LTSCALE
        // change run under it, while the regeneration below does not.
        const CModelTabGuard modelTab;
        if (buildAndSave(dialog)) {
            FollowNewSheet(oldScale);
            SetPaperLtScale(ltScaleFactor(dialog));
        }
    }
    // Runs after Cancel or a refused build as well.
    sds_regenall();
    sds_retvoid();
    return RTNORM;
}

} // namespace

int PaperSetCommand(resbuf*)
{
    return RunSheetCommand<CPaperSetDlg>(
        [](CPaperSetDlg& dialog) {
            // Only kRefused stops here. With any other result the settings are saved and the
            // drawing is brought into line.
            if (CPaperBuilder(dialog).BuildPaper() == CPaperBuilder::kRefused)
                return false;
            dialog.SaveSheetSettings();
            return true;
        },
        [](const CPaperSetDlg& dialog) { return LtScaleFactor(dialog.m_nSizeIndex); });
}

int CustomPaperCommand(resbuf*)
{
    return RunSheetCommand<CCustomPaperDlg>(
        [](CCustomPaperDlg& dialog) {
            if (CPaperBuilder(dialog).BuildCustomPaper() == CPaperBuilder::kRefused)
                return false;
            dialog.SaveCustomSettings();
            return true;
        },
        // As PaperSet gives a custom size.
        [](const CCustomPaperDlg&) { return LtScaleFactor(CPaperSetDlg::kCustomSize); });
}

int DrawScaleCommand(resbuf*)
{
    const CCmdEchoGuard echo;
    // The defaults go in first, so a drawing without a stored scale opens the dialog at 1 : 1.
    SettingsMap settings{{"DRAWD", "1"}, {"REALD", "1"}};
    ReadPaperSet(settings);

    CDrawScaleDlg dialog(sds_getmainhwnd());
    dialog.m_strDrawD = settings["DRAWD"];
    dialog.m_strRealD = settings["REALD"];
    if (dialog.DoModal() == IDOK) {
        // Only these two entries are replaced in the map that was read, so the template choices
        // stored beside them are written back too.
        settings["DRAWD"] = dialog.m_strDrawD;
        settings["REALD"] = dialog.m_strRealD;
        WritePaperSet(settings);

        // Relies on the dialog having refused, at OK, texts that give no scale; value() throws on
        // an empty result.
        const double scale = dialog.Scale().value();
        WriteDrawScale(scale);
        // New hatches and dimensions follow the scale from here on. Unlike a sheet command, this
        // one calls neither RescaleAnnotations nor SetPaperLtScale.
        SetHatchScale(scale);
        SetGbDimScale(scale);
        ActivateGbStyles();
    }
    sds_retvoid();
    return RTNORM;
}
