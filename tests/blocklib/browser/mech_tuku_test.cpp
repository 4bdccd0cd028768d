/*
 * Tests the block browser as a COM client uses it: the library is registered, an object is made by
 * its program name, and its methods are called by number. The object of the fixture lives through
 * the test unless the test releases it.
 */
#include "platform/com/server.h"
#include "tests/blocklib/browser/window_test.h"

namespace {

// Clients have these numbers built in.
constexpr DISPID kSetDialogCaption = 0x60030001;
constexpr DISPID kSetOKCaption = 0x60030002;
constexpr DISPID kSetCancelCaption = 0x60030003;
constexpr DISPID kSetPictureRowCol = 0x60030005;
constexpr DISPID kDoModal = 0x60030006;

class Server : public WindowTest {
protected:
    Server()
    {
        // Registration comes first, since CreateDispatch looks the name up in the registry.
        EXPECT_EQ(RegisterServer(TESSARY_FILE), S_OK);
        EXPECT_TRUE(browser.CreateDispatch("Tessary.MechTuku"));
    }

    CString Browse(const CString& path, const std::function<void()>& user) const
    {
        // The dialog call returns only once the window is closed, so the user's part must be
        // queued before it.
        Soon(user);
        return browser.Call(kDoModal, {path, true}).AsString();
    }

    COleDispatchDriver browser;
};

TEST_F(Server, StaysWhileAnObjectLivesAndIsGoneOnceUnregistered)
{
    const auto canUnload = reinterpret_cast<decltype(&DllCanUnloadNow)>(
        GetProcAddress(GetModuleHandle("Tessary.dll"), "DllCanUnloadNow"));
    EXPECT_EQ(canUnload(), S_FALSE);
    // A number past the last method and a call that lacks an argument both have to reach the
    // client as errors.
    EXPECT_THROW(browser.Call(kDoModal + 1), CComError);
    EXPECT_THROW(browser.Call(kSetPictureRowCol, {3}), CComError);
    browser.ReleaseDispatch();
    EXPECT_EQ(canUnload(), S_OK);

    EXPECT_EQ(UnregisterServer(TESSARY_FILE), S_OK);
    EXPECT_FALSE(browser.CreateDispatch("Tessary.MechTuku"));
}

TEST_F(Server, GivesTheChosenPathOrNothing)
{
    Put("a.b.dwg", "");
    Put("c.dwg", "");
    const auto ok = [] { Click("cmdOK"); };
    // The answer has the name as it is written on disk, not as the caller spelt it.
    EXPECT_EQ(Browse(Suite("A.B.DWG"), ok), Suite("a.b.dwg"));
    EXPECT_EQ(Browse(Native("c.dwg"), ok), Suite("c.dwg"));
    EXPECT_EQ(Browse(Suite("*.dwg"), ok), "");
    EXPECT_EQ(Browse(Suite("gone\\c.dwg"), ok), "");
    EXPECT_EQ(Browse(Suite("c.dwg"), [] { Click("cmdCancel"); }), "");
    EXPECT_EQ(Browse(Suite("c.dwg"), [] { TopWindow()->close(); }), "");

    browser.Call(kSetPictureRowCol, {1, 2});
    // Cell 1 is the second one, behind a.b.dwg; the double click chooses and closes at once.
    EXPECT_EQ(Browse(Suite(""), [] { Do(host::DoubleClickControl("shwPictures(1)")); }), Suite("c.dwg"));
}

TEST_F(Server, TakesCaptionsAndHidesAButtonWithABlankOne)
{
    browser.Call(kSetDialogCaption, {"门"});
    browser.Call(kSetOKCaption, {"  "});
    browser.Call(kSetCancelCaption, {"关闭"});
    Browse(Suite(""), [] {
        EXPECT_EQ(TopWindow()->windowTitle().toStdString(), "门");
        EXPECT_THROW(Click("cmdOK"), host::ScriptError);
        EXPECT_EQ(host::ReadControl("cmdCancel"), "关闭");
        Click("cmdCancel");
    });
}

} // namespace
