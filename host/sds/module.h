// One loaded module: its library, and its request loop on a fiber.
#pragma once

#include "host/commands/applications.h"
#include "host/include/sds.h"
#include "host/sds/fiber.h"
#include "platform/system/loader.h"

#include <memory>
#include <vector>

namespace host {

struct ReleaseLibrary {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using Library = std::unique_ptr<void, ReleaseLibrary>;

// A call of one of a module's functions.
struct FunctionCall {
    int code = -1;
    std::vector<Argument> arguments;
    std::optional<double> result;
};

class Module {
public:
    using EntryPoint = void (*)();

    Module(Library library, EntryPoint entry);
    // Unwinds the module's stack before its library goes.
    ~Module();

    // The module whose code has called the host, or null.
    static Module* Running();

    HMODULE GetLibrary() const { return m_library.get(); }
    bool HasEnded() const { return m_fiber.HasFinished(); }

    // Runs the entry point up to its first sds_link.
    void Start();
    // False when the module answers with an error, has ended, or is still busy with another request.
    bool Send(int request);
    // Runs code of the module's that is no request. An exception is reported.
    void RunOutsideRequest(const std::function<void()>& code);

    // The module's side: sds_link and sds_exit.
    int Link(short reply);
    [[noreturn]] static void Exit();

    FunctionCall call;
    sds_callback callback = nullptr;

private:
    void RunEntryPoint();
    void Resume();

    Library m_library;
    EntryPoint m_entry;
    Fiber m_fiber;
    int m_request = 0;
    short m_reply = RSERR;
    bool m_hasLinked = false;
    bool m_failed = false;
    bool m_stopping = false;
};

} // namespace host
