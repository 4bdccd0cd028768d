// One of the suite's text files is read and put to use in a fresh drawing.
// The input's first line names the file, and the rest is its content.

#include "annotation/datum/settings.h"
#include "base/corvane.h"
#include "base/standard_layers.h"
#include "base/style_loader.h"
#include "host/formats/dxf.h"
#include "host/formats/linetype_file.h"
#include "host/sds/module_host.h"
#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"
#include "platform/system/files.h"
#include "sheets/paper_sizes.h"
#include "sheets/sheet_settings.h"
#include "tests/fuzz/target.h"
#include "tests/support/queued_user.h"

namespace {

// The styles are made only where there is a view.
class UserWithView : public QueuedUser {
    // The object's own address serves as a handle that is not null.
    sds_window ViewWindow() override { return reinterpret_cast<sds_window>(this); }
};

// Nothing here catches a DrawingError, so a drawing that cannot be read back after saving ends the
// run as a failure.
void SaveAndOpenDrawing()
{
    host::ParseDxf(host::PrintDxf(host::Session::Current().CurrentDrawing()), "saved");
}

void UseProfile(const CString& path)
{
    const CMechIniFile profile(FileNameOf(path));
    CStringArray sections;
    profile.GetSectionNames(sections);
    // Exactly three names are kept, with empty ones filling up, so that indexes 0 and 1 below
    // exist even for an empty profile. The keys are cut or padded to one for the same reason.
    sections.resize(3);
    for (const CString& section : sections) {
        CStringArray keys;
        CStringArray values;
        profile.GetSection(section, keys, values);
        keys.resize(1);
        std::byte data[2];
        profile.GetStruct(section, keys[0], data);
        profile.GetInt(section, keys[0], 0);
    }
    // The write may be refused, but one that reports success must read back the same.
    if (profile.WriteString(sections[0], "Key", "值"))
        Require(profile.GetString(sections[0], "Key") == "值", "a profile holds what was written");
    profile.DeleteSection(sections[1]);
}

void UseLayers(const CString& path)
{
    InitStandardLayers();
    // This writes over the input file itself, at the same path.
    CLayerDefine::SaveDefineFile(path);
    SaveAndOpenDrawing();
}

void UseStyles(const CString&)
{
    // Both loads work on the same drawing, so the second one meets whatever the first has made.
    // The loader is given no path and finds its files by itself.
    LoadMechStyles(false);
    LoadMechStyles(true);
    CString name;
    GetDimStyleNameByTag("XUHAO", name);
    GetTextStyleNameByTag("Number", name);
    SaveAndOpenDrawing();
}

void UsePaperSizes(const CString& path)
{
    ReadPaperSizes(FolderOf(path));
}

void UsePaperConfig(const CString& path)
{
    SettingsMap settings;
    // The settings go from the file into the map, out through WritePaperSet, and back into the
    // same map.
    ReadPaperConfigFile(settings, path);
    WritePaperSet(settings);
    ReadPaperSet(settings);
    SaveAndOpenDrawing();
}

void UseDatumSettings(const CString&)
{
    DatumLooks looks;
    ReadSettingsFile(looks);
}

void UseLinetypes(const CString& path)
{
    // A refusal while reading or while adding a record ends the try, and then nothing is saved.
    // The saving stays outside, so that its own errors are not swallowed.
    try {
        for (host::Record& linetype : host::ReadLinetypes(path))
            host::Session::Current().CurrentDrawing().AddTableRecord(std::move(linetype));
    } catch (const host::DrawingError&) {
        return;
    }
    SaveAndOpenDrawing();
}

void UseAliases(const CString& path)
{
    host::Session::Current().ReadAliasFile(path);
    // The alias is looked up whether or not the file defines it.
    host::Session::Current().ResolveAlias("e");
}

// Names must match exactly, including case. An input with any other first line is ignored.
const std::map<std::string_view, void (*)(const CString& path)> kUses = {
    {"Mechcofig.ini", UseProfile},       {"LayerDef.dat", UseLayers},  {"mech.dim", UseStyles},
    {"txtstyle.dat", UseStyles},         {"paper.txt", UsePaperSizes}, {"PaperConfig.txt", UsePaperConfig},
    {"vl_pelmar.cfg", UseDatumSettings}, {"Velda.LIN", UseLinetypes},  {"VELDA.PGP", UseAliases}};

} // namespace

void Fuzz(std::string_view bytes)
{
    // Without a line break the whole input is the name. lineEnd + 1 then wraps round to 0, so the
    // file's content is that name as well.
    const std::size_t lineEnd = bytes.find('\n');
    const auto use = kUses.find(bytes.substr(0, lineEnd));
    if (use == kUses.end())
        return;

    // The suite looks for its files beside the program that holds its code.
    for (const auto& [name, other] : kUses)
        DeleteFile(ModuleFile(name));
    // All the known files were deleted first, so nothing from an earlier input in this process can
    // affect this one.
    const CString path = ModuleFile(use->first);
    PutFile(path, bytes.substr(lineEnd + 1));

    // The order matters: the session refers to the user and the modules to the session, and they
    // are destroyed in reverse. The file is already in place when the session starts.
    UserWithView user;
    host::Session session(user);
    const host::ModuleHost modules(session);
    use->second(path);
}
