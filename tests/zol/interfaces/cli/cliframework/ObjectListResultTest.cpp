/*
 * Checks the text, table, CSV, XML and JSON forms of a list of named property lists. Tests build
 * property lists, insert them under a name and compare the rendered strings exactly, newlines and
 * trailing blanks included. Insertion copies the property list, so a later change to the caller's
 * list does not show in the output. The table form takes its columns from the first list and
 * places later cells by position, not by key.
 */
#include <gtest/gtest.h>

#include "tests/zol/interfaces/cli/cliframework/RenderingGoldens.h"
#include "zol/interfaces/cli/cliframework/ObjectListResult.h"

using namespace cli::framework;
using vexra::test::expectAllRenderings;

namespace {

// Lists "A" (Name x, Size 100) and "B" (Name longer, Size 7).
void fillExample(ObjectListResult& objects)
{
    PropertyListResult a;
    a.insert("Name", "x");
    a.insert("Size", "100");
    // Goes in by pointer, while "B" below goes in as an object, so both insert overloads are
    // exercised.
    objects.insert("A", &a);
    PropertyListResult b;
    b.insert("Name", "longer");
    b.insert("Size", "7");
    objects.insert("B", b);
}

} // namespace

TEST(ObjectListResult, Example)
{
    ObjectListResult objects;
    fillExample(objects);
    expectAllRenderings(objects, "results/object_list_example");
    EXPECT_EQ("- A -\nName: x\nSize: 100\n\n- B -\nName: longer\nSize: 7\n\n", objects.outputText());
    // A column is as wide as its longest cell or heading, plus one blank. "longer" makes Name 6
    // wide, so "x" is followed by five blanks of padding and one separator; Size stays 4 wide
    // because its heading is longer than "100".
    EXPECT_EQ("Name   Size \nx      100  \nlonger 7    \n", objects.outputTextTable());
    EXPECT_EQ("A,\nName,x,Size,100,,\nB,\nName,longer,Size,7,,\n", objects.outputCSV());
    EXPECT_EQ(6u, objects.columnWidth("Name"));
    EXPECT_EQ(4u, objects.columnWidth("Size"));
}

TEST(ObjectListResult, RootNameAndSingleObject)
{
    ObjectListResult drives;
    fillExample(drives);
    drives.setRoot("Drives");
    expectAllRenderings(drives, "results/object_list_drives");

    ObjectListResult single;
    PropertyListResult a;
    a.insert("Name", "x");
    single.insert("A", &a);
    // With one object the ESX form equals the object's own, so no list wrapper surrounds it.
    EXPECT_EQ(a.outputEsxXml(), single.outputEsxXml());
}

TEST(ObjectListResult, EmptyList)
{
    ObjectListResult objects;
    expectAllRenderings(objects, "results/object_list_empty");
    EXPECT_EQ("No results", objects.outputText());
    EXPECT_EQ("No results", objects.outputTextTable());
    EXPECT_EQ("<RootList></RootList>\n", objects.outputXml());
    EXPECT_EQ("{\n}\n", objects.outputJson());
}

// The first list fixes the columns; a later list with a missing key and an extra cell
// still prints every cell whole.
TEST(ObjectListResult, UnevenTextTable)
{
    ObjectListResult objects;
    PropertyListResult first;
    first.insert("Id", "1");
    first.insert("Model", "P");
    objects.insert("first", first);
    PropertyListResult second;
    second.insert("Id", "22222");
    second.insert("Serial", "S-1");
    second.insert("Extra", "tail value");
    second.insert("More", "m");
    objects.insert("second", second);
    PropertyListResult third;
    third.insert("Id", "3");
    objects.insert("third", third);
    expectAllRenderings(objects, "results/object_list_uneven");
    // Id is 5 wide because of "22222". In the second row "S-1" lands under Model, padded to 5, and
    // the two cells past the last column are printed with one blank after each. The third row
    // stops after its only cell.
    EXPECT_EQ("Id    Model \n1     P     \n22222 S-1   tail value m \n3     \n", objects.outputTextTable());
}

TEST(ObjectListResult, InsertNamesCallersListAndKeepsCopy)
{
    ObjectListResult objects;
    PropertyListResult info;
    info.insert("Name", "vexra");
    objects.insert("Version Information", &info);
    EXPECT_EQ("Version Information", info.getName());
    info.insert("Later", "not in the copy");
    EXPECT_EQ(
        "<RootList>\n<Version_Information>\n\t<Name>vexra</Name>\n</Version_Information>\n</RootList>\n",
        objects.outputXml());
    // Names need not be unique: the repeated name adds a second entry instead of replacing the
    // first.
    objects.insert("Version Information", &info);
    EXPECT_EQ(2, objects.getCount());
    // The cast picks the pointer overload; a null pointer adds nothing.
    objects.insert("null", static_cast<PropertyListResult*>(nullptr));
    EXPECT_EQ(2, objects.getCount());
}

TEST(ObjectListResult, SpecialCharactersStayWellFormed)
{
    ObjectListResult objects;
    objects.setRoot("My \"Root\" & <Co>");
    PropertyListResult a;
    a.insert("Key <1>", "value & \"quoted\"\nnext");
    a.insert("Back\\slash", "C:\\x");
    objects.insert("Obj \"A\"", &a);
    PropertyListResult b;
    b.insert("Key <1>", "<b>");
    objects.insert("Obj & B", &b);
    expectAllRenderings(objects, "results/object_list_markup");
}

// The text form shows each list by the list's own output type; the structured forms
// always use their own rendering of the list.
TEST(ObjectListResult, TextRendersEachListByItsOwnType)
{
    ObjectListResult objects;
    PropertyListResult a;
    a.insert("K", "v");
    a.setOutputType(Csv);
    objects.insert("A", &a);
    EXPECT_EQ("- A -\nK,v,\n", objects.outputText());
    EXPECT_EQ("<RootList>\n<A>\n\t<K>v</K>\n</A>\n</RootList>\n", objects.outputXml());
    EXPECT_EQ("K \nv \n", objects.outputTextTable());
}
