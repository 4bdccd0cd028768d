/*
 * Loads the sample library under several spellings of its name and checks that each successful
 * load adds one reference, which one FreeLibrary takes back.
 */
#include "platform/system/loader.h"

#include "platform/system/paths.h"

#include <gmock/gmock.h>

TEST(Loader, KeepsALibraryUntilItsLastReferenceGoes)
{
    const CString path = FolderOf(GetModuleFileName(nullptr)) + "\\Sample.dll";
    const HMODULE library = LoadLibrary(ToUpper(path));
    ASSERT_TRUE(library);
    // A bare name finds the library that is already loaded and adds the second reference.
    EXPECT_EQ(LoadLibrary("sample.dll"), library);
    EXPECT_EQ(GetModuleFileName(library), path);

    void* function = GetProcAddress(library, "CountCalls");
    ASSERT_TRUE(function);
    EXPECT_EQ(reinterpret_cast<int (*)()>(function)(), 1);
    EXPECT_EQ(GetModuleFileNameAt(function), path);
    // The C library has malloc, but the sample library does not export it itself.
    EXPECT_FALSE(GetProcAddress(library, "malloc"));

    EXPECT_TRUE(FreeLibrary(library));
    // One of the two references is left, so the library is still there.
    EXPECT_EQ(GetModuleHandle("SAMPLE.DLL"), library);
    EXPECT_TRUE(FreeLibrary(library));
    EXPECT_FALSE(GetModuleHandle("SAMPLE.DLL"));
    EXPECT_FALSE(FreeLibrary(library));
}

TEST(Loader, SaysWhyALibraryCannotBeLoaded)
{
    CString error;
    EXPECT_FALSE(LoadLibrary("C:\\nowhere\\Missing.dll", &error));
    EXPECT_THAT(error, testing::HasSubstr("Missing.dll"));
}
