/*
 * Exercises whole-file reads and writes, then the same operations behind a validator that keeps a
 * list of allowed folders. Each test works in its own temporary folder and checks results through
 * separate helpers or Boost.Filesystem where the functions under test might hide a mistake.
 * Failure is reported through return values: an empty payload or text, or false with the caller's
 * size variable untouched. The validator is shared state reached through getInstance, so a test
 * must add its folders before reading through it, and the fixture destroys the instance after each
 * test.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include <boost/filesystem.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "zol/core/SecureFile.h"

namespace fs = boost::filesystem;
namespace sf = zol::core::secure_file;
using vexra::test::readFile;
using vexra::test::writeFile;

namespace {

// A fresh folder per test, removed afterwards.
class SecureFile : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test builds its paths on an
    // empty root.
    void SetUp() override { ASSERT_FALSE(folder.path().empty()); }
    // The instance outlives a single test, so without this the folders allowed by one test would
    // still be allowed in the next.
    void TearDown() override { sf::PathValidator::destroyInstance(); }
    std::string at(const std::string& name) const { return folder.at(name); }

    const vexra::test::TempFolder folder{"vexra-securefile-"};
    // Members are initialised in the order they are declared, so root has to stay below folder,
    // whose path it copies.
    const fs::path root{folder.path()};
};

// Passes the length explicitly, so zero bytes inside the text become part of the payload. The
// length is narrowed to 32 bits, which is enough for the short texts used here.
zol::core::Payload bytes(const std::string& text)
{
    return zol::core::Payload(reinterpret_cast<const uint8_t*>(text.data()),
                              static_cast<uint32_t>(text.size()));
}

// Builds the string from pointer and size, because payload data may hold zero bytes and need not
// end in one.
std::string text(const zol::core::Payload& payload)
{
    return std::string(reinterpret_cast<const char*>(payload.getData()), payload.getSize());
}

} // namespace

TEST_F(SecureFile, ReadsAndWritesWholeFiles)
{
    const std::string file = at("data.bin");
    // The explicit length of 5 keeps the zero byte and what follows it. Built from the literal
    // alone, the string would end after "a".
    const std::string content("a\0b\nc", 5);
    ASSERT_TRUE(sf::writePayloadToFile(file, bytes(content), false));
    EXPECT_EQ(text(sf::readFileToPayload(file)), content);
    // The last argument chooses between appending (true) and replacing the content (false).
    EXPECT_TRUE(sf::writePayloadToFile(file, bytes("xy"), true));
    EXPECT_EQ(readFile(file), content + "xy");

    ASSERT_TRUE(sf::writeStringToFile(file, "first", false));
    EXPECT_TRUE(sf::writeStringToFile(file, " second", true));
    EXPECT_EQ(sf::readFileToString(file), "first second");
    uint64_t size = 0;
    EXPECT_TRUE(sf::getFileSize(file, size));
    // "first" has 5 bytes and " second" has 7, which makes 12.
    EXPECT_EQ(size, 12u);
    EXPECT_TRUE(sf::fileExists(file));
    EXPECT_FALSE(sf::isDirectory(file));
    EXPECT_TRUE(sf::isDirectory(root.string()));

    // An empty text still truncates.
    EXPECT_TRUE(sf::writeStringToFile(file, "", false));
    EXPECT_EQ(readFile(file), "");
    EXPECT_EQ(sf::readFileToString(file), "");
}

TEST_F(SecureFile, UnreadableSourcesGiveTheEmptyAnswer)
{
    const std::string missing = at("missing");
    EXPECT_EQ(sf::readFileToPayload(missing).getSize(), 0u);
    EXPECT_EQ(sf::readFileToPayload(missing).getData(), nullptr);
    EXPECT_EQ(sf::readFileToString(missing), "");
    EXPECT_FALSE(sf::fileExists(missing));
    EXPECT_FALSE(sf::isDirectory(missing));
    // A start value other than zero shows that a failed call does not write to the output
    // argument.
    uint64_t size = 77;
    EXPECT_FALSE(sf::getFileSize(missing, size));
    EXPECT_EQ(size, 77u);
    // Missing parent folders are not created, so the write fails.
    EXPECT_FALSE(sf::writeStringToFile(at("no/such/folder/file"), "x", false));

    // A pipe opens but has no position: no size, no payload, and the size stays untouched.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // On Linux this path names the read end of the pipe, which lets functions that take a path
    // open something that cannot seek.
    const std::string pipePath = "/proc/self/fd/" + std::to_string(fds[0]);
    EXPECT_FALSE(sf::getFileSize(pipePath, size));
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(sf::readFileToPayload(pipePath).getSize(), 0u);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(SecureFile, FileBeyondThirtyTwoBitsIsNotReadModulo)
{
    // Sparse: 4 GiB and 5 bytes that take no room on disk.
    const std::string big = at("big.bin");
    const int fd = ::open(big.c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // The cast comes before the shift because 1 << 32 does not fit an int. Cut to 32 bits, the
    // size 4294967301 would become 5, and a reader that did so would return a five-byte payload
    // instead of none.
    ASSERT_EQ(ftruncate(fd, (static_cast<off_t>(1) << 32) + 5), 0);
    close(fd);
    const zol::core::Payload payload = sf::readFileToPayload(big);
    EXPECT_EQ(payload.getSize(), 0u);
    EXPECT_EQ(payload.getData(), nullptr);
    // The size query has a 64-bit result, so it still succeeds for a file that is too large for a
    // payload.
    uint64_t size = 0;
    EXPECT_TRUE(sf::getFileSize(big, size));
    EXPECT_EQ(size, (uint64_t(1) << 32) + 5);
}

TEST_F(SecureFile, WritingNoBytesLeavesTheFileAlone)
{
    const std::string file = at("keep.txt");
    ASSERT_TRUE(writeFile(file, "precious"));
    // An empty payload is refused before the file is truncated or created. This differs from
    // writeStringToFile, where an empty text clears the file.
    EXPECT_FALSE(sf::writePayloadToFile(file, zol::core::Payload(), false));
    EXPECT_EQ(readFile(file), "precious");
    EXPECT_FALSE(sf::writePayloadToFile(at("never.bin"), zol::core::Payload(), false));
    EXPECT_FALSE(fs::exists(at("never.bin")));
}

TEST_F(SecureFile, SymbolicLinksAreToldApart)
{
    ASSERT_TRUE(writeFile(at("target"), "t"));
    fs::create_directories(root / "folder");
    fs::create_symlink(root / "target", root / "fileLink");
    fs::create_symlink(root / "folder", root / "folderLink");
    fs::create_symlink(root / "gone", root / "dangling");
    EXPECT_TRUE(sf::isSymbolicLink(at("fileLink")));
    EXPECT_FALSE(sf::isSymbolicLink(at("target")));
    // Being a link is not enough for a yes: a link to a folder and a link whose target is gone
    // both answer no.
    EXPECT_FALSE(sf::isSymbolicLink(at("folderLink")));
    EXPECT_FALSE(sf::isSymbolicLink(at("dangling")));
    EXPECT_FALSE(sf::isSymbolicLink(at("missing")));
    // "target" is a regular file, so nothing can exist below it and looking up this path fails
    // with an error instead of a plain "not found".
    EXPECT_FALSE(sf::isSymbolicLink(at("target/below")));
    // A link to itself cannot be resolved (ELOOP): a file-system error, answered with no.
    fs::create_symlink(root / "loop", root / "loop");
    EXPECT_FALSE(sf::isSymbolicLink(at("loop")));
    EXPECT_FALSE(sf::isDirectory(at("loop")));
}

TEST_F(SecureFile, ValidatorAllowsOnlyFilesDirectlyInAllowedFolders)
{
    fs::create_directories(root / "allowed" / "sub");
    fs::create_directories(root / "outside");
    ASSERT_TRUE(writeFile(at("allowed/in.txt"), "inside"));
    ASSERT_TRUE(writeFile(at("allowed/sub/deep.txt"), "deep"));
    ASSERT_TRUE(writeFile(at("outside/secret.txt"), "secret"));
    // The link lies in the allowed folder but its target does not, so comparing path texts alone
    // would let it through.
    fs::create_symlink(root / "outside" / "secret.txt", root / "allowed" / "escape.txt");

    sf::PathValidator& validator = sf::PathValidator::getInstance();
    // An empty list refuses everything.
    EXPECT_EQ(validator.readFileToString(at("allowed/in.txt")), "");
    ASSERT_TRUE(validator.addAllowedPath(at("allowed")));
    // A folder has to exist when it is added.
    EXPECT_FALSE(validator.addAllowedPath(at("not-there")));

    EXPECT_EQ(validator.readFileToString(at("allowed/in.txt")), "inside");
    // The ".." is resolved before the folder is compared, so a detour that ends in the allowed
    // folder is accepted.
    EXPECT_EQ(text(validator.readFileToPayload(at("allowed/../allowed/in.txt"))), "inside");
    std::string backslashed = at("allowed/in.txt");
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    EXPECT_EQ(validator.readFileToString(backslashed), "inside");
    EXPECT_TRUE(validator.fileExists(at("allowed/in.txt")));

    // Below an allowed folder is not in it; a link is judged by where it leads.
    EXPECT_EQ(validator.readFileToString(at("allowed/sub/deep.txt")), "");
    EXPECT_EQ(validator.readFileToString(at("allowed/escape.txt")), "");
    EXPECT_FALSE(validator.fileExists(at("allowed/escape.txt")));
    uint64_t size = 9;
    EXPECT_FALSE(validator.getFileSize(at("allowed/escape.txt"), size));
    EXPECT_EQ(size, 9u);
    // The write must be refused before the file is opened, since opening it for replacement would
    // already empty the link's target.
    EXPECT_FALSE(validator.writeStringToFile(at("allowed/escape.txt"), "overwritten", false));
    EXPECT_EQ(readFile(at("outside/secret.txt")), "secret");

    // Allowing the folder of the target makes the same link readable, which shows that the
    // refusals above came from the target's location.
    ASSERT_TRUE(validator.addAllowedPath(at("outside")));
    EXPECT_EQ(validator.readFileToString(at("allowed/escape.txt")), "secret");
}

TEST_F(SecureFile, ValidatedWritesNeedAnExistingAllowedFile)
{
    fs::create_directories(root / "allowed");
    ASSERT_TRUE(writeFile(at("allowed/log.txt"), "one"));
    sf::PathValidator& validator = sf::PathValidator::getInstance();
    ASSERT_TRUE(validator.addAllowedPath(at("allowed")));

    // The validator accepts only files that already exist, so a validated write can change a file
    // but not create one.
    EXPECT_FALSE(validator.writeStringToFile(at("allowed/new.txt"), "x", false));
    EXPECT_FALSE(fs::exists(at("allowed/new.txt")));
    EXPECT_TRUE(validator.writeStringToFile(at("allowed/log.txt"), " two", true));
    EXPECT_TRUE(validator.writePayloadToFile(at("allowed/log.txt"), bytes("!"), true));
    EXPECT_EQ(readFile(at("allowed/log.txt")), "one two!");
    uint64_t size = 0;
    EXPECT_TRUE(validator.getFileSize(at("allowed/log.txt"), size));
    // "one", " two" and "!" add up to 3 + 4 + 1 = 8 bytes.
    EXPECT_EQ(size, 8u);

    // isAllowed changes its argument: on success the path is replaced by its resolved form, here
    // without the "./". It therefore needs a variable of its own.
    std::string path = at("allowed/./log.txt");
    EXPECT_TRUE(validator.isAllowed(path));
    EXPECT_EQ(path, at("allowed/log.txt"));
    EXPECT_TRUE(validator.isInAllowedDirectory(at("allowed")));
    // Nothing on either side exists: no, not an escaping error.
    validator.clear();
    // The folder is added while it exists and removed afterwards, which leaves an entry in the
    // list that can no longer be resolved.
    ASSERT_TRUE(validator.addAllowedPath(at("allowed")));
    fs::remove_all(root / "allowed");
    EXPECT_FALSE(validator.isInAllowedDirectory(at("gone/file.txt")));

    // getInstance may be called again after destroyInstance. TearDown then destroys this second
    // instance.
    sf::PathValidator::destroyInstance();
    EXPECT_EQ(sf::PathValidator::getInstance().readFileToString(at("allowed/log.txt")), "");
}
