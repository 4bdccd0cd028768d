/*
 * Checks into which simple records a tolerance frame and a multiline are broken up for display.
 * Both entities are of types known only by name, so Foreign builds them from raw groups. Pieces
 * asks for the parts and keeps those of one type, which the tests compare by text and position.
 * The style GB, added before each test, gives the sizes that the frame is computed from.
 */
#include "host/display/annotations.h"
#include "tests/host/display/display_test.h"

namespace host {
namespace {

using testing::ElementsAre;

Record Foreign(const char* type, Groups groups)
{
    Record record(Type::OtherEntity, std::move(groups));
    record.otherType = type;
    return record;
}

class Annotations : public DisplayTest {
protected:
    std::vector<Record> Pieces(const Record& entity, Type type)
    {
        std::vector<Record> pieces = AnnotationPieces(drawing, entity);
        std::erase_if(pieces, [&](const Record& piece) { return piece.type != type; });
        return pieces;
    }

    // Text 3.5 high with a gap of 1 gives a row of 3.5 + 2 * 1 = 5.5.
    Annotations() { drawing.AddTableRecord({Type::DimStyle, {{2, "GB"}, {40, 1}, {140, 3.5}, {147, 1}}}); }
};

TEST_F(Annotations, AToleranceFrameIsARowOfBoxesForEachLineWithTheSymbolsOfItsFont)
{
    // %%v parts the boxes of a row and the line break parts the rows: three boxes, then two.
    const Record frame = Foreign(
        "TOLERANCE",
        {{3, "GB"}, {10, At(0, 0)}, {1, "{\\Fgdt;j}%%v%%c0.05%%vA\n{\\Fgdt;u}%%v0.01"}, {11, At(1, 0)}});
    std::vector<std::string> texts;
    std::vector<Vec2> middles;
    for (const Record& label : Pieces(frame, Type::MText)) {
        texts.push_back(label.Text(1));
        middles.push_back(InPlan(label.Point(10)));
    }
    EXPECT_THAT(texts, ElementsAre("{⌖}", "%%c0.05", "A", "{⏤}", "0.01"));
    // A row is as high as the text and two gaps, and the second stands below the first.
    EXPECT_EQ(middles[0].y, 0);
    EXPECT_GT(middles[1].x, middles[0].x);
    EXPECT_EQ(middles[3].y, -5.5);
    // Each of the five boxes has its own four sides, even where two boxes touch.
    EXPECT_EQ(Pieces(frame, Type::Line).size(), 5 * 4u);
    const Rect box = BoxOf(Add(frame));
    // The first row is centred on y = 0 and reaches 2.75; the second ends at -5.5 - 2.75 = -8.25.
    // The width depends on the font, so it is taken from the box itself.
    EXPECT_THAT(box, IsBox(0, -8.25, box.max.x, 2.75));
}

TEST_F(Annotations, AMultilineRunsEachElementThroughTheMitresOfItsVertices)
{
    // Two elements, 0 and 5 along the mitre, at three vertices.
    Groups groups{{73, 2}, {10, At(0, 0)}};
    const std::pair<Vec3, Vec3> vertices[] = {
        {At(0, 0), At(0, 1)}, {At(40, 0), At(-1, 1)}, {At(40, 20), At(-1, 0)}};
    // The offset counts along the mitre: 5 along (-1,1) from (40,0) is (35,5), and 5 along (-1,0)
    // from (40,20) is (35,20).
    for (const auto& [vertex, mitre] : vertices) {
        groups.insert(groups.end(), {{11, vertex}, {12, At(1, 0)}, {13, mitre}});
        for (const double offset : {0.0, 5.0})
            groups.insert(groups.end(), {{74, 1}, {41, offset}, {75, 0}});
    }
    std::vector<Rect> lines;
    for (const Record& line : Pieces(Foreign("MLINE", groups), Type::Line))
        lines.push_back(Rect::Between(InPlan(line.Point(10)), InPlan(line.Point(11))));
    EXPECT_THAT(lines, ElementsAre(IsBox(0, 0, 40, 0), IsBox(40, 0, 40, 20), IsBox(0, 5, 35, 5),
                                   IsBox(35, 5, 35, 20)));
}

} // namespace
} // namespace host
