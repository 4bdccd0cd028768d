/*
 * Writes the registry entries that tie .dwg files and the host's tamvo profile to this suite.
 * SetupHostRegistry runs the writers in turn and combines their results with OR, so one success is
 * enough for true. ChooseAssociation also stores the choice under the profile's CONFIG key, where
 * ChosenAssociation reads it back for later set-ups.
 */
#include "base/host_registry.h"

#include "base/strings.h"
#include "modulekit/module_frame.h"
#include "platform/system/registry.h"

namespace {

const CString kProfilesKey = R"(Software\Halvoren Yunzhan\Velda 2009 Chs\profiles)";
// Built from kProfilesKey, which must stay above it: constants of one source file are initialised
// in the order of their definition.
const CString kConfigKey = kProfilesKey + R"(\tamvo\CONFIG)";
const CString kMenuKey = kProfilesKey + R"(\tamvo\Menu)";
const CString kSuiteProgId = "Velda_jx.Drawing";
const CString kHostProgId = "Velda.Drawing";
// Which of the two the draftsman chose with dwgtojx.
const CString kChosenProgIdValue = "DWGPROGID";
constexpr int kMenuGroupCount = 10000;

bool SetValue(Hive hive, const CString& path, const CString& name, const CString& text)
{
    const auto key = RegistryKey::Create(hive, path);
    return key && key->SetString(name, text);
}

// The empty value name addresses the default value of the key.
bool SetClassDefault(const CString& path, const CString& text)
{
    return SetValue(Hive::ClassesRoot, path, "", text);
}

void OfferHostForDrawings()
{
    constexpr auto kPath =
        R"(Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts\.dwg\OpenWithProgids)";
    // In OpenWithProgids the name of a value is the prog id, so the value needs no data.
    if (const auto key = RegistryKey::Create(Hive::CurrentUser, kPath))
        key->SetNone(kHostProgId);
}

const CString& ProgIdOf(Association association)
{
    return association == Association::Suite ? kSuiteProgId : kHostProgId;
}

bool WriteAssociation(Association association)
{
    const bool isSuite = association == Association::Suite;
    const CString& progId = ProgIdOf(association);
    // A null module means the running program, so this is the host's executable and not this
    // module. The quotes keep a path with spaces in one piece.
    const CString exe = '"' + GetModuleFileName(nullptr) + '"';
    const CString command = exe + (isSuite ? " /p tamvo " : " ") + R"( "%1")";

    bool written = SetClassDefault(progId + R"(\shell\open\command)", command);
    // The right side of |= runs even after a success, so each entry is attempted; || would stop at
    // the first one written.
    written |= SetClassDefault(kSuiteProgId + R"(\shell\open\ddeexec)", R"([open("%1")])");
    written |= SetClassDefault(kSuiteProgId + R"(\DefaultIcon)", exe + ",1");
    written |= SetClassDefault(".dwg", progId);
    return written;
}

// Appends the suite's folder unless the path holds it already, ignoring case: C:\A with the folder
// D:\M becomes C:\A;D:\M. A path that holds it is returned as it was, so repeated set-ups do not
// lengthen it.
CString SearchPathWithSuite(const std::optional<CString>& searchPath)
{
    if (!searchPath)
        return ModuleFolder();
    const CString folder = ToUpper(ModuleFolder());
    return Contains(ToUpper(*searchPath), folder) ? *searchPath : ToUpper(*searchPath) + ";" + folder;
}

bool WriteProfileConfig()
{
    const auto key = RegistryKey::Create(Hive::CurrentUser, kConfigKey);
    if (!key)
        return false;
    bool written = key->SetString("LOADSDSFILE", ModuleFile("velda.sds"));
    written |= key->SetString("SCREENMNUFILE", ModuleFile("ScreenMnu.mnu"));
    written |= key->SetString("SRCHPATH", SearchPathWithSuite(key->GetString("SRCHPATH")));
    return written;
}

bool RegisterMenuGroup()
{
    const auto key = RegistryKey::Create(Hive::CurrentUser, kMenuKey);
    if (!key)
        return false;
    const CString entry = ToUpper(LoadResString(kMenuGroupName) + " " + ModuleFile("tamvo"));
    // Stops at the first free number or at an entry that already holds this text. With Group0
    // taken by another menu and Group1 free, it writes Group1, and the next run finds it there and
    // adds nothing.
    for (int number = 0; number < kMenuGroupCount; ++number) {
        const CString name = "Group" + std::to_string(number);
        if (!key->HasValue(name))
            return key->SetString(name, entry);
        if (Contains(ToUpper(key->GetString(name).value_or("")), entry))
            break;
    }
    return true;
}

} // namespace

bool SetupHostRegistry(Association association)
{
    OfferHostForDrawings();
    bool written = WriteAssociation(association);
    written |= WriteProfileConfig();
    written |= RegisterMenuGroup();
    return written;
}

Association ChosenAssociation()
{
    const auto key = RegistryKey::Open(Hive::CurrentUser, kConfigKey);
    const auto progId = key ? key->GetString(kChosenProgIdValue) : std::nullopt;
    // Only the host's id is compared, so a missing key, a missing value and an unknown id all mean
    // the suite.
    return progId == kHostProgId ? Association::Host : Association::Suite;
}

bool ChooseAssociation(Association association)
{
    // The choice is stored only after a set-up that wrote something; otherwise the earlier choice
    // stays.
    return SetupHostRegistry(association) &&
           SetValue(Hive::CurrentUser, kConfigKey, kChosenProgIdValue, ProgIdOf(association));
}

void ResetCurrentProfile()
{
    SetValue(Hive::CurrentUser, kProfilesKey, "", "Default");
}
