// Commands, queueable commands and the engine's work items: copies, the completion record and
// how an execution's outcome reaches it.

#include <gtest/gtest.h>

#include <string>

#include "tests/zol/core/DeviceCoreFakes.h"
#include "zol/core/AsyncEngineCommand.h"

using namespace zol::core;
using vexra::test::FakeCommand;

namespace {

// Follows a completion record from a command into its copies, into the clone a work item owns, and
// out through the callback. The tests put a record on a FakeCommand, wrap it in an
// AsyncEngineCommand, set payload, status and duration on the item, then call complete(), which
// writes them to the clone's record if a callback is set. The callback leaves its argument and a
// call count in two globals that outlive each test, so the count is reset before use.
CompletionRecord* seenRecord = nullptr;
int callbackCalls = 0;

// Keeps only the pointer, so seenRecord may be read only while the item whose clone holds the
// record is alive.
void remember(CompletionRecord* record)
{
    seenRecord = record;
    ++callbackCalls;
}

// Gives each field its own non-default value, so a copy that drops or swaps fields shows up in the
// comparisons.
CompletionRecord fullRecord()
{
    CompletionRecord record;
    record.userData0 = 1;
    record.callback = &remember;
    record.statusCode = -7;
    const uint8_t bytes[] = {9, 8, 7};
    record.payload = Payload(bytes, sizeof bytes);
    record.userData1 = 2;
    record.userData2 = 3;
    record.duration = 4.25;
    record.userData3 = 0xFFFFFFFFu;
    return record;
}

} // namespace

TEST(Command, AssignCopiesBothTextsAndTheWholeRecord)
{
    FakeCommand fresh("ATA", "Identify");
    const CompletionRecord& empty = fresh.getCompletionRecord();
    EXPECT_EQ(0u, empty.userData0);
    EXPECT_EQ(nullptr, empty.callback);
    EXPECT_EQ(0, empty.statusCode);
    EXPECT_EQ(0u, empty.payload.getSize());
    EXPECT_EQ(0u, empty.userData1 + empty.userData2 + empty.userData3);
    EXPECT_EQ(0.0, empty.duration);

    FakeCommand source("NVMe", "GetLog");
    source.setCompletionRecord(fullRecord());
    FakeCommand target("ATA", "Identify");
    target.assign(source);
    EXPECT_EQ("NVMe", target.getCommandSet());
    EXPECT_EQ("GetLog", target.getName());
    const CompletionRecord& copied = target.getCompletionRecord();
    EXPECT_EQ(1u, copied.userData0);
    EXPECT_EQ(&remember, copied.callback);
    EXPECT_EQ(-7, copied.statusCode);
    EXPECT_EQ(2u, copied.userData1);
    EXPECT_EQ(3u, copied.userData2);
    EXPECT_EQ(4.25, copied.duration);
    EXPECT_EQ(0xFFFFFFFFu, copied.userData3);
    // One buffer for both records.
    EXPECT_EQ(source.getCompletionRecord().payload.getData(), copied.payload.getData());

    // The plain command part copies only the texts.
    FakeCommand textsOnly("SCSI", "Inquiry");
    // The qualified call picks the base version, so the callback stays null although source
    // carries one.
    textsOnly.Command::assign(source);
    EXPECT_EQ("NVMe", textsOnly.getCommandSet());
    EXPECT_EQ("GetLog", textsOnly.getName());
    EXPECT_EQ(nullptr, textsOnly.getCompletionRecord().callback);
}

TEST(Command, WorkItemKeepsItsOwnCloneAndTheUserValuesInOrder)
{
    FakeCommand command("NVMe", "Flush");
    // The counter is static and already includes command, so the checks are relative: with before
    // at 1, the item's clone makes it 2 and the item's end brings it back to 1.
    const int before = FakeCommand::alive;
    {
        const uint8_t bytes[] = {1, 2};
        const Payload payload(bytes, sizeof bytes);
        // The first argument is user value 2 and the last is user value 1: 20 comes back from
        // getUserValue2() and 10 from getUserValue1().
        AsyncEngineCommand item(20, command, payload, 10);
        EXPECT_EQ(before + 1, FakeCommand::alive);
        EXPECT_NE(&command, item.getCommand().get());
        EXPECT_EQ("Flush", item.getCommand()->getName());
        EXPECT_EQ(10, item.getUserValue1());
        EXPECT_EQ(20, item.getUserValue2());
        EXPECT_EQ(payload.getData(), item.getPayload().getData());
        EXPECT_EQ(0.0, item.getDuration());
        EXPECT_EQ(0, item.getStatus().getCode());
        EXPECT_EQ("Completed successfully.", item.getStatus().getMessage());
    }
    EXPECT_EQ(before, FakeCommand::alive);
}

TEST(Command, CompleteFillsTheCloneRecordOnlyWhenThereIsACallback)
{
    const uint8_t bytes[] = {0xAB};
    const Payload result(bytes, sizeof bytes);

    FakeCommand silent("NVMe", "Read");
    AsyncEngineCommand unseen(0, silent, Payload(), 0);
    unseen.setPayload(result);
    unseen.getStatus().setCode(5);
    unseen.setDuration(1.0);
    callbackCalls = 0;
    unseen.complete();
    EXPECT_EQ(0, callbackCalls);
    EXPECT_EQ(0, unseen.getCommand()->getCompletionRecord().statusCode);
    EXPECT_EQ(0u, unseen.getCommand()->getCompletionRecord().payload.getSize());
    EXPECT_EQ(0.0, unseen.getCommand()->getCompletionRecord().duration);

    FakeCommand told("NVMe", "Read");
    CompletionRecord record = fullRecord();
    // Status and payload are cleared so that the 34 and the result buffer seen later can only have
    // come from the item; the duration starts at 4.25 and must become 2.5.
    record.statusCode = 0;
    record.payload = Payload();
    told.setCompletionRecord(record);
    AsyncEngineCommand item(0, told, Payload(), 0);
    item.setPayload(result);
    item.getStatus().assign(10, 34, "Feature is not supported.");
    item.setDuration(2.5);
    item.complete();
    // Stops here on failure, because the lines below dereference seenRecord, which would be null
    // or left from an earlier call.
    ASSERT_EQ(1, callbackCalls);
    ASSERT_EQ(&item.getCommand()->getCompletionRecord(), seenRecord);
    EXPECT_EQ(34, seenRecord->statusCode);
    EXPECT_EQ(result.getData(), seenRecord->payload.getData());
    EXPECT_EQ(2.5, seenRecord->duration);
    EXPECT_EQ(1u, seenRecord->userData0);
    EXPECT_EQ(2u, seenRecord->userData1);
    EXPECT_EQ(3u, seenRecord->userData2);
    EXPECT_EQ(0xFFFFFFFFu, seenRecord->userData3);
    // The owner's own command is never touched.
    EXPECT_EQ(0, told.getCompletionRecord().statusCode);
}
