/*
 * Checks how a BlockStore turns a folder into ordered lists of drawings and preview pictures, and
 * how an order and display names outlast a reload. Each test has a temporary folder. Where
 * blocks.ini matters, a test makes the files, writes the ini and then loads again, since the order
 * takes effect on loading.
 */
#include "blocklib/browser/block_store.h"

#include "tests/platform/system/folder_test.h"

#include <fstream>

using testing::ElementsAre;

namespace {

class Store : public FolderTest {
protected:
    // Makes the named files, empty, and loads the folder; an empty list just loads again what is
    // there. The types are set first because LoadFolder goes by them.
    void Load(const CStringArray& files)
    {
        MakeFolder(Suite("lib"));
        for (const CString& file : files)
            std::ofstream(Native("lib/" + file));
        store.TargetType = "DWG, DXF";
        store.PictureType = "SLD,JPG";
        store.LoadFolder(Suite("lib"));
    }

    static CStringArray Names(const KeyedCollection& paths)
    {
        CStringArray names;
        // Positions in a KeyedCollection start at 1.
        for (int position = 1; position <= paths.Count(); ++position)
            names.push_back(FileNameOf(paths.Item(position)));
        return names;
    }

    BlockStore store;
};

TEST_F(Store, ListsWhatTheOrderNamesThenDrawingsThenExchangeFiles)
{
    Load({"a.dxf", "b.dwg", "b.dxf", "c.DWG", "m1.dwg", "m2.dwg", "z.dwg", "notes.txt", "..\\up.dwg"});
    Put("up.dwg", "");
    // Z.dwg is trimmed and matched whatever its case, and m?.dwg stands for two files. Empty,
    // missing and repeated entries and those leading out of the folder add nothing. Of the rest,
    // b.dxf gives way to b.dwg, which has the same title.
    Put("lib/blocks.ini",
        "[ORDER]\nFiles= Z.dwg ,,gone.dwg,..\\up.dwg,../up.dwg,..\\*," + Native("up.dwg") + ",m?.dwg,z.dwg");
    Load({});

    EXPECT_THAT(Names(store.Files()), ElementsAre("z.dwg", "m1.dwg", "m2.dwg", "b.dwg", "c.DWG", "a.dxf"));
}

TEST_F(Store, TakesFromTheOrderOnlyFilesOfTheBlockTypes)
{
    Load({"b.dwg", "a.dxf", "notes.txt", "Blocks.txt"});
    // The asterisk takes both blocks by name, so here a.dxf comes before the drawing b.dwg.
    Put("lib/blocks.ini", "[ORDER]\nFiles=notes.txt,*,Blocks.ini\n");
    Load({});

    EXPECT_THAT(Names(store.Files()), ElementsAre("a.dxf", "b.dwg"));
}

TEST_F(Store, TakesANameInTheOrderWholeThoughItHoldsACommaAndKeepsItsDisplayName)
{
    Load({"c.dwg", "door,window.dwg", "d.dwg", "x,.dwg"});
    // The comma also parts the entries: "door" and "window.dwg" must come out as one file, while
    // "gone" is skipped without swallowing what follows.
    Put("lib/blocks.ini",
        "[ORDER]\nFiles=d.dwg,gone,x,.dwg,door,window.dwg,c.dwg\n[BLOCK NAME]\ndoor,window=both\n");
    Load({});

    EXPECT_THAT(Names(store.Files()), ElementsAre("d.dwg", "x,.dwg", "door,window.dwg", "c.dwg"));
    EXPECT_EQ(store.NameOf("door,window.dwg"), "both");
}

TEST_F(Store, PrefersAnOwnPreviewThenASlideLibraryThenTheDrawing)
{
    // For a, the slide beats the photo, as SLD comes first in PictureType.
    Load({"a.dwg", "a.jpg", "A.SLD", "b.dwg", "b.jpg", "c.dwg"});
    EXPECT_THAT(Names(store.Pictures()), ElementsAre("A.SLD", "b.jpg", "c.dwg"));

    Load({"L.slb", "M.slb"});
    EXPECT_THAT(Names(store.Pictures()), ElementsAre("A.SLD", "b.jpg", "L.slb(c).slb"));
}

TEST_F(Store, KeepsTheOrderAndNamesOfALargeFolder)
{
    CStringArray files;
    // Each name has 204 characters, so the whole order is over 67,000 long, more than 16 bits can
    // count.
    for (int number = 0; number < 330; ++number)
        files.push_back(Format("%0200d.dwg", number));
    Load(files);
    store.Locate(files[1], files[0]);
    store.Locate(files[329], files[328]);
    store.SetName(files[329], "末");
    store.SaveDisplayOrder();
    store.SaveBlockNames();
    Load({});

    EXPECT_EQ(store.Files().Item(1), files[1]);
    EXPECT_EQ(store.Files().Item(329), files[329]);
    EXPECT_EQ(store.NameOf(files[329]), "末");
}

TEST_F(Store, AddsADrawingWithItsPictureUnderANewNameButOnlyInItsFolder)
{
    Put("door.dxf", "drawing");
    Put("photo.jpg", "picture");
    EXPECT_FALSE(store.AddBlock(Suite("door.dxf"), "", ""));
    Load({});

    EXPECT_FALSE(store.AddBlock(Suite("door.dxf"), "", "..\\out"));
    EXPECT_TRUE(store.AddBlock(Suite("door.dxf"), Suite("photo.jpg"), "门"));

    EXPECT_THAT(Names(store.Files()), ElementsAre("门.dxf"));
    EXPECT_THAT(Names(store.Pictures()), ElementsAre("门.jpg"));
    EXPECT_EQ(Get("lib/门.dxf") + Get("lib/门.jpg"), "drawingpicture");
}

} // namespace
