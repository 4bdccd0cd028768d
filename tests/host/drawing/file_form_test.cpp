/*
 * Checks both directions between records and a drawing. A Loader takes records one by one and
 * builds the Database in Finish, supplying what is missing and refusing what cannot be walked in
 * reasonable time. The other way, ObjectsToSave picks the objects worth writing and FileForm turns
 * each into the groups and attachments to write, without links to erased objects.
 */
#include "host/drawing/file_form.h"
#include "host/drawing/groups.h"
#include "tests/host/drawing/drawing_test.h"

namespace host {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using FileFormTest = DrawingTest;

std::unique_ptr<Database> Load(const std::vector<Record>& records)
{
    Loader loader;
    // Each record claims the same handle. The first one keeps it and the later ones must be given
    // others, or they could not be found by handle.
    for (const Record& record : records)
        loader.Add(record, Handle{0x20}, {});
    return loader.Finish();
}

TEST(LoaderTest, SuppliesWhatAFileLacks)
{
    // Nothing named here is defined, the attribute comes without a flag on its reference to
    // announce it, and no SeqEnd closes the parts.
    const auto drawing = Load({{Type::Text, {{8, "notes"}, {6, "DASHED"}, {7, "hz"}}},
                               Named(Type::Insert, "undefined"),
                               Type::Attrib,
                               Line()});

    EXPECT_TRUE(drawing->Find(Type::Layer, "notes") && drawing->Find(Type::Linetype, "dashed") &&
                drawing->Find(Type::Style, "hz"));
    EXPECT_EQ(drawing->Find(Handle{0x20})->type, Type::Text);
    // The attribute became a part of the reference, so the reference is the next sibling of the
    // text.
    const Object& reference = *drawing->ModelSpace().FirstChild()->NextSibling();
    EXPECT_EQ(drawing->Find(reference.GetHandle()), &reference);
    EXPECT_EQ(reference.Int(code::kPartsFollow), 1);
    EXPECT_EQ(reference.LastChild()->type, Type::SeqEnd);
    EXPECT_EQ(BlockBase(*BlockOf(*drawing, reference)), Vec3{});
    // Loading is neither a change nor a step that can be undone.
    EXPECT_FALSE(drawing->IsChanged() || drawing->Undo());
}

TEST(LoaderTest, RefusesWhatWouldHangOrCrash)
{
    // Block 0 shows block 1 "copies" times, block 1 shows block 2 as often, and so on.
    const auto nested = [](int depth, int copies) {
        std::vector<Record> records;
        for (int level = 0; level < depth; ++level) {
            records.push_back(Named(Type::Block, std::to_string(level).c_str()));
            records.insert(records.end(), copies, Named(Type::Insert, std::to_string(level + 1).c_str()));
            records.emplace_back(Type::EndBlk);
        }
        return records;
    };
    // With two copies the number of shown blocks doubles at each level: 20 levels give about a
    // million, 40 about a million million. In the third case nothing multiplies, but 500 levels
    // are too deep by themselves.
    EXPECT_NO_THROW(Load(nested(20, 2)));
    EXPECT_THROW(Load(nested(40, 2)), DrawingError);
    EXPECT_THROW(Load(nested(500, 1)), DrawingError);
    // A block that shows itself is a slip that other writers make: the reference is left out.
    const auto looped =
        Load({Named(Type::Block, "a"), Named(Type::Insert, "A"), Type::EndBlk, Named(Type::Insert, "a")});
    EXPECT_EQ(looped->FindBlock("a")->FirstChild(), nullptr);
    EXPECT_EQ(BlockOf(*looped, *looped->ModelSpace().FirstChild()), looped->FindBlock("a"));

    Loader loader;
    // Each of the two objects names the other as its owner, so a walk up the owners would not end.
    loader.Add(Type::XRecord, {1}, {2});
    loader.Add(Type::XRecord, {2}, {1});
    EXPECT_THROW(loader.Finish(), DrawingError);
}

TEST_F(FileFormTest, SavesOnlyWhatIsAliveAndOwned)
{
    const Object& kept = drawing.AddEntity(Line());
    const Object& erased = drawing.AddEntity(Line());
    const Object& group = CreateGroup(drawing, "pair", "", true, false);
    const Object& emptied = CreateGroup(drawing, "", "", true, true);
    const Object& orphan = drawing.AddObject(Type::XRecord);
    AddToGroup(drawing, group, std::vector{kept.GetHandle(), erased.GetHandle()});
    // The one member of this group is erased below, which leaves the group with nothing to save.
    AddToGroup(drawing, emptied, std::vector{erased.GetHandle()});
    drawing.Erase(erased);

    EXPECT_THAT(ObjectsToSave(drawing),
                AllOf(Contains(&group), Not(Contains(&emptied)), Not(Contains(&orphan))));
    Record scratch(Type::Line);
    EXPECT_THAT(FileForm(drawing, group, scratch).groups,
                AllOf(Contains(Group(340, kept.GetHandle())), Not(Contains(Group(340, erased.GetHandle())))));
    // The link is written on both sides: the group points at its member, and the member points
    // back at the group.
    EXPECT_THAT(FileForm(drawing, kept, scratch).attachments, Contains(Group(330, group.GetHandle())));
    // One pair of name and handle, 3 and 350, shows that the emptied group is not listed in the
    // dictionary either.
    EXPECT_THAT(CodesOf(FileForm(drawing, GroupDictionary(drawing), scratch).groups),
                testing::ElementsAre(100, 281, 3, 350));
}

TEST(GroupTest, TheKindOfEveryCodeIsAsSdsKindofSays)
{
    // ASSERT stops at the first difference, so a wrong range of codes does not report hundreds of
    // failures.
    for (int code = -10; code <= 1100; ++code)
        ASSERT_EQ(KindOfCode(code), sds_kindof(code)) << code;
    for (const int code : {-32768, 1999, 5005, 32767})
        EXPECT_EQ(KindOfCode(code), sds_kindof(code)) << code;
}

} // namespace
} // namespace host
