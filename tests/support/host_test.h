// The fixture for code that calls sds_* functions: the real host in the test's process, with a fresh drawing.
// A test fails when it leaves a result buffer or a selection set unreleased.
#pragma once

#include "host/sds/module_host.h"
#include "tests/platform/system/folder_test.h"
#include "tests/support/queued_user.h"

class HostTest : public FolderTest {
protected:
    HostTest();
    ~HostTest() override;

    host::Session& GetSession() { return m_session; }
    host::Database& Drawing() { return m_session.CurrentDrawing(); }
    host::ModuleHost& Modules() { return m_modules; }
    QueuedUser& User() { return m_user; }

    // Starts a module of the built suite folder, such as "Corvane.dll". The test must depend on its target.
    bool LoadSuiteModule(const std::string& fileName);
    // Lines up what the user will type at the next prompts.
    void WillType(std::initializer_list<std::string> lines);
    // What the command line has shown since the last call.
    std::string TakeOutput();

private:
    const std::size_t m_resbufsBefore;
    const std::size_t m_setsBefore;
    QueuedUser m_user;
    host::Session m_session{m_user};
    host::ModuleHost m_modules{m_session};
};
