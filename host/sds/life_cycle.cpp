// The sds_* functions of a module's life cycle and of calls between modules.
#include "host/sds/module.h"
#include "host/sds/module_host.h"
#include "host/sds/resbuf_chain.h"

using namespace host;

namespace {

void Append(ResbufChain& list, const Argument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        list.Append(RTSTR, *text);
    else if (const auto* integer = std::get_if<int>(&argument))
        list.Append(std::in_range<short>(*integer) ? RTSHORT : RTLONG, *integer);
    else
        list.Append(RTREAL, std::get<double>(argument));
}

// Nothing when the list holds more than numbers and strings.
std::optional<std::vector<Argument>> ArgumentsOf(const resbuf* list)
{
    // A null list is a call without arguments and gives an empty vector, which is not the same as
    // nothing. One unsuitable node, such as a point or a null string, rejects the whole list.
    std::vector<Argument> arguments;
    for (; list; list = list->rbnext) {
        if (list->restype == RTSTR && list->resval.rstring)
            arguments.emplace_back(list->resval.rstring);
        else if (list->restype == RTSHORT)
            arguments.emplace_back(list->resval.rint);
        else if (list->restype == RTLONG)
            arguments.emplace_back(list->resval.rlong);
        else if (list->restype == RTREAL)
            arguments.emplace_back(list->resval.rreal);
        else
            return std::nullopt;
    }
    return arguments;
}

// Null when it is cancelled.
resbuf* RunColorDialog(const std::vector<Argument>& arguments)
{
    // Only the first argument counts, as the colour to start from. If it is absent or no integer,
    // the dialog starts from kColorByLayer.
    const int* current = arguments.empty() ? nullptr : std::get_if<int>(&arguments.front());
    const auto chosen = Session::Current().User().AskColor(current ? *current : kColorByLayer);
    return chosen ? sds_buildlist(RTSHORT, *chosen) : nullptr;
}

// Leaves the result in the running module's call record, where ModuleHost::Invoke fetches it once
// the request is answered. The last call before the next sds_link wins.
int SetResult(std::optional<double> result)
{
    if (Module* module = Module::Running())
        module->call.result = result;
    return RTNORM;
}

} // namespace

int SDS_GetGlobals(std::string& appName, sds_window& mainWindow, void*& instance)
{
    if (!Module::Running())
        return RTERROR;
    instance = Module::Running()->GetLibrary();
    appName = GetModuleFileName(instance);
    mainWindow = sds_getmainhwnd();
    return RTNORM;
}

int sds_init(int, const char* const[])
{
    return Module::Running() ? RTNORM : RTERROR;
}

// Hands over the reply to the request just done and pauses the module's fiber. It returns only
// when the host sends the next request, whose number is the return value.
int sds_link(short reply)
{
    return Module::Running() ? Module::Running()->Link(reply) : RTERROR;
}

// Does not return: it throws through the module's frames up to its entry point, so their
// destructors run. The exit code is ignored.
void sds_exit(int)
{
    Module::Exit();
}

int sds_defun(const std::string& name, int functionCode)
{
    // A function belongs to the module that defines it, so the call makes sense only from a
    // module's code.
    if (!Module::Running() || !ModuleHost::Current() || name.empty())
        return RTERROR;
    ModuleHost::Current()->Define(name, *Module::Running(), functionCode);
    return RTNORM;
}

int sds_getfuncode()
{
    // The code given to sds_defun for the function now being called; it is -1 in a module that has
    // not been called yet.
    return Module::Running() ? Module::Running()->call.code : RTERROR;
}

// Builds a new list at every call, and the caller must release it with sds_relrb.
resbuf* sds_getargs()
{
    ResbufChain list;
    if (const Module* module = Module::Running()) {
        for (const Argument& argument : module->call.arguments)
            Append(list, argument);
    }
    return list.Release();
}

int sds_retvoid()
{
    return SetResult(std::nullopt);
}

int sds_retreal(double value)
{
    return SetResult(value);
}

void sds_fail(const std::string& message)
{
    // Starts the message on a line of its own unless it already does so.
    sds_prompt(message.starts_with('\n') ? message : "\n" + message);
}

int sds_invoke(const resbuf* call, resbuf** result)
{
    // Cleared before the first check, so the caller never finds an old pointer after a failure.
    if (result)
        *result = nullptr;
    if (!call || call->restype != RTSTR || !call->resval.rstring)
        return RTERROR;
    const auto arguments = ArgumentsOf(call->rbnext);
    if (!arguments)
        return RTERROR;

    resbuf* value = nullptr;
    // The host answers this name itself, in any case of letters, before it looks at the modules. A
    // cancelled dialog still returns RTNORM, with a null result.
    if (EqualsNoCase(call->resval.rstring, "acad_colordlg")) {
        value = RunColorDialog(*arguments);
    } else {
        ModuleHost* const modules = ModuleHost::Current();
        // With no module host the default Result stands in, whose succeeded is false.
        const auto [succeeded, real] =
            modules ? modules->Invoke(call->resval.rstring, *arguments) : ModuleHost::Result();
        if (!succeeded)
            return RTERROR;
        // A function that returned no number succeeds with a null list.
        value = real ? sds_buildlist(RTREAL, *real) : nullptr;
    }
    if (result)
        *result = value;
    else
        sds_relrb(value);
    return RTNORM;
}

int sds_sendmessage(const std::string& line)
{
    Session::Current().QueueLine(line);
    return RTNORM;
}

int sds_xload(const std::string& path)
{
    ModuleHost* const modules = ModuleHost::Current();
    // A file that is not found is passed on as it was written, so that Load reports the failure
    // under that name.
    return modules && modules->Load(Session::Current().FindFile(path).value_or(path)) ? RTNORM : RTERROR;
}

int sds_findfile(const std::string& name, std::string& found)
{
    const auto path = Session::Current().FindFile(name);
    if (path)
        found = *path;
    return path ? RTNORM : RTERROR;
}

int sds_readaliasfile(const std::string& name)
{
    return Session::Current().ReadAliasFile(name) ? RTNORM : RTERROR;
}

sds_window sds_getmainhwnd()
{
    return Session::Current().User().MainWindow();
}

int sds_setcallbackfunc(sds_callback callback)
{
    if (!Module::Running())
        return RTERROR;
    // One callback per module: a later one replaces it, and null ends the notifications.
    Module::Running()->callback = callback;
    return RTNORM;
}
