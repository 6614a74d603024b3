/*
 * Exercises Payload, a byte buffer with checked access: how buffers are created and aligned, how
 * copies share them, and how append, copyFrom and comparison treat sizes. Copies point at the same
 * bytes until one of them is appended to or cleared, so the tests look at data pointers as well as
 * content. Two tests make growth fail, one with a size beyond 32 bits and one in a forked child
 * with little address space, and check that the old content survives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <sys/resource.h>

#include "tests/zol/core/OutputCapture.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/Payload.h"
#include "zol/core/Status.h"

using zol::core::Payload;
using zol::core::Status;

namespace {

// Checks both ways of access: at() down to the fields of the thrown Status, operator[] only for
// the exception type.
void expectOutOfBounds(const Payload& payload, uint32_t index)
{
    try {
        payload.at(index);
        ADD_FAILURE() << "at(" << index << ") did not throw";
    } catch (const Status& status) {
        EXPECT_EQ(0, status.getCategory());
        EXPECT_EQ(14, status.getCode());
        EXPECT_EQ("Request is out of bounds.", status.getMessage());
    }
    EXPECT_THROW(payload[index], Status);
}

// The vector dies on return, so the helper relies on this constructor copying the bytes.
Payload bytes(std::initializer_list<uint8_t> values)
{
    const std::vector<uint8_t> v(values);
    return Payload(v.data(), static_cast<uint32_t>(v.size()));
}

} // namespace

TEST(Payload, DefaultHoldsNothing)
{
    const Payload empty;
    EXPECT_EQ(0u, empty.getSize());
    EXPECT_EQ(nullptr, empty.getData());
    EXPECT_TRUE(empty.isZeroFilled());
    expectOutOfBounds(empty, 0);
    EXPECT_TRUE(empty == Payload());

    const Payload zeroSized(0);
    EXPECT_EQ(0u, zeroSized.getSize());
    expectOutOfBounds(zeroSized, 0);
    // A check written as index + 1 > size would wrap to 0 for this index and let it through.
    expectOutOfBounds(zeroSized, 0xFFFFFFFFu);
}

TEST(Payload, NewBuffersAreZeroedAlignedAndBounded)
{
    Payload payload(16);
    EXPECT_EQ(16u, payload.getSize());
    EXPECT_TRUE(payload.isZeroFilled());
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(payload.getData()) % 4096);
    payload.at(15) = 0x7F;
    EXPECT_EQ(0x7F, payload[15]);
    EXPECT_FALSE(payload.isZeroFilled());
    expectOutOfBounds(payload, 16);

    // The size need not be a multiple of the alignment: 10 bytes at a 64-byte boundary.
    const Payload aligned(10, 64);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(aligned.getData()) % 64);
    EXPECT_TRUE(aligned.isZeroFilled());

    payload.zeroFill();
    EXPECT_TRUE(payload.isZeroFilled());
}

TEST(Payload, NullSourceGivesZeroBytes)
{
    const Payload payload(nullptr, 8);
    EXPECT_EQ(8u, payload.getSize());
    EXPECT_TRUE(payload.isZeroFilled());
}

TEST(Payload, CopiesShareBytesButNotSizeChanges)
{
    Payload original = bytes({1, 2, 3});
    const Payload copy = original;
    original[0] = 9;
    EXPECT_EQ(9, copy[0]);

    const uint8_t more[] = {4, 5};
    // Growing gives the original a new buffer. The copy stays on the old one with 9, 2, 3, so the
    // later write to original[1] does not reach it.
    original.append(more, 2);
    EXPECT_EQ(5u, original.getSize());
    EXPECT_EQ(3u, copy.getSize());
    EXPECT_TRUE(copy == bytes({9, 2, 3}));
    original[1] = 0;
    EXPECT_EQ(2, copy[1]);

    Payload assigned;
    assigned = copy;
    EXPECT_EQ(copy.getData(), assigned.getData());
    // Gives up only this object's hold on the bytes; copy still has its three.
    assigned.clear();
    EXPECT_EQ(0u, assigned.getSize());
    EXPECT_EQ(nullptr, assigned.getData());
    EXPECT_EQ(3u, copy.getSize());
}

TEST(Payload, CopyFromCopiesWhatFits)
{
    const Payload ten = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Payload four = bytes({0xA, 0xB, 0xC, 0xD});
    // False means that the source was cut off: four of the ten bytes fit and are still copied. A
    // shorter source gives true and leaves the bytes behind it alone.
    EXPECT_FALSE(four.copyFrom(ten));
    EXPECT_TRUE(four == bytes({1, 2, 3, 4}));

    Payload target = bytes({0, 0, 0, 0, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA});
    EXPECT_TRUE(target.copyFrom(bytes({0xA, 0xB, 0xC, 0xD})));
    EXPECT_TRUE(target == bytes({0xA, 0xB, 0xC, 0xD, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA}));

    Payload empty;
    EXPECT_TRUE(empty.copyFrom(Payload()));
    EXPECT_FALSE(empty.copyFrom(ten));
}

TEST(Payload, AppendAddsAtTheEnd)
{
    Payload payload = bytes({1, 2, 3, 4, 5});
    const uint8_t more[] = {6, 7, 8};
    payload.append(more, 3);
    EXPECT_TRUE(payload == bytes({1, 2, 3, 4, 5, 6, 7, 8}));

    // A null source appends zero bytes, in line with the constructor.
    payload.append(nullptr, 3);
    EXPECT_TRUE(payload == bytes({1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0}));

    Payload twice = bytes({0xAB, 0xCD});
    // Source and target are the same object here, so append has to read the old bytes before it
    // lets go of the old buffer.
    twice.appendPayload(twice);
    EXPECT_TRUE(twice == bytes({0xAB, 0xCD, 0xAB, 0xCD}));

    Payload fromEmpty;
    fromEmpty.appendPayload(bytes({7}));
    EXPECT_TRUE(fromEmpty == bytes({7}));
}

TEST(Payload, EqualityComparesSizeAndBytesOnly)
{
    // The alignments differ on purpose; they must not count in the comparison.
    Payload a(4, 16);
    Payload b(4, 4096);
    a[2] = 5;
    b[2] = 5;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(bytes({1, 2}) == bytes({1, 2, 3}));
    EXPECT_FALSE(bytes({1, 2, 3}) == bytes({1, 2}));
    EXPECT_FALSE(bytes({1, 2, 3}) == bytes({1, 2, 4}));
}

// A size past 2^32 - 1 cannot be held: the payload keeps what it had, and the refusal is
// reported like an allocation failure.
TEST(Payload, AppendBeyondFourGigabytesKeepsOldContent)
{
    Payload payload = bytes({1, 2, 3, 4});
    const Payload before = payload;
    vexra::test::CerrCapture capture;
    // 4 + 4294967293 is 4294967297, which wraps to 1 in 32 bits; without a check for this the
    // payload would get a one-byte buffer.
    payload.append(nullptr, 0xFFFFFFFDu);
    // Since before shares the buffer, equal pointers prove that the payload was not moved.
    EXPECT_EQ(before.getData(), payload.getData());
    EXPECT_TRUE(payload == bytes({1, 2, 3, 4}));
    EXPECT_NE(std::string::npos, capture.text().find("[fatal] Payload.cpp(")) << capture.text();
    EXPECT_NE(std::string::npos,
              capture.text().find(") append: Unable to append 4294967293 bytes to a payload of 4 bytes"))
        << capture.text();
}

#if defined(__SANITIZE_ADDRESS__)
#define VEXRA_ALLOCATION_LIMIT_WORKS 0
#else
#define VEXRA_ALLOCATION_LIMIT_WORKS 1
#endif

// Allocation failures are provoked in a child whose address space is capped, so that the
// allocator really returns null.
TEST(Payload, FailedAllocationLeavesNoBytesAndOldContent)
{
    if (!VEXRA_ALLOCATION_LIMIT_WORKS) {
        GTEST_SKIP() << "the sanitizer's allocator does not return null under an address-space cap";
    }
    const auto child = vexra::test::runInChild([] {
        zol::core::global_logging::initialize();
        Payload kept = bytes({1, 2, 3});
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The first number in statm is the size of the address space in pages. Times the page
        // size, plus 64 MiB, it leaves room for small allocations but not for the 1 GiB asked for
        // below.
        limit.rlim_cur =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (64u << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            // The codes 10 to 13 tell the parent which step failed, as test assertions made in the
            // child would not be counted there.
            return 10;
        }
        const Payload failed(0x40000000u);
        if (failed.getSize() != 0 || failed.getData() != nullptr || !failed.isZeroFilled()) {
            return 11;
        }
        try {
            failed.at(0);
            return 12;
        } catch (const Status&) {
        }
        // Asks for 3 + 1073741824 = 1073741827 bytes, the size in the second expected record.
        kept.append(nullptr, 0x40000000u);
        if (!(kept == bytes({1, 2, 3}))) {
            return 13;
        }
        return 0;
    });
    EXPECT_EQ(0, child.exitCode) << child.err;
    // Matches only digits alone in parentheses, so the sizes in the text stay comparable.
    const std::string record = std::regex_replace(child.err, std::regex("\\(\\d+\\)"), "(N)");
    EXPECT_EQ("[fatal] Payload.cpp(N) createBuffer: Unable to allocate data with a size of 1073741824 and "
              "alignment of 4096"
              "[fatal] Payload.cpp(N) createBuffer: Unable to allocate data with a size of 1073741827 and "
              "alignment of 4096",
              record);
}
