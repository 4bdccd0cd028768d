// A fixture with a folder of its own, which also holds the user's settings.
#pragma once

#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

class FolderTest : public testing::Test {
protected:
    // The folder member already exists when this body runs. The variable applies to the whole
    // process, so each new fixture points the settings to its own folder.
    FolderTest() { setenv("XDG_CONFIG_HOME", Native("").c_str(), 1); }

    CString Suite(const CString& name) const { return m_folder.Path() + "\\" + name; }
    // Only the folder is translated; the name is appended as given, so its case and any backslash
    // stay unchanged.
    CString Native(const CString& name) const { return ToNativePath(m_folder.Path()) + "/" + name; }

    void Put(const CString& name, std::string_view bytes) const
    {
        // A failure here leaves only Put; the calling test goes on.
        ASSERT_TRUE(WriteFileBytes(Native(name), bytes));
    }
    std::string Get(const CString& name) const { return ReadFileBytes(Native(name)).value_or("(missing)"); }
    void Protect(const CString& name) const
    {
        std::filesystem::permissions(Native(name), std::filesystem::perms::owner_read);
    }

private:
    TemporaryFolder m_folder;
};
