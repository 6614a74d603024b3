// Calls every feature-error factory by its exported name and compares code, category and
// message with the fixture table, which was derived once from the product's message list.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"
#include "tests/support/Symbols.h"
#include "zol/core/FeatureStatusCodes.h"

namespace {

// Compares status factories with a table, reaching them by symbol lookup so that the table alone
// decides what is called. Each row becomes an Entry, its name becomes a function pointer, and the
// returned Status is checked against the row. The other tests call a few factories directly to pin
// down equality, independence of returned objects and the shared ending of support messages.
struct Entry {
    int code;
    std::string factory;
    std::string message;
};

// A row without exactly three columns fails the test and is left out, so the columns are never
// indexed past their end.
std::vector<Entry> readCatalogue()
{
    std::vector<Entry> entries;
    for (const auto& row : vexra::test::readTsv("tests/zol/core/fixtures/feature_status_codes.tsv")) {
        EXPECT_EQ(row.size(), 3u) << row[0];
        if (row.size() == 3) {
            entries.push_back({std::stoi(row[0]), row[1], row[2]});
        }
    }
    return entries;
}

using Factory = zol::core::Status (*)();

// The cast is unchecked: the named function must take no arguments and return a Status by value.
// The caller tests for null before calling.
Factory findFactory(const std::string& name)
{
    return reinterpret_cast<Factory>(
        vexra::test::ownSymbol(vexra::test::mangledFunction("zol::core::" + name)));
}

} // namespace

TEST(FeatureStatusCodes, EveryFactoryGivesItsCodeAndExactMessage)
{
    const auto entries = readCatalogue();
    // Without this, an empty table would pass, since the loop would run zero times.
    ASSERT_EQ(entries.size(), 220u);
    std::map<std::string, std::vector<int>> codesByMessage;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // Entry 0 must hold code 1 and entry 219 code 220, which rules out gaps, duplicates and
        // reordered rows.
        ASSERT_EQ(e.code, static_cast<int>(i) + 1) << "codes are dense from 1";
        const Factory factory = findFactory(e.factory);
        ASSERT_NE(factory, nullptr) << e.factory << " is missing";
        const zol::core::Status status = factory();
        EXPECT_EQ(status.getCategory(), 10) << e.factory;
        EXPECT_EQ(status.getCode(), e.code) << e.factory;
        EXPECT_EQ(status.getMessage(), e.message) << e.factory;
        codesByMessage[status.getMessage()].push_back(status.getCode());
    }
    // Only codes 215 and 216 share a message.
    EXPECT_EQ(codesByMessage.size(), 219u);
    // Comes after the size check because operator[] would insert a missing message and change the
    // count. The codes are in ascending order because the loop added them that way.
    EXPECT_EQ(codesByMessage["Invalid MultiPathIoCapabilities input."], (std::vector<int>{215, 216}));
}

TEST(FeatureStatusCodes, StatusesAreToldApartByCategoryAndCode)
{
    using namespace zol::core;
    EXPECT_NE(featureStatusInvalidMultiPathIoCapabilitiesInput215(),
              featureStatusInvalidMultiPathIoCapabilitiesInput216());
    EXPECT_EQ(featureStatusInvalidMultiPathIoCapabilitiesInput215().getMessage(),
              featureStatusInvalidMultiPathIoCapabilitiesInput216().getMessage());
    // Code 5 of category 0 is a different status.
    EXPECT_NE(featureStatusNoDeviceSelected(), Status(0, 5, "No device selected."));
    // Equal despite the empty text, so the message takes no part in comparison.
    EXPECT_EQ(featureStatusNoDeviceSelected(), Status(10, 5, ""));

    Status first = featureStatusFeatureNotSupported();
    const Status second = featureStatusFeatureNotSupported();
    first.setMessage("changed");
    first.setCode(1);
    EXPECT_EQ(second.getCode(), 34);
    EXPECT_EQ(second.getMessage(), "Feature is not supported.");
}

TEST(FeatureStatusCodes, SupportMessagesEndWithOneAddress)
{
    using namespace zol::core;
    const std::string lead =
        "Please contact Morva Customer Support for further assistance at the following website: ";
    const std::string tail =
        featureStatusPleaseContactMorvaCustomerSupportForFurtherAssistance().getMessage();
    // Must hold before the substr below, which throws if the text is shorter than lead.
    ASSERT_EQ(tail.compare(0, lead.size(), lead), 0);
    const std::string address = tail.substr(lead.size());
    ASSERT_GT(address.size(), 1u);
    EXPECT_EQ(address.back(), '.');
    // Cuts as many characters off the end as lead and address have together, so whatever text
    // comes before them is free to differ.
    for (const Status& s :
         {featureStatusMorvaSSDHasUnsupportedFirmware(), featureStatusMorvaSSDHasPreProductionFirmware()})
        EXPECT_EQ(s.getMessage().substr(s.getMessage().size() - lead.size() - address.size()),
                  lead + address);
}
