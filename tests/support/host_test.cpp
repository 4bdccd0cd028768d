/*
 * Counts the live result buffers and selection sets before a test's session exists and compares
 * the counts when the test ends, while queued input and collected output pass through the one user
 * object.
 */
#include "tests/support/host_test.h"

#include "host/sds/names.h"
#include "platform/system/loader.h"

#include <utility>

HostTest::HostTest() : m_resbufsBefore(host::LiveResbufCount()), m_setsBefore(host::LiveSetCount()) {}

HostTest::~HostTest()
{
    // This body runs before the members are destroyed, so what the session and its modules still
    // hold counts too.
    EXPECT_EQ(host::LiveResbufCount(), m_resbufsBefore) << "result buffers were not released";
    EXPECT_EQ(host::LiveSetCount(), m_setsBefore) << "selection sets were not freed";
}

bool HostTest::LoadSuiteModule(const std::string& fileName)
{
    // The inner call drops the program's file name, the outer one its folder.
    const std::string suite = FolderOf(FolderOf(GetModuleFileName(nullptr))) + "\\suite";
    m_session.AddSupportFolder(suite);
    return m_modules.Load(suite + "\\" + fileName);
}

void HostTest::WillType(std::initializer_list<std::string> lines)
{
    for (const std::string& line : lines)
        m_user.events.push_back({host::InputEvent::Kind::Line, line});
}

std::string HostTest::TakeOutput()
{
    return std::exchange(m_user.output, {});
}
