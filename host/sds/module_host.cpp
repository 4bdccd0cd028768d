/*
 * Loads module libraries, keeps them as Module objects and carries the host's calls and events to
 * them. Load starts a module's entry point, which runs up to its first link, and then sends
 * RQXLOAD; module code enters its functions in the table through Define. Invoke finds a function
 * there, puts code and arguments in the module's call record, sends RQSUBR and takes the result
 * from the same record. Callbacks and edit entries bypass this loop and run directly. The table
 * holds bare pointers to the modules, so it must not outlast them.
 */
#include "host/sds/module_host.h"

#include "host/sds/entity_maker.h"
#include "host/sds/module.h"
#include "host/sds/names.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

ModuleHost* currentHost = nullptr;

} // namespace

ModuleHost::ModuleHost(Session& session) : m_session(session)
{
    currentHost = this;
    m_session.AttachModules(this);
}

ModuleHost::~ModuleHost()
{
    // The request goes out while the functions and the session are still attached, so a module can
    // use both as it unloads.
    for (Module* module : Modules())
        module->Send(RQXUNLD);
    // The entries point into the modules destroyed below.
    m_functions.clear();
    m_session.AttachModules(nullptr);
    currentHost = nullptr;
    // Later modules link against earlier ones.
    while (!m_modules.empty())
        m_modules.pop_back();
}

ModuleHost* ModuleHost::Current()
{
    return currentHost;
}

bool ModuleHost::Load(std::string_view path)
{
    const auto fail = [&](const std::string& reason) {
        m_session.User().Print("\n无法加载 " + ToNativePath(path) + "：" + reason);
        return false;
    };

    std::string error;
    Library library(LoadLibrary(path, &error));
    if (!library)
        return fail(error);
    // A library that is already a module is not started twice; the extra reference just taken is
    // dropped with the local variable. If that module has ended, the answer is false.
    if (const Module* loaded = ModuleOf(library.get()))
        return !loaded->HasEnded();
    const auto entry = reinterpret_cast<Module::EntryPoint>(GetProcAddress(library.get(), "SDS_EntryPoint"));
    if (!entry)
        return fail("缺少入口 SDS_EntryPoint。");

    // The module is in the list before its code first runs. The reference stays good if that code
    // loads further modules, for the vector moves only the pointers.
    Module& module = *m_modules.emplace_back(std::make_unique<Module>(std::move(library), entry));
    module.Start();
    return module.Send(RQXLOAD) || fail("模块初始化失败。");
}

void ModuleHost::LoadListed(std::string_view listPath)
{
    // A list that cannot be read counts as empty.
    for (const std::string& line : SplitLines(ReadTextFile(listPath).value_or(""))) {
        const std::string name = Trim(line);
        if (name.empty() || name.starts_with(';'))
            continue;
        const std::string besideList = FolderOf(ToSuitePath(listPath)) + "\\" + name;
        // A bare file name is looked for only beside the list. A name with a folder is tried there
        // first and otherwise passed on as written.
        Load(FileExists(besideList) || IsPlainFileName(name) ? besideList : name);
    }
    m_session.CurrentDocument().StartAfresh();
}

bool ModuleHost::CallEditEntry(std::string_view fileName, const std::string& name, const Object& entity)
{
    using EditEntry = int (*)(const sds_name&);
    // Null also for a library that is in the process but was not loaded as a module.
    Module* const module = ModuleOf(GetModuleHandle(fileName));
    void* const entry = module ? GetProcAddress(module->GetLibrary(), name.c_str()) : nullptr;
    // The entry's own return value is dropped; true means only that the export exists.
    if (entry)
        module->RunOutsideRequest([&] { reinterpret_cast<EditEntry>(entry)(NameOf(entity)); });
    return entry != nullptr;
}

void ModuleHost::Define(const std::string& function, Module& module, int code)
{
    m_functions[function] = {&module, code};
}

ModuleHost::Result ModuleHost::Invoke(std::string_view function, std::span<const Argument> arguments)
{
    if (!Defines(function))
        return {};
    const auto [module, code] = m_functions.find(function)->second;
    // The record of a call in progress is set aside and put back below. If a function invokes
    // another of its own module, Send refuses because the fiber is running, and the outer call
    // goes on with its arguments intact.
    FunctionCall outer = std::exchange(module->call, {code, {arguments.begin(), arguments.end()}, {}});
    const bool succeeded = module->Send(RQSUBR);
    return {succeeded, std::exchange(module->call, std::move(outer)).result};
}

bool ModuleHost::Defines(std::string_view function) const
{
    const auto found = m_functions.find(function);
    // The functions of an ended module stay in the table but count as undefined.
    return found != m_functions.end() && !found->second.module->HasEnded();
}

std::optional<double> ModuleHost::Call(std::string_view function, std::span<const Argument> arguments)
{
    const Result result = Invoke(function, arguments);
    // A definition that the function began and did not finish must not stay open for the host.
    AbandonOpenDefinition();
    return result.real;
}

void ModuleHost::Notify(int event)
{
    for (Module* module : Modules()) {
        // Checked at each turn, since a callback that ran before may have changed this module's
        // state.
        if (module->callback && !module->HasEnded())
            module->RunOutsideRequest([&] { module->callback(event); });
    }
}

void ModuleHost::Reload()
{
    for (Module* module : Modules())
        module->Send(RQXLOAD);
}

std::vector<Module*> ModuleHost::Modules() const
{
    std::vector<Module*> modules;
    for (const auto& module : m_modules)
        modules.push_back(module.get());
    return modules;
}

Module* ModuleHost::ModuleOf(const void* library) const
{
    const auto found = std::ranges::find(m_modules, library, &Module::GetLibrary);
    return found == m_modules.end() ? nullptr : found->get();
}

} // namespace host
