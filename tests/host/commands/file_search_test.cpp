// Where the session looks for a file that a module or the user names.
#include "tests/support/host_test.h"

#include <gmock/gmock.h>

namespace host {
namespace {

class FileSearch : public HostTest {
protected:
    FileSearch()
    {
        MakeFolder(Native("site"));
        MakeFolder(Native("support"));
        GetSession().AddSupportFolder(Suite("support"));
        GetSession().CurrentDocument().SetPath(Suite("site\\part.dxf"));
    }

    std::optional<std::string> Find(std::string_view name) { return GetSession().FindFile(name); }
};

TEST_F(FileSearch, ARelativeNameIsLookedForAsGivenThenBesideTheDrawingThenInTheSupportFolders)
{
    Put("site/both.dwg", "");
    Put("support/both.dwg", "");
    Put("support/only.dwg", "");

    EXPECT_EQ(Find(Suite("support\\both.dwg")), Suite("support\\both.dwg"));
    EXPECT_EQ(Find("both.dwg"), Suite("site\\both.dwg"));
    EXPECT_EQ(Find("ONLY.DWG"), Suite("support\\only.dwg"));
    EXPECT_EQ(Find("missing.dwg"), std::nullopt);
}

TEST_F(FileSearch, AModuleNamedByItsFullPathIsNotLookedForBesideTheDrawing)
{
    // What an archive unpacked in the drawing's folder can hold: the suite's path below that folder.
    const CString suite = Suite("suite\\Option02.dll");
    MakeFolder(Native("site/C:" + FolderOf(ToNativePath(suite))));
    Put("site/C:" + ToNativePath(suite), "planted");
    MakeFolder(Native("site" + FolderOf(ToNativePath(suite))));
    Put("site" + ToNativePath(suite), "planted");
    MakeFolder(Native("support/C:" + FolderOf(ToNativePath(suite))));
    Put("support/C:" + ToNativePath(suite), "planted");

    EXPECT_EQ(Find(suite), std::nullopt);
    EXPECT_EQ(Find(ToNativePath(suite)), std::nullopt);

    MakeFolder(Native("suite"));
    Put("suite/Option02.dll", "real");
    EXPECT_EQ(Find(suite), suite);
}

} // namespace
} // namespace host
