// The commands that edit Mechcofig.ini.

#include "modulekit/ini_file.h"
#include "platform/system/files.h"
#include "sheets/commands.h"
#include "sheets/entity_define.h"
#include "sheets/mxb_config_dialog.h"
#include "sheets/sheet_settings.h"
#include "sheets/texts.h"

namespace {

// A file that is there and cannot be read would have its settings offered as their defaults.
bool ReportUnreadableSettings()
{
    const CString path = CMechIniFile(kMechConfigFile).Path();
    // A missing file passes, since the defaults then really are the settings in force.
    if (!FileExists(path) || ReadFileBytes(path))
        return false;
    sds_prompt("\n无法读取设置：" + DescribeFileFailure(path) + "。");
    return true;
}

CString SwitchPrompt(const CString& key, int value)
{
    CString prompt = "\n" + key;
    // Only 0 and 1 have a wording; any other stored value, such as 2, prompts with the bare key.
    if (value == 0 || value == 1)
        prompt += LoadResString(value == 0 ? kTextSwitchIsOff : kTextSwitchIsOn);
    return prompt;
}

int PromptIniSwitch(const CString& key, const CString& section)
{
    if (ReportUnreadableSettings())
        return RTERROR;
    const CMechIniFile ini(kMechConfigFile);
    // RTNONE serves as the default, so getting it back is taken to mean that the section lacks the
    // key.
    const int value = ini.GetKeyInt(key, RTNONE, section);
    if (value == RTNONE) {
        sds_prompt(LoadResString(kTextNoSuchSwitch));
        return RTNONE;
    }

    for (;;) {
        CString reply;
        const int status = sds_getstring(false, SwitchPrompt(key, value), reply);
        // An empty reply leaves the setting as it is and still answers RTNORM; a cancelled prompt
        // hands on its own status.
        if (status != RTNORM || reply.empty())
            return status;

        const bool on = EqualsNoCase(reply, "ON") || reply == "1";
        if (on || EqualsNoCase(reply, "OFF") || reply == "0") {
            // A failed write is reported, but the command still answers RTNORM.
            if (!ini.WriteKeyInt(key, on ? 1 : 0, section))
                ReportUnsavedSettings(ini.Path());
            return status;
        }
        sds_prompt(LoadResString(kTextBadSwitchValue));
    }
}

int AskTrimmingLineColor(int& color)
{
    if (ReportUnreadableSettings())
        return RTERROR;
    CString current;
    GetEntityDefineColor(kTrimmingLineKey, current);
    const CString prompt =
        ReplaceAll(LoadResString(kTextAskFrameColor), "%d", std::to_string(ColorIndexOf(current)));

    for (;;) {
        const int status = sds_getint(prompt, color);
        // The range is checked only after RTNORM. Any other status leaves at once, and
        // FrameColorCommand then writes nothing.
        if (status != RTNORM || (kColorByBlock <= color && color <= kColorByLayer))
            return status;
        sds_prompt(LoadResString(kTextBadFrameColor));
    }
}

// Replaces only the second field and writes the others back with the trailing comment, which the
// key's line would otherwise lose.
void WriteTrimmingLineColor(int color)
{
    CStringArray fields;
    CString comment;
    ReadEntityDefineFields(kTrimmingLineKey, fields, comment);
    // Pads a short list so that field 1 exists: with color 3, a lone "7" becomes "7,0" and then
    // "7,3", and an empty list ends as "0,3".
    if (fields.size() < 2)
        fields.resize(2, "0");
    fields[1] = std::to_string(color);
    if (WriteMechConfigString(kTrimmingLineKey, Join(fields, ",") + comment, kEntityDefineSection) != RTNORM)
        ReportUnsavedSettings(CMechIniFile(kMechConfigFile).Path());
}

} // namespace

int DimEditCommand(resbuf*)
{
    const int status = PromptIniSwitch("DimensionEdit", kEntityDefineSection);
    // Gives the LISP caller no value, so that no nil is echoed after the command.
    sds_retvoid();
    return status;
}

int FrameColorCommand(resbuf*)
{
    int color = 0;
    const int status = AskTrimmingLineColor(color);
    if (status == RTNORM)
        WriteTrimmingLineColor(color);
    sds_retvoid();
    return status;
}

int MxbConfigCommand(resbuf*)
{
    CMxbConfigDlg(sds_getmainhwnd()).DoModal();
    sds_retvoid();
    return RTNORM;
}
