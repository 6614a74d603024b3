// The element model's text form is what the feature library and the configuration file
// receive, so it is checked byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/Golden.h"
#include "zol/core/XmlElement.h"
#include "zol/core/XmlList.h"
#include "zol/core/XmlMessage.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlProperty.h"

using namespace zol::core::xml;

namespace {

// The text that toString and xmlElementToString put in front of the element. Results of body are
// compared without it.
const std::string DECL = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Leaves the value attribute out when the value is empty, so property("p") is written as <Property
// name="p"/> and not with an empty value. Expected texts below rely on that difference.
std::unique_ptr<XmlProperty> property(const std::string& name, const std::string& value = "")
{
    std::unique_ptr<XmlProperty> p(new XmlProperty());
    p->attributes["name"] = name;
    if (!value.empty()) {
        p->attributes["value"] = value;
    }
    return p;
}

std::unique_ptr<XmlObject> object(const std::string& name)
{
    std::unique_ptr<XmlObject> o(new XmlObject());
    o->attributes["name"] = name;
    return o;
}

// Uses write directly, which adds no declaration, so that short expectations show just the
// element.
std::string body(const XmlElement& element)
{
    std::string out;
    element.write(out);
    return out;
}

} // namespace

// A property closes itself, while the three container kinds write an opening and a closing tag
// even when they hold nothing. Readers of the text may depend on either form, so both are fixed
// here.
TEST(XmlElementText, EmptyElementsAndDeclaration)
{
    EXPECT_EQ("<Object></Object>", body(XmlObject()));
    EXPECT_EQ("<Property/>", body(XmlProperty()));
    EXPECT_EQ("<List></List>", body(XmlList()));
    EXPECT_EQ("<Message></Message>", body(XmlMessage()));
    EXPECT_EQ(DECL + "<Object></Object>", XmlObject().toString());
    EXPECT_EQ(DECL + "<Property/>", zol::core::strings::xmlElementToString(XmlProperty()));
}

TEST(XmlElementText, AttributesInByteOrderAndEscaped)
{
    // The attributes are set out of order on purpose. Output follows byte values, so "Name" comes
    // before "category" because capital N (0x4E) is smaller than small c (0x63), and "Name" and
    // "name" are two separate attributes.
    XmlProperty p;
    p.attributes["value"] = "v";
    p.attributes["name"] = "n";
    p.attributes["category"] = "c";
    p.attributes["type"] = "t";
    p.attributes["Name"] = "N";
    EXPECT_EQ("<Property Name=\"N\" category=\"c\" name=\"n\" type=\"t\" value=\"v\"/>", body(p));

    XmlProperty escaped;
    // All five special characters are replaced, and an ampersand is escaped even where it already
    // begins an entity: "&lt;" becomes "&amp;lt;". Otherwise a reader would turn the stored text
    // into "<". Tab, newline and the UTF-8 bytes pass through unchanged.
    escaped.attributes["a"] = "&<>\"'";
    escaped.attributes["b"] = "&lt;";
    escaped.attributes["c"] = "tab\there\nline \xC3\xA9";
    EXPECT_EQ("<Property a=\"&amp;&lt;&gt;&quot;&apos;\" b=\"&amp;lt;\" c=\"tab\there\nline \xC3\xA9\"/>",
              body(escaped));
}

// User text stays inside its attribute whatever it holds.
TEST(XmlElementText, HostileValueStaysOneAttribute)
{
    XmlObject o;
    // The first quote would end the attribute and the rest would become a second attribute and an
    // element. Written as &quot;, &gt; and &lt;, it all stays in the one name.
    o.attributes["name"] = "x\" y=\"/><Object name=\"evil\">";
    EXPECT_EQ("<Object name=\"x&quot; y=&quot;/&gt;&lt;Object name=&quot;evil&quot;&gt;\"></Object>",
              body(o));
}

// Children are added in a different order from the one in which they are written: the list first,
// then the object, then the property. The output groups them by kind, whatever the order of the
// calls.
TEST(XmlElementText, PropertiesThenListsThenObjects)
{
    std::unique_ptr<XmlObject> root(new XmlObject());
    root->attributes["type"] = "GetProperties";
    root->attributes["name"] = "MorvaSSD";
    std::unique_ptr<XmlList> list(new XmlList());
    list->attributes["name"] = "Devices";
    list->elements.push_back(object("Device"));
    root->lists.push_back(std::move(list));
    root->objects.push_back(object("Properties"));
    root->properties.push_back(property("Scan", "true"));
    root->objects.front()->properties.push_back(property("Temp"));
    std::unique_ptr<XmlMessage> message(new XmlMessage());
    // The root is moved into the message here, so everything that goes through the root pointer,
    // such as filling its first object, has to come before this line.
    message->objects.push_back(std::move(root));
    message->properties.push_back(property("First"));
    vexra::test::expectGolden("core/xml_element_tree.xml", message->toString());
}

// Nothing is put between the elements or after the declaration: no line break and no indentation.
// Both elements also get their attributes in the reverse of the written order.
TEST(XmlElementText, DocumentOnOneLine)
{
    XmlObject o;
    o.attributes["type"] = "T";
    o.attributes["name"] = "N";
    std::unique_ptr<XmlProperty> p(new XmlProperty());
    p->attributes["value"] = "1";
    p->attributes["name"] = "P";
    o.properties.push_back(std::move(p));
    EXPECT_EQ(DECL + "<Object name=\"N\" type=\"T\"><Property name=\"P\" value=\"1\"/></Object>",
              o.toString());
}

TEST(XmlElement, AttributesAndEmptiness)
{
    // The three arguments become the name, description and value attributes, in that order.
    XmlObject o("n", "d", "v");
    EXPECT_EQ("Object", o.getType());
    EXPECT_EQ("d", o.getAttribute("description"));
    // Attribute names are case-sensitive, and a missing one reads as empty text. A caller that has
    // to tell missing from empty must look in the attributes themselves.
    EXPECT_EQ("", o.getAttribute("Name"));
    o.removeAttribute("description");
    // Removing a name that is not there does nothing, so the remaining text keeps name and value.
    o.removeAttribute("missing");
    EXPECT_EQ("<Object name=\"n\" value=\"v\"></Object>", body(o));
    EXPECT_FALSE(o.isEmpty());
    o.clearAttributes();
    EXPECT_TRUE(o.isEmpty());
    EXPECT_TRUE(XmlList().isEmpty());
    EXPECT_TRUE(XmlMessage().isEmpty());
    EXPECT_FALSE(property("x")->isEmpty());
    XmlList list;
    // The added property has no attributes and no content, yet the list no longer counts as empty:
    // having a child is enough, whatever that child holds.
    list.elements.push_back(std::unique_ptr<XmlElement>(new XmlProperty()));
    EXPECT_FALSE(list.isEmpty());
}

// Takes the text before cloning, then changes a property two levels down in the original. If the
// copy shared any of those children, its text would change too.
TEST(XmlElement, CloneIsDeepAndOfTheSameKind)
{
    std::unique_ptr<XmlMessage> message(new XmlMessage());
    message->attributes["name"] = "m";
    message->objects.push_back(object("o"));
    message->objects.front()->properties.push_back(property("p", "1"));
    std::unique_ptr<XmlList> list(new XmlList());
    list->elements.push_back(object("inList"));
    message->lists.push_back(std::move(list));
    const std::string before = message->toString();

    XmlElementPtr copy = message->clone();
    // clone returns a pointer to the base type, so the cast checks that the copy is really a
    // message and not some other kind with the same content.
    ASSERT_NE(nullptr, dynamic_cast<XmlMessage*>(copy.get()));
    EXPECT_EQ(before, copy->toString());
    message->objects.front()->properties.front()->attributes["value"] = "2";
    EXPECT_EQ(before, copy->toString());
}

// Builds root, child and grandchild, each with a property named X, so the values in a result show
// how far down the search went. Empty arguments for type, attribute and value match everything.
TEST(XmlElementFind, DepthRules)
{
    std::unique_ptr<XmlObject> root = object("root");
    root->properties.push_back(property("X", "direct"));
    std::unique_ptr<XmlObject> child = object("child");
    child->properties.push_back(property("X", "child"));
    std::unique_ptr<XmlObject> grandchild = object("grandchild");
    grandchild->properties.push_back(property("X", "deep"));
    child->objects.push_back(std::move(grandchild));
    root->objects.push_back(std::move(child));

    // With depth 0 an object gives nothing at all, not even itself or its direct property.
    EXPECT_TRUE(root->find("", "", "", 0).empty());
    // Depth 1 tests the element itself, and its direct properties, which ignore the depth.
    const XmlElementList whole = root->find("", "", "", 1);
    ASSERT_EQ(2u, whole.size());
    EXPECT_EQ(root->toString(), whole[0]->toString());
    EXPECT_EQ("direct", whole[1]->getAttribute("value"));
    const std::unique_ptr<XmlObject> bare = object("bare");
    bare->objects.push_back(object("inner"));
    // The inner object is not found: each step down to a child object uses up one level, and depth
    // 1 is spent on the element itself.
    ASSERT_EQ(1u, bare->find("", "", "", 1).size());

    // Properties ignore the depth, so depth 2 reaches those of direct child objects.
    const XmlElementList found = root->find("Property", "name", "X", 2);
    ASSERT_EQ(2u, found.size());
    EXPECT_EQ("child", found[0]->getAttribute("value"));
    EXPECT_EQ("direct", found[1]->getAttribute("value"));
    EXPECT_EQ(3u, root->find("Property", "name", "X", 3).size());

    XmlProperty lone;
    lone.attributes["name"] = "X";
    // A property tests itself at any depth, even 0, unlike an object. The type must still match,
    // as the next line shows.
    EXPECT_EQ(1u, lone.find("Property", "name", "X", 0).size());
    EXPECT_TRUE(lone.find("Object", "", "", 0).empty());
}

// The order of a result is part of its contract, since callers may take the first match. The
// element itself comes first, then matches from its objects, its lists and its properties, which
// differs from the order in which they are written.
TEST(XmlElementFind, ResultOrderObjectsListsProperties)
{
    std::unique_ptr<XmlObject> root = object("root");
    root->properties.push_back(property("p"));
    std::unique_ptr<XmlList> list(new XmlList());
    list->attributes["name"] = "l";
    list->elements.push_back(object("inList"));
    root->lists.push_back(std::move(list));
    root->objects.push_back(object("o"));

    // Depth 2 leaves 1 for the list, which is enough for the list itself but not for the object
    // inside it, so inList is absent from the names.
    const XmlElementList found = root->find("", "", "", 2);
    std::string names;
    for (const auto& element : found) {
        names += element->getType() + ":" + element->getAttribute("name") + " ";
    }
    EXPECT_EQ("Object:root Object:o List:l Property:p ", names);

    // Object and its clone holding the property, then the property again.
    std::unique_ptr<XmlObject> single(new XmlObject());
    single->properties.push_back(property("p"));
    const XmlElementList two = single->find("", "", "", 2);
    ASSERT_EQ(2u, two.size());
    EXPECT_EQ("<Object><Property name=\"p\"/></Object>", body(*two[0]));
    EXPECT_EQ("<Property name=\"p\"/>", body(*two[1]));
}

TEST(XmlElementFind, MissingAttributeMatchesEmptyValueAndCaseMatters)
{
    std::unique_ptr<XmlObject> root(new XmlObject());
    std::unique_ptr<XmlObject> status(new XmlObject());
    status->attributes["category"] = "Status";
    root->objects.push_back(std::move(status));
    // Values are compared exactly, so "status" does not find "Status", although the depth is
    // enough to reach the child.
    EXPECT_TRUE(root->find("Object", "category", "status", 2).empty());
    EXPECT_EQ(1u, root->find("Object", "category", "Status", 2).size());
    // The root has no category attribute, which reads as the empty text.
    EXPECT_EQ(1u, root->find("Object", "category", "", 2).size());
}

// Each name in the argument removes at most one matching property per object, so a name given
// twice takes away two.
TEST(XmlObject, RemoveProperties)
{
    std::unique_ptr<XmlObject> root = object("root");
    root->properties.push_back(property("A", "1"));
    root->properties.push_back(property("A", "2"));
    root->properties.push_back(property("A", "3"));
    // A property without a name matches the empty name in the call below, because a missing
    // attribute reads as empty text.
    root->properties.push_back(std::unique_ptr<XmlProperty>(new XmlProperty()));
    std::unique_ptr<XmlObject> child = object("child");
    child->properties.push_back(property("A", "c"));
    child->properties.push_back(property("B", "c"));
    root->objects.push_back(std::move(child));
    std::unique_ptr<XmlList> list(new XmlList());
    std::unique_ptr<XmlObject> inList = object("inList");
    inList->properties.push_back(property("A", "l"));
    list->elements.push_back(std::move(inList));
    root->lists.push_back(std::move(list));

    // In the root the two "A" entries take values 1 and 2 and leave 3. The child starts again with
    // the full set of names and loses its single A. Objects inside lists are not visited, so
    // inList keeps its own.
    root->removeProperties({"A", "A", ""});
    EXPECT_EQ("<Object name=\"root\"><Property name=\"A\" value=\"3\"/>"
              "<List><Object name=\"inList\"><Property name=\"A\" value=\"l\"/></Object></List>"
              "<Object name=\"child\"><Property name=\"B\" value=\"c\"/></Object></Object>",
              body(*root));
}

TEST(XmlObject, RemoveAndSetProperty)
{
    std::unique_ptr<XmlObject> root = object("root");
    root->properties.push_back(property("A", "1"));
    std::unique_ptr<XmlObject> child = object("child");
    child->properties.push_back(property("B"));
    root->objects.push_back(std::move(child));
    // Both calls fail: B belongs to the child and this method looks at direct properties, and "a"
    // differs in case from "A".
    EXPECT_FALSE(root->removeProperty("B"));
    EXPECT_FALSE(root->removeProperty("a"));
    EXPECT_TRUE(root->removeProperty("A"));
    EXPECT_TRUE(root->properties.empty());

    root->setProperty("N", "old");
    // Setting a name that already exists adds a second property and leaves the old one in place.
    // The value is cleaned on the way in: the outer spaces and the tab go, so "  a\tb  " is stored
    // as "ab".
    root->setProperty("N", "  a\tb  ");
    // With three arguments the middle one is the description. The control byte and both bytes of
    // the accented letter are dropped from the value along with the spaces, which leaves "x".
    root->setProperty("D", "desc", " \x01x\xC3\xA9 ");
    EXPECT_EQ("<Object name=\"root\"><Property name=\"N\" value=\"old\"/><Property name=\"N\" value=\"ab\"/>"
              "<Property description=\"desc\" name=\"D\" value=\"x\"/>"
              "<Object name=\"child\"><Property name=\"B\"/></Object></Object>",
              body(*root));
}
