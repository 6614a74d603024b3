/*
 * Checks the renderings of a tree whose nodes hold values and child objects. The two are kept
 * apart: counting covers the children, key lookup covers the values, and the output places values
 * before children. Inserting a child renames it to its key. Indentation is built in one static
 * string shared by all nodes, so a rendering has to leave that string empty even when it ends in
 * an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/zol/interfaces/cli/cliframework/RenderingGoldens.h"
#include "zol/interfaces/cli/cliframework/ObjectResult.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

using namespace cli::framework;
using vexra::test::expectAllRenderings;

namespace {

// "Drive" with Index and Serial Number, and one child "Sub" holding A.
ObjectResult* exampleTree()
{
    ObjectResult* drive = new ObjectResult("Drive");
    drive->insert("Index", "0");
    drive->insert("Serial Number", "X");
    ObjectResult* sub = new ObjectResult("old name");
    sub->insert("A", "1");
    // The key replaces "old name" as the child's root name. Callers hold just the root in a
    // unique_ptr, so the child is left to the tree.
    drive->insert("Sub", sub);
    return drive;
}

} // namespace

TEST(ObjectResult, ExampleTree)
{
    std::unique_ptr<ObjectResult> drive(exampleTree());
    expectAllRenderings(*drive, "results/object_example");
    EXPECT_EQ("\n- Drive -\n\nIndex : 0\nSerial Number : X\n\n- Sub -\n\nA : 1\n", drive->outputText());
    EXPECT_EQ(
        "<Drive>\n\t<Index>0</Index>\n\t<Serial_Number>X</Serial_Number>\n\n\t<Sub>\n\t\t<A>1</A>\n\t</Sub>\n"
        "</Drive>\n",
        drive->outputXml());
    // Numeric text is written bare, so "0" becomes 0, while "X" is quoted.
    EXPECT_EQ("{\n\t\"Index\":0,\n\t\"Serial Number\":\"X\",\n\t\"Sub\":\n\t{\n\t\t\"A\":1\n\t}\n}",
              drive->outputJson());
    // The parent's row ends with the name of the child, whose own values follow on the next row.
    EXPECT_EQ("Index,0,Serial Number,X,Sub,\nA,1,,\n", drive->outputCSV());
    EXPECT_TRUE(ObjectResult::tab.empty());
    EXPECT_EQ(1, drive->getCount());
    EXPECT_EQ("Sub", (*drive->objectsBegin())->getRoot());
    EXPECT_TRUE(drive->contains("serial number"));
    EXPECT_FALSE(drive->contains("Sub"));
}

TEST(ObjectResult, ThreeLevelTreeIndentsAndRestoresTab)
{
    ObjectResult root("Top");
    root.insert("Count", "2");
    ObjectResult* middle = new ObjectResult();
    middle->insert("Name", "m");
    ObjectResult* leaf = new ObjectResult();
    leaf->insert("Depth", "3");
    leaf->insert("Flag", "TRUE");
    middle->insert("Leaf", leaf);
    root.insert("Middle", middle);
    ObjectResult* sibling = new ObjectResult();
    root.insert("Empty", sibling);
    expectAllRenderings(root, "results/object_three_levels");
    // Leaf is two levels below the root and gets two tabs; its values get three.
    EXPECT_NE(std::string::npos, root.outputXml().find("\n\t\t<Leaf>\n\t\t\t<Depth>3</Depth>\n"));
    EXPECT_NE(std::string::npos, root.outputJson().find("\n\t\t{\n\t\t\t\"Depth\":3,\n"));
    EXPECT_TRUE(ObjectResult::tab.empty());
}

TEST(ObjectResult, EmptyObjects)
{
    ObjectResult unnamed;
    expectAllRenderings(unnamed, "results/object_empty_unnamed");
    EXPECT_EQ("\nNo results\n", unnamed.outputText());
    EXPECT_EQ("<Root>\n</Root>\n", unnamed.outputXml());

    ObjectResult named("X");
    expectAllRenderings(named, "results/object_empty_named");
    EXPECT_EQ("\n- X -\n\nNo results\n", named.outputText());
    EXPECT_EQ("<X>\n</X>\n", named.outputXml());
    EXPECT_EQ("{\n}", named.outputJson());
    EXPECT_EQ("", named.outputCSV());
}

TEST(ObjectResult, BootloaderPlaceholderHiddenFromTextOnly)
{
    ObjectResult object("D");
    object.insert("Bootloader", "Property not found");
    object.insert("bootloader", "Property not found");
    object.insert("Bootloader", "property not found");
    // Hiding needs an exact match of both key and value. The second entry differs in the case of
    // its key and the third in the case of its value, so both stay.
    EXPECT_EQ("\n- D -\n\nbootloader : Property not found\nBootloader : property not found\n",
              object.outputText());
    EXPECT_NE(std::string::npos, object.outputCSV().find("Bootloader,Property not found,"));

    ObjectResult only("D");
    only.insert("Bootloader", "Property not found");
    // The hidden value still counts as content, so the heading stands alone without "No results".
    EXPECT_EQ("\n- D -\n\n", only.outputText());
}

TEST(ObjectResult, TagNames)
{
    ObjectResult object("Drive (1)");
    object.insert("Temperature (C)", "30");
    // In the root name the blank and both parentheses become underscores, giving Drive__1_. In the
    // key the parentheses vanish and just the blank is replaced, giving Temperature_C.
    EXPECT_EQ("<Drive__1_>\n\t<Temperature_C>30</Temperature_C>\n</Drive__1_>\n", object.outputXml());
    EXPECT_EQ("\n- Drive (1) -\n\nTemperature (C) : 30\n", object.outputText());
}

// A drive reply root is unnamed, and its values hold whatever the drive reports.
TEST(ObjectResult, UnnamedReplyWithSpecialCharacters)
{
    ObjectResult root;
    root.insert("Model", "Pallister \"P1\" <rev A&B>");
    root.insert("Path", "\\\\.\\PhysicalDrive0");
    ObjectResult* log = new ObjectResult();
    log->insert("Entry 1", "line one\nline two");
    log->insert("Note", "5 > 3 & 2 < 4");
    root.insert("Log \"A\" & <B>", log);
    expectAllRenderings(root, "results/object_markup");
}

TEST(ObjectResult, NestedObjectInsertedAsValueBecomesChild)
{
    ObjectResult root("R");
    // Held as ResultBase* so that the overload for values is chosen. The object is recognised by
    // its dynamic type and filed as a child, while the SimpleResult below stays a value.
    ResultBase* child = new ObjectResult("ignored");
    static_cast<ObjectResult*>(child)->insert("A", "1");
    root.insert("Child", child);
    root.insert("Plain", static_cast<ResultBase*>(new SimpleResult("v")));
    EXPECT_EQ(1, root.getCount());
    EXPECT_EQ("Child", (*root.objectsBegin())->getRoot());
    EXPECT_EQ("<R>\n\t<Plain>v</Plain>\n\n\t<Child>\n\t\t<A>1</A>\n\t</Child>\n</R>\n", root.outputXml());
}

TEST(ObjectResult, CountsChildrenOnly)
{
    ObjectResult object;
    object.insert("a", "1");
    object.insert("b", "2");
    object.insert("c", "3");
    EXPECT_EQ(0, object.getCount());
    object.insert("child", new ObjectResult());
    EXPECT_EQ(1, object.getCount());
    object.insert("null", static_cast<ObjectResult*>(nullptr));
    EXPECT_EQ(1, object.getCount());
}

TEST(ObjectResult, ControlAndNonUtf8BytesStayParseable)
{
    ObjectResult root;
    ObjectResult* child = new ObjectResult();
    child->insert("Fw\x02", "1.0\xfe");
    root.insert("Slot \xff", child);
    // The explicit length of 3 keeps the zero byte and the B, which a plain C string would cut
    // off.
    root.insert("Pad", std::string("A\0B", 3));
    std::string why;
    EXPECT_TRUE(vexra::test::isWellFormedXml(root.outputXml(), &why)) << why << root.outputXml();
    EXPECT_TRUE(vexra::test::isWellFormedXml(root.outputEsxXml(), &why)) << why << root.outputEsxXml();
    EXPECT_TRUE(vexra::test::isValidJson(root.outputJson(), &why)) << why << root.outputJson();
}

namespace {

// A value whose rendering fails, as an allocation failure deep in a tree would.
class ThrowingResult : public SimpleResult {
public:
    ThrowingResult() : SimpleResult("") {}
    // XML and JSON rendering reach the text of a value through this method, so throwing here
    // interrupts both.
    std::string outputText() override { throw std::runtime_error("render"); }
};

} // namespace

TEST(ObjectResult, SharedTabRestoredWhenAChildRenderingThrows)
{
    ObjectResult root("R");
    ObjectResult* middle = new ObjectResult();
    ObjectResult* leaf = new ObjectResult();
    // The failing value sits in the innermost of three nested objects, so the exception leaves
    // while the shared indentation is several levels deep. Anything left in it would shift later
    // output.
    leaf->insert("Bad", new ThrowingResult());
    middle->insert("Leaf", leaf);
    root.insert("Middle", middle);
    EXPECT_THROW(root.outputXml(), std::runtime_error);
    EXPECT_TRUE(ObjectResult::tab.empty());
    EXPECT_THROW(root.outputJson(), std::runtime_error);
    EXPECT_TRUE(ObjectResult::tab.empty());
}
