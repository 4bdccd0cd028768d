/*
 * Takes an in-process server through registration, creation, calls and unloading, and checks the
 * code that each failure gives. The fixture copies the server's library into the test's own folder
 * and registers that copy, so a test may replace or remove registrations without affecting the
 * next one. ResultOf and Create reduce a call to its HRESULT for comparison.
 */
#include "platform/com/server.h"
#include "tests/platform/system/folder_test.h"

namespace {

constexpr DISPID kAdd = 1;

class Echo : public IDispatch {
    Variant Invoke(const DispatchCall& call) override { return call.Argument(0); }
};

template <class Call>
HRESULT ResultOf(Call call)
{
    try {
        call();
        return S_OK;
    } catch (const CComError& error) {
        return error.Code();
    }
}

HRESULT Create(std::string_view progId)
{
    DispatchPtr object;
    return CoCreateInstance(progId, object);
}

class Com : public FolderTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFile(FolderOf(GetModuleFileName(nullptr)) + "\\Adder.dll", m_server));
        ASSERT_EQ(RegisterServer(m_server), S_OK);
    }

    // Suite needs the folder of the base class, which is constructed before this member.
    const CString m_server = Suite("Adder.dll");
};

TEST_F(Com, AServerStaysLoadedWhileItHasObjects)
{
    EXPECT_EQ(GetModuleHandle(m_server), nullptr);
    COleDispatchDriver adder;
    {
        const ComInitGuard outer;
        EXPECT_EQ(outer.Result(), S_OK);
        EXPECT_EQ(ComInitGuard().Result(), S_FALSE);
        ASSERT_TRUE(adder.CreateDispatch("test.ADDER"));
    }
    // The outer guard has ended, but the live object keeps the library loaded. True counts as 1,
    // so the sum is 3.
    EXPECT_EQ(adder.Call(kAdd, {2, true}).AsInt(), 3);

    adder.ReleaseDispatch();
    {
        // The release brought the server's count of objects to 0, so DllCanUnloadNow agrees when
        // this guard ends.
        const ComInitGuard unloadsAtItsEnd;
    }
    EXPECT_EQ(GetModuleHandle(m_server), nullptr);
}

TEST_F(Com, BadCallsThrowTheirCodes)
{
    const ComInitGuard com;
    COleDispatchDriver adder;
    EXPECT_EQ(ResultOf([&] { adder.Call(kAdd, {1, 2}); }), E_POINTER);
    ASSERT_TRUE(adder.CreateDispatch("Test.Adder"));
    EXPECT_EQ(ResultOf([&] { adder.Call(2); }), DISP_E_MEMBERNOTFOUND);
    // The member exists, but only as a method.
    EXPECT_EQ(ResultOf([&] { adder.GetProperty(kAdd); }), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(ResultOf([&] { adder.Call(kAdd, {1}); }), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(ResultOf([&] { adder.Call(kAdd, {1, "2"}); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(ResultOf([&] { adder.Call(kAdd, {1, MissingArgument()}); }), DISP_E_TYPEMISMATCH);
}

TEST_F(Com, CreationSaysWhyItFails)
{
    EXPECT_EQ(Create("Test.Adder"), CO_E_NOTINITIALIZED);
    const ComInitGuard com;
    EXPECT_EQ(Create("Test.Other"), REGDB_E_CLASSNOTREG);

    // The server is found and loaded, but its DllGetClassObject knows no class "{1}". The next
    // registration replaces the path with one where no file is.
    ASSERT_EQ(RegisterServerClass({"Test.Other", "{1}", m_server}), S_OK);
    EXPECT_EQ(Create("Test.Other"), CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(RegisterServerClass({"Test.Other", "{1}", Suite("Gone.dll")}), S_OK);
    EXPECT_EQ(Create("Test.Other"), CO_E_DLLNOTFOUND);

    EXPECT_EQ(UnregisterServer(m_server), S_OK);
    EXPECT_EQ(Create("Test.Adder"), REGDB_E_CLASSNOTREG);
}

TEST_F(Com, AClassOfTheProcessComesFirstWhileItIsRegistered)
{
    const ComInitGuard com;
    COleDispatchDriver object;
    {
        // Echo returns its first argument, 5, while the registered server would add up to 11, so
        // the result tells which class answered.
        const ClassRegistration echo("Test.Adder", [] { return std::make_shared<Echo>(); });
        ASSERT_TRUE(object.CreateDispatch("Test.Adder"));
        EXPECT_EQ(object.Call(kAdd, {5, 6}).AsInt(), 5);
    }
    ASSERT_TRUE(object.CreateDispatch("Test.Adder"));
    EXPECT_EQ(object.Call(kAdd, {5, 6}).AsInt(), 11);
}

} // namespace
