// The XML forms of the command core's records, byte for byte.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "tests/support/Golden.h"
#include "tests/zol/core/DeviceCoreFakes.h"
#include "zol/core/CommandHistory.h"
#include "zol/core/XmlConverter.h"

using namespace zol::core;
using vexra::test::expectGolden;
using vexra::test::FakeCommand;
using vexra::test::FakeProtocolResult;
using vexra::test::timedPath;

namespace {

// Gives the bare markup that write appends, without the XML declaration, so the expected texts
// below can start at the element itself.
std::string body(const xml::XmlElement& element)
{
    std::string out;
    element.write(out);
    return out;
}

// Fills a record with fixed times so its XML is the same on each run. The message carries
// characters that need escaping in an attribute, and the duration of 1250 ms matches the gap from
// 10:00:01 to 10:00:02.25.
CommandResult timedResult(const std::string& name, int32_t code)
{
    CommandResult result;
    result.setCommand(FakeCommand("NVMe", name));
    const uint8_t input[] = {0x01, 0xAB};
    result.setInputPayload(Payload(input, sizeof input));
    result.setStatus(Status(0, code, "Done <&\">"));
    result.setStartTime(boost::posix_time::time_from_string("2002-01-01 10:00:01"));
    result.setEndTime(boost::posix_time::time_from_string("2002-01-01 10:00:02.25"));
    result.setDuration(boost::posix_time::milliseconds(1250));
    return result;
}

} // namespace

// The stored timeout is finer than the one written: 2500000001 is just over two and a half times
// 10^9, and it comes out as 3, so the fraction is not simply cut off.
TEST(XmlCommandRecords, CommandPathAndItsWholeSeconds)
{
    EXPECT_EQ("<Object category=\"commandPath\"><Property name=\"name\" value=\"nvme0\"/>"
              "<Property name=\"timeout\" value=\"3\"/></Object>",
              body(*XmlConverter::commandPathToXml(*timedPath("nvme0", 2500000001))));
}

TEST(XmlCommandRecords, CommandResultWithAndWithoutPayloads)
{
    CommandResult result = timedResult("Identify", -2);
    result.setProtocolResult(FakeProtocolResult("cqe"));
    result.setCommandPath(*timedPath("nvme0", 5000000000));
    expectGolden("core/command_result.xml",
                 strings::xmlElementToString(*XmlConverter::commandResultToXml(result)));

    // The same record still holds its two input bytes, so any payload missing from the next
    // conversion is missing because of this flag.
    result.setQuietToXml(true);
    const auto quiet = XmlConverter::commandResultToXml(result);
    // A record that is not quiet writes six properties, as the fresh one below shows. Without the
    // two payloads four remain, and quietToXml moves up to index 0. The ASSERT also protects the
    // indexing that follows.
    ASSERT_EQ(4u, quiet->properties.size());
    EXPECT_EQ("quietToXml", quiet->properties[0]->getAttribute("category"));
    EXPECT_EQ("True", quiet->properties[0]->getAttribute("value"));

    // A fresh record: only the status, empty payloads and the special times.
    EXPECT_EQ(
        "<Object category=\"commandResult\">"
        "<Property category=\"inputPayload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
        "type=\"bytepointer\" value=\"\"/>"
        "<Property category=\"outputPayload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
        "type=\"bytepointer\" value=\"\"/>"
        "<Property category=\"quietToXml\" value=\"False\"/>"
        "<Property category=\"startTime\" value=\"not-a-date-time\"/>"
        "<Property category=\"endTime\" value=\"not-a-date-time\"/>"
        "<Property category=\"duration\" value=\"00:00:00\"/>"
        "<Object category=\"status\"><Property name=\"Category\" value=\"0\"/>"
        "<Property name=\"Code\" value=\"0\"/><Property name=\"Message\" value=\"Completed successfully.\"/>"
        "</Object></Object>",
        body(*XmlConverter::commandResultToXml(CommandResult())));
}

// Two records go into a history with room for three, so nothing is pushed out and the golden text
// can show both in order.
TEST(XmlCommandRecords, CommandHistoryOldestFirstWithoutChangingTheHistory)
{
    CommandHistory history;
    history.setMaxSize(3);
    history.push(timedResult("First", 1));
    history.push(timedResult("Second", 2));
    expectGolden("core/command_history.xml",
                 strings::xmlElementToString(*XmlConverter::commandHistoryToXml(history)));
    // Conversion has to read the history without draining it: both records are still there and the
    // oldest is still at the front.
    EXPECT_EQ(2, history.size());
    EXPECT_EQ("First", history.front().getCommand()->getName());

    CommandHistory empty;
    // A history with no room is still written as a list, with both numbers at 0 and no children.
    empty.setMaxSize(0);
    EXPECT_EQ("<List category=\"commandHistory\" maxSize=\"0\" size=\"0\"></List>",
              body(*XmlConverter::commandHistoryToXml(empty)));
}
