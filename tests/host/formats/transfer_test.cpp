/*
 * Moves drawing content between two databases and checks what arrives. ImportAsBlock turns a whole
 * drawing into a block of the target, and ExportEntities makes a new drawing from chosen entities.
 * Clashing blocks are given circles of different radii, so the radius found behind an insert tells
 * which definition it shows. Handles differ between the databases on purpose, so a pointer copied
 * as a bare number is noticed.
 */
#include "host/drawing/transfer.h"

#include "host/drawing/blocks.h"

#include <gmock/gmock.h>

using namespace host;

namespace {

Record Circle(const Vec3& centre, double radius = 1)
{
    return {Type::Circle, {{10, centre}, {40, radius}}};
}

Record InsertOf(const std::string& block)
{
    return {Type::Insert, {{code::kName, block}, {10, Vec3{}}}};
}

const Object& Define(Database& drawing, const std::string& name, const Record& entity)
{
    return DefineBlock(drawing, Record(Type::Block, {{code::kName, name}}), {entity});
}

const Object& AddSymbol(Database& drawing, Type table, const std::string& name, Groups groups = {})
{
    return drawing.AddTableRecord(Record(table, std::move(groups)).Set(code::kName, name));
}

class Transfer : public testing::Test {
protected:
    // Handles that are the same in both drawings would hide a pointer that is not translated.
    Transfer()
    {
        // Each circle is erased at once, so the source stays empty while its next handle moves on.
        // This counts on erased handles not being given out again.
        for (int i = 0; i < 50; ++i)
            m_source.Erase(m_source.AddEntity(Circle({})));
    }

    Database m_source;
    Database m_target;
};

} // namespace

TEST_F(Transfer, ImportBringsWhatTheTargetLacksAndKeepsWhatItHas)
{
    AddSymbol(m_source, Type::Linetype, "DASHED", {{49, 2}, {49, -1}});
    AddSymbol(m_source, Type::Layer, "细线", {{code::kLinetype, "DASHED"}});
    AddSymbol(m_source, Type::Layer, "shared", {{code::kColor, 1}});
    AddSymbol(m_target, Type::Layer, "SHARED", {{code::kColor, 5}});
    const Handle style = AddSymbol(m_source, Type::Style, "GB").GetHandle();
    const Handle arrow = Define(m_source, "ARROW", Circle({})).GetHandle();
    AddSymbol(m_source, Type::DimStyle, "GB", {{340, style}, {342, arrow}});
    Define(m_source, "BOLT", Circle({}, 2));
    Define(m_target, "BOLT", Circle({}, 3));
    // The name is completed when the block is defined, so it is read back and then used in the
    // target as well, to make the two clash.
    const std::string anonymous = Define(m_source, "*U", Circle({}, 4)).Name();
    Define(m_target, anonymous, Circle({}, 5));
    m_source.AddEntity(InsertOf("BOLT").Set(code::kLayer, "细线"));
    m_source.AddEntity(InsertOf(anonymous));
    // Another program's table names its picture, an anonymous block, as a reference does.
    const std::string picture = Define(m_source, "*T", Circle({}, 6)).Name();
    Define(m_target, picture, Circle({}, 7));
    Record table(Type::OtherEntity, {{code::kName, picture}, {10, Vec3{}}});
    table.otherType = "ACAD_TABLE";
    m_source.AddEntity(table);
    m_source.SetVariable("INSBASE", Vec3{7, 8});

    const Object& block = ImportAsBlock(m_target, m_source, "PART");

    EXPECT_EQ(BlockBase(block), (Vec3{7, 8}));
    EXPECT_EQ(m_target.Find(Type::Layer, "细线")->Text(code::kLinetype), "DASHED");
    EXPECT_EQ(m_target.Find(Type::Layer, "shared")->Int(code::kColor), 5);
    EXPECT_EQ(m_target.Find(Type::Linetype, "DASHED")->Real(49), 2);
    const Object& dimStyle = *m_target.Find(Type::DimStyle, "GB");
    EXPECT_EQ(dimStyle.Pointer(340), m_target.Find(Type::Style, "GB")->GetHandle());
    EXPECT_EQ(dimStyle.Pointer(342), m_target.FindBlock("ARROW")->GetHandle());
    // A named block the target already has is kept, so the insert of BOLT shows radius 3 and not
    // 2. An anonymous name says nothing about its content, so the source's block must come in
    // under another name: the insert shows 4 and the table 6, while the target's own blocks keep 5
    // and 7.
    EXPECT_EQ(BlockOf(m_target, *block.FirstChild())->FirstChild()->Real(40), 3);
    EXPECT_EQ(BlockOf(m_target, *block.FirstChild()->NextSibling())->FirstChild()->Real(40), 4);
    EXPECT_EQ(BlockOf(m_target, *block.LastChild())->FirstChild()->Real(40), 6);
    EXPECT_EQ(m_target.FindBlock(picture)->FirstChild()->Real(40), 7);
    EXPECT_EQ(m_target.FindBlock(anonymous)->FirstChild()->Real(40), 5);
}

TEST_F(Transfer, ABlockThatWouldContainItselfChangesNothing)
{
    Define(m_source, "PART", Circle({}));
    Define(m_source, "OUTER", InsertOf("PART"));
    m_source.AddEntity(InsertOf("OUTER").Set(code::kLayer, "new"));

    // The new PART would hold OUTER, and OUTER holds an insert of PART. The refusal must come
    // before anything is added, so neither OUTER nor the layer may be left behind in the target.
    EXPECT_THROW(ImportAsBlock(m_target, m_source, "part"), DrawingError);
    EXPECT_FALSE(m_target.FindBlock("OUTER"));
    EXPECT_FALSE(m_target.Find(Type::Layer, "new"));

    const Object& old = Define(m_target, "PART", Circle({}, 9));
    EXPECT_THROW(ImportAsBlock(m_target, m_source, "part"), DrawingError);
    EXPECT_EQ(old.FirstChild()->Real(40), 9);

    // Through a block of the drawing that shows the one being replaced.
    Define(m_target, "FRAME", InsertOf("PART"));
    // FRAME is harmless in this drawing, but the target keeps its own FRAME, which shows PART. The
    // loop appears only when the two are put together.
    Database framed;
    Define(framed, "FRAME", Circle({}));
    framed.AddEntity(InsertOf("FRAME"));
    EXPECT_THROW(ImportAsBlock(m_target, framed, "PART"), DrawingError);
    EXPECT_EQ(old.FirstChild()->Real(40), 9);
}

TEST_F(Transfer, ExportMovesTheChosenEntitiesAndTranslatesTheirLinks)
{
    AddSymbol(m_source, Type::Layer, "unused");
    m_source.Modify(*m_source.Find(Type::Layer, "0"), code::kColor, 2);
    Define(m_source, "BOLT", Circle({1, 1}));
    const Record attribute(Type::Attrib,
                           {{10, Vec3{11, 22}}, {40, 1}, {code::kName, "T"}, {code::kText, "M6"}});
    const Object& first = m_source.AddEntity(Circle({15, 25}));
    const Handle later = m_source.AddEntity(Entity(InsertOf("BOLT"), {attribute})).GetHandle();
    const Handle left = m_source.AddEntity(Circle({})).GetHandle();
    // The links need the handles of entities that are added after the first one, so its record is
    // copied and given them at the end.
    Record linked = first;
    linked.SetXData("LINKS", Groups{{1005, ToString(later)}, {1005, ToString(left)}});
    m_source.Modify(first, linked);

    const auto copy = ExportEntities(m_source, std::vector{first.GetHandle(), later}, {10, 20});

    const Object& circle = *copy->ModelSpace().FirstChild();
    const Object& insert = *copy->ModelSpace().LastChild();
    // The base point is taken off the entities and their attributes: 15,25 less 10,20 is 5,5, and
    // 11,22 gives 1,2. The circle in BOLT has the block's own coordinates and must stay at 1,1, or
    // the insert would be moved twice.
    EXPECT_EQ(circle.Point(10), (Vec3{5, 5}));
    EXPECT_EQ(insert.FirstChild()->Point(10), (Vec3{1, 2}));
    EXPECT_EQ(copy->FindBlock("BOLT")->FirstChild()->Point(10), (Vec3{1, 1}));
    // A link to an entity that came along gets the handle of the copy. One to an entity left
    // behind becomes 0, since its old number could belong to something else in the new drawing.
    EXPECT_EQ(circle.XData("LINKS")[0].value.Text(), ToString(insert.GetHandle()));
    EXPECT_EQ(circle.XData("LINKS")[1].value.Text(), "0");
    // A new drawing has a layer 0 of its own, which must still take the colour of the source's.
    EXPECT_EQ(copy->Find(Type::Layer, "0")->Int(code::kColor), 2);
    EXPECT_FALSE(copy->Find(Type::Layer, "unused"));
}
