#include "host/display/regeneration.h"
#include "host/display/text_entities.h"
#include "tests/host/display/display_test.h"

#include <set>

namespace host {
namespace {

using testing::ElementsAre;

Record Text(const char* value)
{
    return {Type::Text, {{1, value}, {40, 10}}};
}

Record MText(const char* value)
{
    return {Type::MText, {{1, value}, {40, 3}}};
}

class Texts : public DisplayTest {
protected:
    double WidthOf(const Record& text) { return TextBox(drawing, text).Size().x; }

    // Each exploded piece is a text record of its own, and its string is in group 1. The pieces
    // are not added to the drawing here.
    std::vector<std::string> PlainLines(const Record& mtext)
    {
        std::vector<std::string> lines;
        for (const Record& text : ExplodeMText(drawing, mtext))
            lines.push_back(text.Text(1));
        return lines;
    }
};

TEST_F(Texts, CapitalsAndChineseCharactersAreAsHighAsTheText)
{
    // No such font exists, so this measures the one used in its place. Outlines are in units of
    // the text height, which puts a capital between 0 and 1.
    const Font& font = Font::Named("no such font.shx");
    for (const char32_t character : {U'H', U'术', U'料'}) {
        Rect ink;
        for (const Path& loop : font.GlyphOf(character).outline)
            std::ranges::for_each(loop, [&](Vec2 point) { ink.Add(point); });
        EXPECT_NEAR(ink.min.y, 0, 0.07);
        EXPECT_NEAR(ink.max.y, 1, 0.07);
    }
    // The box is in the text's own system, so neither the insertion point nor the rotation may
    // show in it.
    EXPECT_THAT(TextBox(drawing, Text("技术要求").Set(10, At(5, 5)).Set(50, 1)), IsBox(0, 0, 42, 10));
    EXPECT_LT(TextBox(drawing, Text("gap")).min.y, -1);
}

TEST_F(Texts, DraftingSignsHaveGlyphsOfTheirOwn)
{
    const Font& font = Font::Named("");
    const Lettering signs = SetText("Φ⌀°±×?", font);
    std::set<std::size_t> outlines;
    // A rough fingerprint of a glyph: the point counts of its first and last loops. Two signs
    // sharing one outline would leave fewer than six in the set. at(0) also fails the test if a
    // glyph has no outline.
    for (const Lettering::Letter& letter : signs.letters)
        outlines.insert(letter.glyph->outline.at(0).size() * 100 + letter.glyph->outline.back().size());
    EXPECT_EQ(outlines.size(), 6u);

    // %%u only switches underlining and gives no letter. The other three codes, in either case,
    // must lead to the very glyphs of ⌀, ° and ±, which are signs 1 to 3.
    const Lettering coded = SetText("%%u%%C%%d%%p", font);
    ASSERT_EQ(coded.letters.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(coded.letters[i].glyph, signs.letters[i + 1].glyph);
    // Broken UTF-8 and a %% without a known code after it must still be set, here as four letters.
    EXPECT_EQ(SetText("\xE4\xB8%%\xFF", font).letters.size(), 4u);
}

TEST_F(Texts, AnInstalledFontIsUsedAndLacksNothing)
{
    // Needs DejaVu Sans on the machine. That font has no Chinese characters, so they must come
    // from the fallback and be as wide as without the style.
    drawing.AddTableRecord({Type::Style, {{2, "other"}, {3, "DEJAVUSANS.TTF"}}});
    EXPECT_GT(WidthOf(Text("MMM").Set(7, "other")), WidthOf(Text("MMM")) + 1);
    EXPECT_EQ(WidthOf(Text("材料").Set(7, "other")), WidthOf(Text("材料")));
}

TEST_F(Texts, JustifiedTextHangsOnItsAlignmentPoint)
{
    const double width = WidthOf(Text("AB"));
    const struct {
        int horizontal;
        int vertical;
        double left;
        double baseLine;
    } cases[] = {
        {0, 0, 1, 2},    {1, 0, 100 - width / 2, 50}, {2, 0, 100 - width, 50}, {4, 0, 100 - width / 2, 45},
        {0, 3, 100, 40}, {1, 2, 100 - width / 2, 45}, {2, 1, 100 - width, 53}};
    for (const auto& [horizontal, vertical, left, baseLine] : cases) {
        const Object& text =
            Add(Text("AB").Set(10, At(1, 2)).Set(11, At(100, 50)).Set(72, horizontal).Set(73, vertical));
        EXPECT_THAT(BoxOf(text), IsBox(left, baseLine, left + width, baseLine + 10));
        // Regenerating must store the computed start in group 10, where the record still holds (1,
        // 2).
        Regenerate(drawing, text);
        EXPECT_THAT(InPlan(text.Point(10)), IsAt(left, baseLine));
    }

    // An attribute has its vertical alignment in 74, so the 9 in 73 must be ignored. Turned by a
    // quarter, the text runs up to the origin from -width, and its top faces left, which puts the
    // baseline at x = 10.
    Record attribute(Type::Attrib, {{1, "AB"}, {40, 10}, {50, kPi / 2}, {72, 2}, {73, 9}, {74, 3}});
    PlaceText(drawing, attribute);
    EXPECT_THAT(InPlan(attribute.Point(10)), IsAt(10, -width));
}

TEST_F(Texts, FitAndAlignedTextSpanTheirPoints)
{
    const Record spanning = Text("ABC").Set(10, At(10, 0)).Set(11, At(10 + 2 * WidthOf(Text("ABC")), 0));
    const double right = spanning.Point(11).x;
    // The points are twice the natural width apart. Fit (5) stretches the letters and keeps the
    // height of 10, while aligned (3) scales both ways and reaches 20.
    EXPECT_THAT(BoxOf(Add(Record(spanning).Set(72, 5))), IsBox(10, 0, right, 10));
    EXPECT_THAT(BoxOf(Add(Record(spanning).Set(72, 3))), IsBox(10, 0, right, 20));
    // With the second point to the left, the text runs backwards and stands upside down below its
    // line.
    EXPECT_THAT(BoxOf(Add(Record(spanning).Set(72, 5).Set(11, At(4, 0)))), IsBox(4, -10, 10, 0));
}

TEST_F(Texts, MTextLiesAboutItsAttachmentPoint)
{
    drawing.AddTableRecord({Type::Style, {{2, "leaning"}, {50, Radians(15)}}});
    const double width = WidthOf(Text("ABC").Set(40, 3));
    EXPECT_THAT(BoxOf(Add(MText("ABC\\PA"))), IsBox(0, -8, width, 0));
    // 9 attaches the bottom right corner, 5 the middle. Two lines take 5 + 3 = 8 units.
    EXPECT_THAT(BoxOf(Add(MText("ABC\\PA").Set(71, 9))), IsBox(-width, 0, 0, 8));
    EXPECT_THAT(BoxOf(Add(MText("2:1").Set(71, 5).Set(41, 80).Set(7, "leaning").Set(10, At(7, 9)))).Centre(),
                IsAt(7, 9));
}

TEST_F(Texts, MTextColumnsStandSideBySide)
{
    const auto columns = [](const char* value, double height) {
        // After 101 the codes start afresh with other meanings, so these groups must follow all
        // the ordinary ones. Columns 40 wide with a gap of 10 put the second one at x = 50.
        Groups groups = MText(value).Set(41, 40).Set(46, height).groups;
        groups.insert(groups.end(), {{101, "Embedded Object"},
                                     {70, 1},
                                     {10, At(1, 0)},
                                     {11, At(0, 0)},
                                     {40, 40},
                                     {41, height},
                                     {71, 1},
                                     {72, 2},
                                     {44, 40},
                                     {45, 10}});
        return groups;
    };
    const auto origins = [&](const Groups& groups) {
        std::vector<Vec2> places;
        for (const TextLine& line : LinesOf(drawing, Record(Type::MText, groups)))
            places.push_back(line.origin);
        return places;
    };
    EXPECT_THAT(origins(columns("AB\\NCD", 60)), ElementsAre(IsAt(0, -3), IsAt(50, -3)));
    // A full column goes on in the next, and the last one takes the rest.
    EXPECT_THAT(origins(columns("AB\\PCD\\PEF", 4)), ElementsAre(IsAt(0, -3), IsAt(50, -3), IsAt(50, -8)));
    // Without columns, \N is just a line break.
    EXPECT_THAT(origins(MText("AB\\NCD").groups), ElementsAre(IsAt(0, -3), IsAt(0, -8)));
}

TEST_F(Texts, MTextParagraphsAreAlignedAndIndented)
{
    const auto lefts = [&](const Record& mtext) {
        std::vector<double> places;
        for (const TextLine& line : LinesOf(drawing, mtext))
            places.push_back(line.origin.x);
        return places;
    };
    const double ab = WidthOf(Text("AB").Set(40, 3));
    const double cd = WidthOf(Text("CD").Set(40, 3));
    // The last paragraph has no code of its own and keeps the right alignment of the one before
    // it.
    EXPECT_THAT(lefts(MText("\\pxqc;AB\\P\\pxqr;CD\\PAB").Set(41, 120)),
                ElementsAre(60 - ab / 2, 120 - cd, 120 - ab));
    // q* goes back to the alignment of the attachment point, which is right for 3. The text then
    // lies between -120 and 0.
    EXPECT_THAT(lefts(MText("\\pxqc;AB\\P\\pq*;CD").Set(41, 120).Set(71, 3)), ElementsAre(-60 - ab / 2, -cd));
    // The first line's indent is taken from that of the others. Each word here needs a line of its own.
    EXPECT_THAT(lefts(MText("\\pxi-1,l3;AB CD AB\\P\\pi*,l*;AB").Set(41, 10)), ElementsAre(6, 9, 9, 0));
}

TEST_F(Texts, DiagonalFractionsAndBoldOrItalicFontsLookTheirPart)
{
    const std::vector<TextLine> lines = LinesOf(drawing, MText("\\S1#2;\\S1/2;"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].plainText, "1/2 1/2");
    const std::vector<TextRun>& runs = lines[0].runs;
    // Three runs for the diagonal fraction, with its slash, and two for the one with a bar, which
    // is not a run.
    ASSERT_EQ(runs.size(), 5u);
    // The numerator stands raised at the left, the denominator on the line beyond a slash, as high as both,
    // all as small as the parts of any stack.
    EXPECT_NEAR(runs[0].origin.y - runs[2].origin.y, 0.6 * 0.7 * 3, 1e-9);
    EXPECT_NEAR(runs[0].format.height, 0.7 * 3, 1e-9);
    EXPECT_LT(runs[0].origin.x, runs[1].origin.x);
    EXPECT_LT(runs[1].origin.x, runs[2].origin.x);
    EXPECT_EQ(runs[1].origin.y, runs[2].origin.y);
    EXPECT_GT(runs[1].format.height, 3);
    // One with a bar has the numerator above the denominator.
    EXPECT_NEAR(runs[3].origin.x, runs[4].origin.x, 0.5);
    EXPECT_GT(runs[3].origin.y, runs[4].origin.y + runs[4].format.height);

    std::vector<PlacedText> texts;
    ListPrimitives(drawing, Add(MText("\\fArial|b1;B\\fArial|i1;I\\fArial;R")),
                   [&](const Primitive& shown) { texts.push_back(std::get<PlacedText>(shown.shape)); });
    // The bold letter is drawn twice, shifted by 0.06 of the height, so three letters give four
    // texts. Slant shows as an x part in the up vector.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NEAR(texts[1].origin.x - texts[0].origin.x, -0.18, 1e-9);
    EXPECT_EQ(texts[1].v.x, 0);
    EXPECT_GT(texts[2].v.x, 0.5);
    EXPECT_EQ(texts[3].v.x, 0);
}

TEST_F(Texts, AStackIsSmallerThanItsTextAndStaysInItsLine)
{
    // Parts of 0.7 × 3, the lower on the baseline and the upper above it, all below the insertion point.
    const Rect stacked = BoxOf(Add(MText("%%c20\\S+0.021^0;")));
    EXPECT_NEAR(stacked.max.y, 0, 0.15);
    // The upper part starts 1.3 part heights above the baseline, so a stack is 2.3 parts high: 2.1
    // × 2.3 = 4.83.
    EXPECT_NEAR(stacked.min.y, -3 * 0.7 * 2.3, 0.15);
    EXPECT_NEAR(BoxOf(Add(MText("%%c20\\S+0.021^0;").Set(71, 5))).Centre().y, 0, 0.15);
    EXPECT_NEAR(BoxOf(Add(MText("A\\S1/2;"))).max.y, 0, 0.15);
    EXPECT_NEAR(BoxOf(Add(MText("A\\S1#2;"))).max.y, 0, 0.15);
    // A stack sized by a factor, as other programs write tolerances, is placed whole like any other: the
    // middle of the text is at the insertion point.
    const Rect scaled = BoxOf(Add(MText("40\\S+0.2^ 0;").Set(71, 5)));
    // The written factor takes the place of the usual 0.7. Were both applied, this box would come
    // out smaller than the other.
    const Rect sized = BoxOf(Add(MText("40{\\H0.7x;\\S+0.2^ 0;}").Set(71, 5)));
    EXPECT_NEAR(sized.Size().x, scaled.Size().x, 0.01);
    EXPECT_NEAR(sized.min.y, scaled.min.y, 0.01);
    EXPECT_NEAR(sized.max.y, scaled.max.y, 0.01);
    EXPECT_NEAR(sized.Centre().y, 0, 0.15);
    // With a factor of 1 the parts are 3 high and the stack 6.9, or 3.45 to either side of the
    // point.
    const Rect full = BoxOf(Add(MText("40{\\H1x;\\S+0.2^ 0;}").Set(71, 5)));
    EXPECT_NEAR(full.min.y, -3 * 2.3 / 2, 0.15);
    EXPECT_NEAR(full.max.y, 3 * 2.3 / 2, 0.15);
    const Rect topLeft = BoxOf(Add(MText("40{\\H0.7x;\\S+0.1^-0.2;}")));
    EXPECT_NEAR(topLeft.max.y, 0, 0.15);
    // A fraction is set off by a space so that its digits do not join what precedes it. A
    // tolerance follows directly, with a space between its two parts.
    EXPECT_THAT(PlainLines(MText("%%c20\\S+0.021^0;\\PA\\S1/2;")), ElementsAre("%%c20+0.021 0", "A 1/2"));
}

TEST_F(Texts, ExplodedMTextHasNoFormatCodes)
{
    // The empty paragraph gives no piece. Escaped braces and backslashes lose their escape, but
    // %%c stays, since single-line text reads it too.
    EXPECT_THAT(
        PlainLines(MText("{\\fSong|b0;\\H2x;\\C1;大}小\\P\\P\\L%%c5\\l \\{a\\\\b\\}\\P\\A1;1\\S2/3;")),
        ElementsAre("大小", "%%c5 {a\\b}", "1 2/3"));
    // Two characters fit into a width of 7. Chinese may break between any two, but a comma must
    // not begin a line and so stays with the character before it.
    EXPECT_THAT(PlainLines(MText("AB CD 一二三，四").Set(41, 7)),
                ElementsAre("AB", "CD", "一二", "三，", "四"));
    // Stray closing braces, a height of 0 and a stack cut off by the end of the string must all be
    // survived, and the last backslash is kept as text.
    EXPECT_THAT(PlainLines(MText("}}a\\H0;\\S\\")), ElementsAre("a\\"));

    const Object& mtext = Add(MText("AB\\P材料").Set(10, At(5, 6)).Set(50, 0.5).Set(71, 5).Set(62, 3));
    std::optional<Extents> pieces;
    for (const Record& text : ExplodeMText(drawing, mtext)) {
        EXPECT_EQ(text.Int(62), 3);
        // The pieces, once added, must together cover the same box as the whole, with its rotation
        // and centred attachment carried over.
        Include(pieces, ExtentsOf(drawing, Add(text)));
    }
    const Rect whole = BoxOf(mtext);
    EXPECT_THAT(pieces->Plan(), IsBox(whole.min.x, whole.min.y, whole.max.x, whole.max.y));
}

} // namespace
} // namespace host
