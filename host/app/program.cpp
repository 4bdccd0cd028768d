#include "host/app/program.h"

#include "host/app/options.h"
#include "host/app/script_player.h"
#include "host/app/workbench.h"
#include "host/commands/command_line.h"
#include "host/previews/previews.h"
#include "host/sds/module_host.h"
#include "platform/com/server.h"
#include "platform/office/excel_application.h"
#include "platform/system/files.h"
#include "platform/system/loader.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/ui/application.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace host {
namespace {

constexpr int kUsageStatus = 2;

// A module's export that edits the entities which carry its extended data, and the command that the history
// shows for it. An export that queues its command shows none of its own.
struct EditEntry {
    const char* application;
    const char* module;
    const char* function;
    const char* command;
};

constexpr EditEntry kEditEntries[] = {{"VL_DJBZ", "Quindo.dll", "DaoJiaoEdit", "djedit"},
                                      {"VL_PELMAR", "Pelmar.dll", "PelmarEdit", ""}};

CommandLine::Edit EditOf(Session& session, ModuleHost& modules, const Object& entity)
{
    for (const EditEntry& edit : kEditEntries) {
        const HMODULE library = GetModuleHandle(edit.module);
        if (entity.XData(edit.application).empty() || !library || !GetProcAddress(library, edit.function))
            continue;
        return {edit.command, [&session, &modules, &entity, &edit] {
                    session.User().Print(edit.command);
                    modules.CallEditEntry(edit.module, edit.function, entity);
                }};
    }
    return {OffersAttributes(entity) ? "ATTEDIT" : "",
            [&session, &entity] { EditAttributes(session, entity); }};
}

std::string SuiteFolder(const Options& options)
{
    if (!options.suite)
        return FolderOf(FolderOf(GetModuleFileName(nullptr))) + "\\suite";
    if (!HasSuiteForm(*options.suite))
        throw std::runtime_error(DescribeMissingSuiteForm(*options.suite));
    if (!FolderExists(*options.suite))
        throw std::runtime_error(*options.suite + "：套件文件夹不存在");
    return ToSuitePath(*options.suite);
}

std::string ReadScript(const std::string& path)
{
    // As a stream, because it may be a pipe.
    std::ifstream file(ToNativePath(path), std::ios::binary);
    if (!file || FolderExists(path))
        throw std::runtime_error(path + "：无法读取脚本");
    return {std::istreambuf_iterator<char>(file), {}};
}

void RequireDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return;
    }
    throw std::runtime_error("没有可用的显示器；加 --headless 可在没有显示器时运行");
}

// What an installer would do, and do again after the suite folder has moved.
void RegisterBrowser(const std::string& suite, CommandConsole& console)
{
    const std::string server = suite + "\\Tessary.dll";
    const auto registered = FindServerClass("Tessary.MechTuku");
    if (!FileExists(server) || (registered && ToNativePath(registered->serverPath) == ToNativePath(server)))
        return;
    // The server registers itself, and holds for this run what the settings cannot keep.
    if (const HRESULT result = RegisterServer(server); result == E_FAIL)
        console.PrintLine("无法保存设置：" + DescribeFileFailure(RegistryFile()) + "。");
    else if (result != S_OK)
        console.PrintLine("无法注册 " + ToNativePath(server));
}

// A person can go on without the drawing; a script cannot.
void OpenAtStart(Workbench& workbench, const std::string& path, bool attended)
{
    try {
        OpenDrawing(workbench.GetSession(), path);
    } catch (const std::runtime_error& error) {
        if (!attended)
            throw;
        workbench.Console().PrintLine(error.what());
    }
}

void SetUpSuite(Workbench& workbench, ModuleHost& modules, const std::string& suite)
{
    for (const Menu& menu : ParseMenus(ReadFileBytes(suite + "\\tamvo.mnu").value_or("")))
        workbench.Window().AddMenu(menu);
    workbench.GetSession().ReadAliasFile(suite + "\\VELDA.PGP");
    RegisterBrowser(suite, workbench.Console());
    if (const std::string list = suite + "\\velda.sds"; FileExists(list))
        modules.LoadListed(list);
    workbench.GetSession().CurrentDocument().StartAfresh();
}

void Work(Workbench& workbench, const std::string& suite, ScriptPlayer* player)
{
    Session& session = workbench.GetSession();
    const PreviewClasses previews;
    const ExcelRegistration excel;
    ModuleHost modules(session);
    SetUpSuite(workbench, modules, suite);
    CommandLine commandLine(session, [&](const Object& entity) { return EditOf(session, modules, entity); });
    while (!session.HasEnded()) {
        if (const auto failure = commandLine.Step().failure; failure && player)
            player->Fail(*failure);
    }
}

// Once the modules have gone and everything has been written, the drawings and windows need not be taken
// apart piece by piece: the system takes their memory back at once. The sanitizers must see it all freed.
void LeaveAtOnce(int status)
{
#ifndef __SANITIZE_ADDRESS__
    std::fflush(nullptr);
    std::_Exit(status);
#else
    (void)status;
#endif
}

int RunSession(const Options& options)
{
    const std::string suite = SuiteFolder(options);
    // Without a display and without a script there is nobody to wait for: that is an empty script.
    const bool attended = !options.script && !options.headless;
    const std::string script = options.script ? ReadScript(*options.script) : "";
    if (!options.headless)
        RequireDisplay();

    const UiApplication application(options.headless);
    Workbench workbench;
    const auto player =
        attended ? nullptr
                 : std::make_unique<ScriptPlayer>(workbench, options.script.value_or("velda"), script);
    workbench.GetSession().AddSupportFolder(suite);
    if (options.drawing)
        OpenAtStart(workbench, *options.drawing, attended);
    Work(workbench, suite, player.get());
    workbench.Console().EndLine();
    const int status = player && player->HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    LeaveAtOnce(status);
    return status;
}

} // namespace

int RunProgram(std::span<const std::string> arguments)
{
    // A file that outgrows the user's size limit is a failed write, not the end of the program and the
    // drawing.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        const Options options = ParseOptions(arguments);
        if (!options.help && !options.version)
            return RunSession(options);
        std::fputs(options.help ? kUsage : "velda " VELDA_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "velda: %s\n%s", error.what(), kUsage);
        return kUsageStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velda: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace host
