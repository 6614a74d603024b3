// The command result record: its text dump, and copies that own their clones and share
// their payload bytes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "tests/zol/core/DeviceCoreFakes.h"
#include "zol/core/CommandResult.h"

using namespace zol::core;
using vexra::test::FakeCommand;
using vexra::test::FakeCommandPath;
using vexra::test::FakeProtocolResult;

namespace {

// The length comes from the string, so the terminating zero is not part of the payload.
Payload text(const std::string& bytes)
{
    return Payload(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<uint32_t>(bytes.size()));
}

// A record holding all three owned objects.
CommandResult fullRecord()
{
    CommandResult record;
    record.setCommand(FakeCommand("NVMe", "Identify"));
    record.setProtocolResult(FakeProtocolResult("Completion queue entry"));
    // A local path is enough, since the record keeps a clone and not a reference to it.
    FakeCommandPath path(nullptr, "nvme0");
    // 2.5 seconds, which the dump shows rounded up as 3.
    path.setTimeoutNanoseconds(2500000000);
    record.setCommandPath(path);
    record.setInputPayload(text("DEAD"));
    // Nineteen bytes, so that the hex dump has one full row of sixteen and a short row of three.
    record.setOutputPayload(text("0123456789abcdefXYZ"));
    record.setStatus(Status(10, -3, "Odd."));
    record.setDuration(boost::posix_time::milliseconds(1500));
    return record;
}

} // namespace

TEST(CommandResult, DumpOfAFreshRecord)
{
    // Lines for the command, the protocol result and the path are left out when the record has
    // none, while empty payloads still get their headings.
    EXPECT_EQ("Input Payload (0 bytes)\n"
              "\n"
              "\n"
              "Output Payload (0 bytes)\n"
              "\n"
              "\n"
              "Status Code: 0\n"
              "Status Category: 0\n"
              "Status Message: Completed successfully.\n"
              "Duration: 00:00:00\n",
              CommandResult().toString());
}

TEST(CommandResult, DumpOfAFullRecordLeavesTheTimesOut)
{
    CommandResult record = fullRecord();
    // Set only to show that it does not appear in the expected text below, which keeps the dump
    // free of times that change from run to run.
    record.setStartTime(boost::posix_time::time_from_string("2002-01-01 10:00:01"));
    // The order is fixed: the protocol result stands between the two payloads and the path comes
    // last. Row offsets are hexadecimal, so the second row starts at 0010, and a short row is not
    // padded before its text column.
    EXPECT_EQ("Command Identify of NVMe\n"
              "Input Payload (4 bytes)\n"
              "0000: 44 45 41 44  DEAD\n"
              "\n"
              "Completion queue entry\n"
              "Output Payload (19 bytes)\n"
              "0000: 30 31 32 33 34 35 36 37  38 39 61 62 63 64 65 66  0123456789abcdef\n"
              "0010: 58 59 5A  XYZ\n"
              "\n"
              "Status Code: -3\n"
              "Status Category: 10\n"
              "Status Message: Odd.\n"
              "Duration: 00:00:01.500000\n"
              "Command Path Name: nvme0\n"
              "Command Path Timeout (seconds): 3\n",
              record.toString());
}

TEST(CommandResult, CopiesOwnTheirClonesAndShareTheBytes)
{
    // The checks compare against these starting counts, so objects alive elsewhere do not disturb
    // them.
    const int commands = FakeCommand::alive;
    const int results = FakeProtocolResult::alive;
    const int paths = FakeCommandPath::alive;
    std::unique_ptr<CommandResult> original(new CommandResult(fullRecord()));
    CommandResult copy(*original);
    // Two more than before: one clone in the original and one in the copy. The temporary record is
    // already gone at the end of its statement.
    EXPECT_EQ(commands + 2, FakeCommand::alive);
    EXPECT_EQ(results + 2, FakeProtocolResult::alive);
    EXPECT_EQ(paths + 2, FakeCommandPath::alive);
    EXPECT_NE(original->getCommand().get(), copy.getCommand().get());
    EXPECT_NE(original->getCommandPath().get(), copy.getCommandPath().get());

    // Payloads are the exception to the deep copy: a byte written through the original is seen
    // through the copy.
    original->getInputPayload().at(0) = 'B';
    EXPECT_EQ('B', copy.getInputPayload().at(0));

    // Destroying the original frees its own clones only. The checks that follow would read freed
    // memory if the copy had merely taken over the pointers.
    original.reset();
    EXPECT_EQ(commands + 1, FakeCommand::alive);
    EXPECT_EQ("Identify", copy.getCommand()->getName());
    EXPECT_EQ("Completion queue entry", copy.getProtocolResult()->toString());
    EXPECT_EQ("nvme0", copy.getCommandPath()->getName());
    EXPECT_EQ(-3, copy.getStatus().getCode());
    EXPECT_EQ("Odd.", copy.getStatus().getMessage());
    EXPECT_EQ(boost::posix_time::milliseconds(1500), copy.getDuration());
}

TEST(CommandResult, AssignmentReplacesEveryOwnedObject)
{
    CommandResult target = fullRecord();
    // Counted after the target was filled, so releasing its path must bring the number down by
    // one.
    const int paths = FakeCommandPath::alive;
    CommandResult bare;
    bare.setQuietToXml(true);
    target = bare;
    // Objects missing in the source are cleared in the target; keeping the old ones would mix two
    // records.
    EXPECT_FALSE(target.getCommand());
    EXPECT_FALSE(target.getProtocolResult());
    EXPECT_FALSE(target.getCommandPath());
    EXPECT_EQ(paths - 1, FakeCommandPath::alive);
    EXPECT_TRUE(target.getQuietToXml());
    EXPECT_EQ(0u, target.getInputPayload().getSize());
    EXPECT_EQ(0, target.getStatus().getCode());
}

TEST(CommandResult, SelfAssignmentKeepsTheRecord)
{
    CommandResult record = fullRecord();
    const std::string before = record.toString();
    // An assignment that freed its own objects before cloning the source's would destroy what it
    // is about to copy. The dump covers the content, and the pointer checks show that all three
    // objects still exist.
    CommandResult& same = record;
    record = same;
    ASSERT_TRUE(record.getCommand());
    ASSERT_TRUE(record.getProtocolResult());
    ASSERT_TRUE(record.getCommandPath());
    EXPECT_EQ(before, record.toString());
}

TEST(CommandResult, SettersKeepOnlyTheLatestClone)
{
    const int commands = FakeCommand::alive;
    CommandResult record;
    FakeCommand first("NVMe", "First");
    record.setCommand(first);
    record.setCommand(FakeCommand("NVMe", "Second"));
    // The two live commands are `first` and the record's clone of "Second". The clone of "First"
    // was freed when it was replaced, and the temporary ended with its statement.
    EXPECT_EQ(commands + 2, FakeCommand::alive);
    EXPECT_EQ("Second", record.getCommand()->getName());
    EXPECT_NE(&first, record.getCommand().get());
}
