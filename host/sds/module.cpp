#include "host/sds/module.h"

#include "host/sds/entity_maker.h"

#include <utility>

namespace host {
namespace {

// Unwinds a module's stack. It is no std::exception, so that it passes the module's own handlers.
struct Unwinding {};

Module* runningModule = nullptr;

// Call it from a handler.
void ReportException()
{
    AbandonOpenDefinition();
    try {
        throw;
    } catch (const std::exception& error) {
        sds_fail(error.what());
    } catch (...) {
        sds_fail("模块发生未知的异常。");
    }
}

} // namespace

Module::Module(Library library, EntryPoint entry)
    : m_library(std::move(library)), m_entry(entry), m_fiber([this] { RunEntryPoint(); })
{
}

Module::~Module()
{
    m_stopping = true;
    if (m_hasLinked && !HasEnded())
        Resume();
}

Module* Module::Running()
{
    return runningModule;
}

void Module::Start()
{
    Resume();
}

bool Module::Send(int request)
{
    if (HasEnded() || m_fiber.IsRunning())
        return false;
    m_request = request;
    m_failed = false;
    Resume();
    return !m_failed && !HasEnded() && m_reply == RSRSLT;
}

void Module::RunOutsideRequest(const std::function<void()>& code)
{
    Module* const caller = std::exchange(runningModule, this);
    try {
        code();
    } catch (...) {
        ReportException();
    }
    runningModule = caller;
}

int Module::Link(short reply)
{
    if (!m_fiber.IsRunning())
        return RTERROR;
    m_reply = reply;
    m_hasLinked = true;
    if (!m_stopping)
        m_fiber.Pause();
    if (m_stopping)
        Exit();
    return m_request;
}

void Module::Exit()
{
    throw Unwinding{};
}

// An exception that leaves a request takes the module's loop with it, so the loop is entered anew.
void Module::RunEntryPoint()
{
    do {
        m_hasLinked = false;
        try {
            return m_entry();
        } catch (const Unwinding&) {
            return;
        } catch (...) {
            m_failed = true;
            ReportException();
        }
    } while (m_hasLinked && !m_stopping);
}

void Module::Resume()
{
    Module* const caller = std::exchange(runningModule, this);
    m_fiber.Resume();
    runningModule = caller;
}

} // namespace host
