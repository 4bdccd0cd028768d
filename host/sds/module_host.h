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

    // Starts the module and sends it the load request; does nothing for one that is loaded.
    // A failure is reported on the command line.
    bool Load(std::string_view path);
    // Loads the modules that a file such as velda.sds lists, one a line, relative to its folder.
    void LoadListed(std::string_view listPath);

    // Calls the export `extern "C" int name(const sds_name&)` of a loaded module, such as "Quindo.dll".
    // False when there is none.
    bool CallEditEntry(std::string_view fileName, const std::string& name, const Object& entity);

    bool Defines(std::string_view function) const override;
    std::optional<double> Call(std::string_view function, std::span<const Argument> arguments) override;
    void Notify(int event) override;
    void Reload() override;

private:
    Session& m_session;
};

} // namespace host
