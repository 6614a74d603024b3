// The stand-in's C interface: what it exports, the receive handshake, its life across an
// unload, and every test knob.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "tests/standin/StandinLibrary.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace vexra::test {
namespace {

// Both export tests read this list. One compares it as a set with the real symbol table; the other
// uses each name twice, as a variant's suffix and as a symbol to look up, so a name added here
// also needs its own "no-" build.
const char* const EXPORTS[] = {"GetVer",     "Load",           "Unload",           "EnableLogger",
                               "SetLSIPath", "SendXMLMessage", "ReceiveXMLMessage"};
// This is 4294967297, one above the 32-bit range's size. Cut to 32 bits it becomes 1, so an id
// narrowed anywhere on the way no longer matches.
const uint64_t FIRST_JOB = 0x100000001ull;

std::string overviewRequest()
{
    return requestXml({"MorvaSSD", "GetProperties", {}, "Index", "0", false, {}});
}

TEST(StandinExports, MainBuildExportsExactlyTheSevenFunctions)
{
    // With undefined symbols left out, nm prints address, kind and name for each symbol, which is
    // what lets the loop below read plain triples. A symbol without an address would shift every
    // later field.
    ProcessResult nm = runProcess(VEXRA_NM, {"-D", "--defined-only", StandinLibrary::path()});
    ASSERT_EQ(0, nm.exitCode) << nm.err;
    std::set<std::string> names;
    std::istringstream lines(nm.out);
    std::string address, kind, name;
    while (lines >> address >> kind >> name) {
        names.insert(name);
    }
    EXPECT_EQ(std::set<std::string>(std::begin(EXPORTS), std::end(EXPORTS)), names);
}

TEST(StandinExports, EachVariantLacksOnlyItsOwnExport)
{
    for (const char* omitted : EXPORTS) {
        StandinLibrary variant(std::string("no-") + omitted);
        ASSERT_TRUE(variant.isOpen()) << omitted;
        for (const char* name : EXPORTS) {
            // The pointer must be null exactly when the name is the omitted one, so a variant that
            // lost a second export fails too.
            EXPECT_EQ(std::string(name) != omitted, variant.symbol(name) != nullptr)
                << omitted << " " << name;
        }
    }
}

TEST(StandinHandshake, SizeFirstThenCopyWithJobIdsAbove32Bits)
{
    StandinLibrary library;
    ASSERT_TRUE(library.isOpen());
    library.load(1);
    const std::string request = overviewRequest();
    const uint64_t id = library.sendText(request);
    EXPECT_EQ(FIRST_JOB, id);
    EXPECT_EQ(FIRST_JOB + 1, library.sendText(request));

    uint32_t size = 0;
    ASSERT_EQ(8, library.receive(id, nullptr, &size));
    const uint32_t length = size;
    // A fatal check, because a length of 0 would make length - 1 below wrap to the largest
    // uint32_t.
    ASSERT_GT(length, 100u);
    // The ten spare '#' bytes behind the reply show whether anything is written past its end.
    std::string buffer(length + 10, '#');
    // One byte too few gets the same answer as a null buffer: 8, with size set back to the full
    // length. The job stays pending, which the successful receive further down depends on.
    size = length - 1;
    EXPECT_EQ(8, library.receive(id, &buffer[0], &size));
    EXPECT_EQ(length, size);
    EXPECT_EQ(6, library.receive(static_cast<uint32_t>(id), &buffer[0], &size)) << "an id cut to 32 bits";
    EXPECT_EQ(6, library.receive(id, &buffer[0], nullptr));

    // On the way in, size is the room offered; on the way out, it is the number of bytes
    // delivered. Offering ten bytes more than needed shows that the two differ.
    size = length + 10;
    ASSERT_EQ(0, library.receive(id, &buffer[0], &size));
    EXPECT_EQ(length, size);
    const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object ";
    EXPECT_EQ(head, buffer.substr(0, head.size()));
    EXPECT_EQ('#', buffer[length]) << "no terminator is written";
    EXPECT_EQ(0, rootStatus(buffer.substr(0, length)).code);
    EXPECT_EQ(6, library.receive(id, &buffer[0], &size)) << "a delivered job is gone";
}

TEST(StandinLifecycle, UnloadedAndLoadedAgainStartsFresh)
{
    {
        StandinLibrary library;
        ASSERT_TRUE(library.isOpen());
        library.load(1);
        library.exchange(overviewRequest());
        // This second job is never received, so the library is unloaded with one still pending.
        library.sendText(overviewRequest());
        library.unload();
    }
    // RTLD_NOLOAD gives a handle only if the library is still resident. Without this check, the
    // second half could be talking to the same image with its old state.
    EXPECT_EQ(nullptr, dlopen(StandinLibrary::path().c_str(), RTLD_NOW | RTLD_NOLOAD)) << "really unloaded";

    StandinLibrary library;
    ASSERT_TRUE(library.isOpen());
    // Sending before Load still hands out an id and a readable reply; the refusal is only in the
    // reply's status. That job uses up FIRST_JOB, which is why the next id is FIRST_JOB + 1.
    EXPECT_EQ(7, rootStatus(library.exchange(overviewRequest())).code) << "a job before Load";
    library.load(1);
    const uint64_t id = library.sendText(overviewRequest());
    EXPECT_EQ(FIRST_JOB + 1, id);
    uint32_t size = 0;
    EXPECT_EQ(8, library.receive(id, nullptr, &size));
    library.unload();
    EXPECT_EQ(6, library.receive(id, nullptr, &size)) << "Unload drops pending jobs";
}

TEST(StandinKnobs, CallLogHoldsOneExactLinePerCall)
{
    TempFolder folder("standin-log");
    const std::string log = folder.at("calls.log");
    // Locals are destroyed in reverse order, so the library closes first, then the variable is
    // restored, and the folder goes last.
    ScopedEnv logKnob("VEXRA_STANDIN_LOG", log);
    StandinLibrary library;
    ASSERT_TRUE(library.isOpen());
    const std::string logFile = "/tmp/debug.log";
    const std::string lsi = "/usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR2";
    // A backslash, a newline and a carriage return are the characters that must be escaped for the
    // call to stay on one unambiguous log line.
    const std::string request = "<Object name=\"a\\b\">\n\r</Object>";

    library.getVer();
    library.load(1);
    library.enableLogger(logFile.c_str(), static_cast<uint32_t>(logFile.size()), 0, 1);
    library.setLsiPath(lsi.c_str(), static_cast<uint32_t>(lsi.size()));
    const uint64_t id = library.sendText(request);
    uint32_t size = 0;
    library.receive(id, nullptr, &size);
    const uint32_t length = size;
    std::string buffer(length, '\0');
    library.receive(id, &buffer[0], &size);
    library.unload();

    // Lengths in the log count the raw bytes: the request is logged as 30 although its escaped
    // text is longer. A receive line shows the id, whether a buffer was given, the size passed in,
    // then the result and the size afterwards.
    const std::string expected = "GetVer\n"
                                 "Load 1\n"
                                 "EnableLogger 14 0 1 /tmp/debug.log\n"
                                 "SetLSIPath " +
                                 std::to_string(lsi.size()) + " " + lsi +
                                 "\n"
                                 "SendXMLMessage " +
                                 std::to_string(request.size()) +
                                 " <Object name=\"a\\\\b\">\\n\\r</Object>\n"
                                 "ReceiveXMLMessage 4294967297 null 0 -> 8 " +
                                 std::to_string(length) +
                                 "\n"
                                 "ReceiveXMLMessage 4294967297 buffer " +
                                 std::to_string(length) + " -> 0 " + std::to_string(length) +
                                 "\n"
                                 "Unload\n";
    EXPECT_EQ(expected, readFile(log));
}

TEST(StandinKnobs, ReplyFileIsServedByteForByte)
{
    TempFolder folder("standin-reply");
    const std::string file = folder.at("reply.xml");
    // The explicit 20 carries the text past its embedded null: 16 visible characters, three more
    // bytes, and the literal's own terminator. Built without a length, the string would stop after
    // 16.
    const std::string bytes = std::string("not <xml> at all\0\n\xFF", 20);
    ASSERT_TRUE(writeFile(file, bytes));
    ScopedEnv replyKnob("VEXRA_STANDIN_REPLY", file);
    StandinLibrary library;
    ASSERT_TRUE(library.isOpen());
    library.load(1);
    EXPECT_EQ(bytes, library.exchange(overviewRequest()));
}

TEST(StandinKnobs, ForcedReceiveOutcomes)
{
    // One knob setting with the expected answer to the null-buffer call, whether that call fills
    // in the size, and the expected answer to the call with a buffer. A forced code touches only
    // the first call: "code:5" gives 5, then 0. "code:x" holds no number and gives the ordinary 8,
    // then 0.
    struct Case {
        const char* mode;
        int32_t first;
        bool firstWritesSize;
        int32_t second;
    };
    // The second call offers a buffer large enough for any reply.
    const Case cases[] = {
        {"zero-first", 0, true, 0}, {"eight-twice", 8, true, 8}, {"code:5", 5, false, 0},
        {"code:-1", -1, false, 0},  {"not-xml", 8, true, 0},     {"code:x", 8, true, 0},
    };
    for (const Case& c : cases) {
        ScopedEnv receiveKnob("VEXRA_STANDIN_RECEIVE", c.mode);
        StandinLibrary library;
        ASSERT_TRUE(library.isOpen());
        library.load(1);
        const uint64_t id = library.sendText(overviewRequest());
        // Starting at 0 is what makes a non-zero value afterwards proof that the call wrote it.
        uint32_t size = 0;
        EXPECT_EQ(c.first, library.receive(id, nullptr, &size)) << c.mode;
        EXPECT_EQ(c.firstWritesSize, size != 0) << c.mode;
        std::string buffer(1 << 16, '\0');
        size = static_cast<uint32_t>(buffer.size());
        EXPECT_EQ(c.second, library.receive(id, &buffer[0], &size)) << c.mode;
        if (std::string(c.mode) == "not-xml") {
            EXPECT_EQ("this is not XML", buffer.substr(0, size));
        }
    }
}

TEST(StandinKnobs, VersionAndEnableLoggerAnswers)
{
    StandinLibrary library;
    ASSERT_TRUE(library.isOpen());
    EXPECT_EQ(20000400u, library.getVer());
    EXPECT_EQ(0, library.enableLogger("", 0, 0, 1));
    {
        // The library is already open here, so these answers also show that both knobs are looked
        // up at each call. The version is too large for 32 bits, which checks the return width.
        ScopedEnv version("VEXRA_STANDIN_VERSION", "4315000000000000");
        ScopedEnv logger("VEXRA_STANDIN_ENABLELOGGER", "6");
        EXPECT_EQ(4315000000000000ull, library.getVer());
        EXPECT_EQ(6, library.enableLogger("", 0, 0, 1));
    }
    {
        // Values that don't fit the type count as unset: -1 is negative, and 99999999999 is above
        // the int32 maximum of 2147483647. Both calls fall back to their defaults.
        ScopedEnv version("VEXRA_STANDIN_VERSION", "-1");
        ScopedEnv logger("VEXRA_STANDIN_ENABLELOGGER", "99999999999");
        EXPECT_EQ(20000400u, library.getVer()) << "not a decimal uint64";
        EXPECT_EQ(0, library.enableLogger("", 0, 0, 1)) << "not a decimal int32";
    }
}

} // namespace
} // namespace vexra::test
