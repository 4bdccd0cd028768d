/*
 * Writes short linetype definitions to a temporary file, reads them back as records and checks
 * what a drawing makes of them, or which line an error names.
 */
#include "host/formats/linetype_file.h"

#include "host/drawing/database.h"
#include "platform/system/files.h"

#include <gmock/gmock.h>

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

std::vector<Record> Read(std::string_view text)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(WriteTextFile(folder.Path() + "\\a.lin", text));
    // Asks for the file in capitals, which Windows finds all the same. The errors expected below
    // still give the name as a.lin.
    return ReadLinetypes(folder.Path() + "\\A.LIN");
}

std::vector<double> DashesOf(const Record& linetype)
{
    std::vector<double> dashes;
    for (const Group& group : linetype.groups) {
        if (group.code == 49)
            dashes.push_back(group.value.Real());
    }
    return dashes;
}

} // namespace

TEST(LinetypeFile, GivesRecordsThatADrawingTakes)
{
    Database drawing;
    for (const Record& linetype : Read(";; comment\n\n*CENTER,中心线, 细\nA, 1.25,-.25,\n0,-.25\n"
                                       "*GAS\nA,5,-2,[\"],G\",STANDARD,S=1],-2"))
        drawing.AddTableRecord(linetype);

    const Object& centre = *drawing.Find(Type::Linetype, "center");
    EXPECT_EQ(centre.Text(3), "中心线, 细");
    // The pattern goes on after the comma that ends its first line, which makes 4 dashes. Code 40
    // is the sum of their lengths without sign: 1.25 + 0.25 + 0 + 0.25 = 1.75.
    EXPECT_EQ(centre.Int(73), 4);
    EXPECT_EQ(centre.Real(40), 1.75);
    EXPECT_THAT(DashesOf(centre), ElementsAre(1.25, -0.25, 0, -0.25));
    EXPECT_THAT(DashesOf(*drawing.Find(Type::Linetype, "GAS")), ElementsAre(5, -2, -2));
}

TEST(LinetypeFile, AFaultyDefinitionIsNamedByItsLine)
{
    for (const char* text : {"\nA,1,-1", "\n*,nameless\nA,1,-1", "\n*A\n*B\nA,1,-1", "\n*A\nA,1,nan"})
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<DrawingError>(HasSubstr("a.lin:2: "))) << text;
}
