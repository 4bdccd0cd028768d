// Loads the modules and exchanges requests with them.
#pragma once

#include "host/commands/session.h"

namespace host {

class Module;

// There is one at a time, and it must not outlive its session.
class ModuleHost : public Applications {
public:
    explicit ModuleHost(Session& session);
    // Sends the unload request, unwinds the modules' stacks and releases their libraries.
    ~ModuleHost() override;

    // Null while there is none.
    static ModuleHost* Current();

    // Starts the module and sends it the load request; does nothing for one that is loaded.
    // A failure is reported on the command line.
    bool Load(std::string_view path);
    // Loads the modules that a file such as velda.sds lists, one a line, relative to its folder.
    void LoadListed(std::string_view listPath);

    // Calls the export `extern "C" int name(const sds_name&)` of a loaded module, such as "Quindo.dll".
    // False when there is none.
    bool CallEditEntry(std::string_view fileName, const std::string& name, const Object& entity);

    struct Result {
        bool succeeded = false;
        std::optional<double> real;
    };

    // A later definition of a name replaces the earlier.
    void Define(const std::string& function, Module& module, int code);
    // It fails for an unknown function, and for one whose module is busy with another request.
    Result Invoke(std::string_view function, std::span<const Argument> arguments);

    bool Defines(std::string_view function) const override;
    std::optional<double> Call(std::string_view function, std::span<const Argument> arguments) override;
    void Notify(int event) override;
    void Reload() override;

private:
    struct Function {
        Module* module;
        int code;
    };

    // A snapshot, for a module may load others while it is spoken to.
    std::vector<Module*> Modules() const;
    Module* ModuleOf(const void* library) const;

    Session& m_session;
    std::vector<std::unique_ptr<Module>> m_modules;
    std::map<std::string, Function, LessNoCase> m_functions;
};

} // namespace host
