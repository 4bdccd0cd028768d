/*
 * Exercises path translation and file operations against a real folder. Suite paths use
 * backslashes and match names without case, while native paths name the files on disk exactly.
 * Most tests prepare files with Put or std::filesystem, call the platform function, and then look
 * at the disk for both the wanted change and unwanted leftovers. Links, pipes, a size limit and a
 * killed process stand for the cases in which a write must fail or stay inside its folder.
 */
#include "platform/system/file_replacement.h"
#include "tests/platform/system/folder_test.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace fs = std::filesystem;
using testing::ElementsAre;

using Paths = FolderTest;
using Files = FolderTest;

TEST_F(Paths, NamesMatchWithoutCaseAndAnExactMatchComesFirst)
{
    ASSERT_TRUE(MakeFolder(Suite("Tuku\\螺钉")));
    Put("Tuku/a.dwg", "lower");
    // Two names that differ only in case, which needs a case-sensitive file system.
    fs::copy_file(Native("Tuku/a.dwg"), Native("Tuku/A.dwg"));

    // Folders that exist take their spelling from the disk, while the last part, which does not
    // exist, keeps its own.
    EXPECT_EQ(ToNativePath(ToUpper(Suite("tuku\\螺钉\\")) + "New.txt"), Native("Tuku/螺钉/New.txt"));
    EXPECT_EQ(ToNativePath(Suite("TUKU\\a.dwg")), Native("Tuku/a.dwg"));
    EXPECT_EQ(ToNativePath(Suite("TUKU\\A.dwg")), Native("Tuku/A.dwg"));
    EXPECT_EQ(ToSuitePath(Native("tuku/螺钉/..")), Suite("Tuku"));
    // Drive C: is the native root, in both directions.
    EXPECT_EQ(ToNativePath("c:"), "/");
    EXPECT_EQ(ToSuitePath("/"), "C:\\");
}

TEST_F(Paths, AreCutAtEitherSeparator)
{
    EXPECT_EQ(FolderOf("C:\\a/b.c"), "C:\\a");
    EXPECT_EQ(FolderOf("b.c"), "");
    EXPECT_EQ(FileTitleOf("/a.b\\c.d.e"), "c.d");
    // The dot in the folder name does not count as the start of an extension.
    EXPECT_EQ(WithExtension("C:\\a.b\\c", ".sld"), "C:\\a.b\\c.sld");
    EXPECT_TRUE(IsPlainFileName("M6..8 螺钉"));
    for (const char* name : {"", "..", "a\\b", "a/b", "C:", "a\n"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST_F(Paths, ANativeNameWithABackslashHasNoSuiteForm)
{
    ASSERT_TRUE(MakeFolder(Suite("a")));
    // On disk this is one file whose name contains a backslash. Read as a suite path, the same
    // characters would mean b.dxf in folder a, which is a different file.
    std::ofstream(Native("a\\b.dxf")) << "native";
    Put("a/b.dxf", "other");

    EXPECT_FALSE(HasSuiteForm(Native("a\\b.dxf")));
    EXPECT_FALSE(HasSuiteForm(Native("new\\b.dxf")));
    EXPECT_TRUE(HasSuiteForm(Native("a/b.dxf")));
    EXPECT_TRUE(HasSuiteForm(Suite("a\\b.dxf")));
    // A relative name is taken as it stands only where it names something.
    const fs::path start = fs::current_path();
    // The working directory belongs to the whole process, so it is restored below, before the
    // test's folder goes.
    fs::current_path(Native(""));
    EXPECT_FALSE(HasSuiteForm("a\\b.dxf"));
    EXPECT_TRUE(HasSuiteForm("a\\c.dxf"));
    fs::current_path(start);
    EXPECT_EQ(Get("a/b.dxf"), "other");
}

TEST_F(Files, AreFoundByWildcards)
{
    for (const char* name : {"B.DWG", "a.dwg", "图.dwg", "ab.dwg.bak", "plain"})
        Put(name, "");
    ASSERT_TRUE(MakeFolder(Suite("folder.dwg")));

    // The order ignores case, and neither the folder nor the name that goes on after ".dwg" is
    // among the results.
    EXPECT_THAT(FindFiles(Suite("*.dwg")), ElementsAre("a.dwg", "B.DWG", "图.dwg"));
    // The question mark stands for one character, not one byte, so it matches 图.
    EXPECT_THAT(FindFiles(Suite("?.d*")), ElementsAre("a.dwg", "B.DWG", "图.dwg"));
    // "*.*" also finds "plain", which has no dot.
    EXPECT_EQ(FindFiles(Suite("*.*")).size(), 5u);
    EXPECT_THAT(FindFolders(Suite("*")), ElementsAre("folder.dwg"));
    EXPECT_THAT(FindFiles(Suite("missing\\*")), ElementsAre());
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    Put("full.txt", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard limit kept, the process may raise it again.
    const rlimit small{100, usual.rlim_max};
    // The default action of SIGXFSZ would end the process. Ignored, it lets the write beyond 100
    // bytes fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteFileBytes(Suite("full.txt"), std::string(1000, 'x'));
    // Restored before anything is checked, so that the limit does not affect later output.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(written);

    Protect("full.txt");
    EXPECT_FALSE(WriteFileBytes(Suite("full.txt"), "new"));
    EXPECT_FALSE(DeleteFile(Suite("full.txt")));
    EXPECT_FALSE(WriteFileBytes(Suite("missing\\a.txt"), "new"));
    EXPECT_EQ(Get("full.txt"), "old");
    EXPECT_THAT(FindFiles(Suite("*")), ElementsAre("full.txt"));
}

TEST_F(Files, AWriteThatIsKilledLeavesNothingBehind)
{
    Put("big.dxf", "old");
    const pid_t writer = fork();
    if (writer == 0) {
        FileReplacement file(Suite("big.dxf"));
        file.Append(std::string(1 << 20, 'x'));
        // SIGKILL cannot be caught, so no destructor of the child gets to tidy up its unfinished
        // replacement.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    // Shows that the child died in the middle of its write and did not end in some other way.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(WriteFileBytes(Suite("big.dxf"), "new"));

    CStringArray names;
    // Lists the folder directly, so that a leftover shows whatever its name is.
    for (const auto& entry : fs::directory_iterator(Native("")))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, ElementsAre("big.dxf"));
    EXPECT_EQ(Get("big.dxf"), "new");
}

TEST_F(Files, ReplacingKeepsTheNameTheModeAndALink)
{
    Put("Real.txt", "old");
    fs::permissions(Native("Real.txt"), fs::perms(0640));
    fs::create_symlink("Real.txt", Native("link.txt"));

    // The name finds link.txt without regard to case, and the write goes through the link to
    // Real.txt. The link stays a link and the target keeps its mode.
    ASSERT_TRUE(WriteFileBytes(Suite("LINK.TXT"), "new"));
    EXPECT_EQ(Get("Real.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(Native("link.txt")));
    EXPECT_EQ(fs::status(Native("Real.txt")).permissions(), fs::perms(0640));
}

// A folder that came from elsewhere may hold links; no write in it may land outside it.
TEST_F(Files, ALinkOutOfItsFolderIsReplacedByAPlainFileAndWhatItLedToStays)
{
    ASSERT_TRUE(MakeFolder(Suite("library\\inner")));
    ASSERT_TRUE(MakeFolder(Suite("velda")));
    Put("bashrc", "mine\n");
    Put("library/inner/kept.ini", "old");
    fs::create_symlink(Native("bashrc"), Native("library/absolute.ini"));
    fs::create_symlink("../bashrc", Native("library/relative.ini"));
    fs::create_symlink("inner/kept.ini", Native("library/inward.ini"));
    fs::create_symlink("../bashrc", Native("velda/registry.txt"));

    struct Case {
        const char* link;
        bool followed;
    };
    // The first two links lead out of library and are replaced. The inward one stays within it and
    // is followed. The one in velda leads out too but is followed, because that folder holds the
    // user's own settings.
    for (const auto& [link, followed] :
         {Case{"library/absolute.ini", false}, Case{"library/relative.ini", false},
          Case{"library/inward.ini", true}, Case{"velda/registry.txt", true}}) {
        // Reset in each round, so that no case depends on what an earlier one wrote.
        Put("bashrc", "mine\n");
        ASSERT_TRUE(WriteFileBytes(Native(link), "new")) << link;
        EXPECT_EQ(fs::is_symlink(Native(link)), followed) << link;
        EXPECT_EQ(Get(link), "new") << link;
        if (!followed) {
            EXPECT_EQ(Get("bashrc"), "mine\n") << link;
        }
    }
    EXPECT_EQ(Get("library/inner/kept.ini"), "new");

    // Nor is what it leads to copied into the folder by a change of a part.
    Put("bashrc", "mine\n");
    fs::create_symlink(Native("bashrc"), Native("library/Blocks.ini"));
    // The link leads outside, so the update starts from an empty text; the settings link below is
    // read through.
    EXPECT_EQ(ReadTextFileForUpdate(Suite("library\\Blocks.ini")), "");
    EXPECT_EQ(ReadTextFileForUpdate(Suite("velda\\registry.txt")), "mine\n");
    EXPECT_EQ(Get("bashrc"), "mine\n");
}

TEST_F(Files, APipeIsNeitherReadNorReplaced)
{
    // Opening a pipe that has no other end would block, so a function that failed to check the
    // file type would hang here.
    ASSERT_EQ(mkfifo(Native("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ReadFileBytes(Suite("pipe")));
    EXPECT_EQ(DescribeFileFailure(Suite("pipe")), Native("pipe") + "：该名称不是普通文件");
    EXPECT_FALSE(WriteFileBytes(Suite("pipe"), "x"));
}

TEST_F(Files, MovingOverwritesNothingButMayChangeCase)
{
    Put("a.dwg", "a");
    Put("b.dwg", "b");
    // The target matches b.dwg without case, so the move would overwrite another file. In the next
    // move the target matches only the source itself.
    EXPECT_FALSE(MoveFile(Suite("a.dwg"), Suite("B.DWG")));
    EXPECT_TRUE(MoveFile(Suite("a.dwg"), Suite("A.dwg")));
    EXPECT_THAT(FindFiles(Suite("*")), ElementsAre("A.dwg", "b.dwg"));
    EXPECT_EQ(Get("b.dwg"), "b");
}

TEST_F(Files, TextIsInTheCodePageOnDisk)
{
    ASSERT_TRUE(AppendTextFile(Suite("a.txt"), "图\n"));
    ASSERT_TRUE(AppendTextFile(Suite("a.txt"), "b\r\n"));
    // In the code page 图 is the two bytes CD BC. A lone "\n" is written as "\r\n", while an
    // existing "\r\n" is not doubled; reading turns both back into "\n".
    EXPECT_EQ(Get("a.txt"), "\xCD\xBC\r\nb\r\n");
    EXPECT_EQ(ReadTextFile(Suite("a.txt")), "图\nb\n");

    // The file starts with a UTF-8 mark, so the appended text has to be UTF-8 too, or the two
    // parts could not be read together.
    Put("marked.txt", "\xEF\xBB\xBF图\n");
    ASSERT_TRUE(AppendTextFile(Suite("marked.txt"), "框"));
    EXPECT_EQ(ReadTextFile(Suite("marked.txt")), "图\n框");
}

TEST_F(Files, AnAppendDoesNotFollowALinkNorWaitForAPipe)
{
    Put("notes.txt", "mine\n");
    fs::create_symlink("notes.txt", Native("linked.log"));
    // Following this link would create missing.txt.
    fs::create_symlink("missing.txt", Native("dangling.log"));
    ASSERT_EQ(mkfifo(Native("pipe.log").c_str(), 0666), 0);

    for (const char* name : {"linked.log", "dangling.log", "pipe.log"})
        EXPECT_FALSE(AppendTextFile(Suite(name), "line\n")) << name;
    EXPECT_EQ(Get("notes.txt"), "mine\n");
    EXPECT_FALSE(PathExists(Suite("missing.txt")));
}
