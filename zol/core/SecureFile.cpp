/*
 * Reads, writes, probes and measures files in two layers. The free functions open the given path
 * directly and fold failures into an empty or false answer. PathValidator's methods of the same
 * names copy the path, canonicalize it, compare its folder with the allowed list and only then
 * hand the canonical text to the free function. That list starts empty, so addAllowedPath must
 * have succeeded for a folder before a validated call can get through.
 */
#include "zol/core/SecureFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>

#include <boost/filesystem.hpp>

namespace zol {
namespace core {
namespace secure_file {

namespace fs = boost::filesystem;

Payload readFileToPayload(const std::string& path)
{
    // ate opens at the end, so tellg below gives the byte count; binary keeps that count equal to
    // the bytes read.
    std::ifstream in(path, std::ios::in | std::ios::binary | std::ios::ate);
    if (!in.is_open())
        return Payload();
    const std::streamoff end = in.tellg();
    // A size that a 32-bit count cannot hold would otherwise be read modulo 2^32.
    if (end < 0 || static_cast<uint64_t>(end) > std::numeric_limits<uint32_t>::max())
        return Payload();
    const uint32_t size = static_cast<uint32_t>(end);
    in.seekg(0, std::ios::beg);
    Payload payload(size);
    if (size > 0 && payload.getData() == nullptr)
        return Payload();
    in.read(reinterpret_cast<char*>(payload.getData()), size);
    // read sets failbit when fewer than size bytes arrive, so a file that shrinks after being
    // measured gives an empty payload, not a partly filled one.
    if (in.fail() || in.bad())
        return Payload();
    return payload;
}

std::string readFileToString(const std::string& path)
{
    std::string text;
    readFileToString(path, text);
    return text;
}

bool readFileToString(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::in);
    if (!in.is_open())
        return false;
    // Read in chunks rather than through the stream buffer: a read error there (a folder
    // opens, but reading it fails) marks only the receiving stream, as an empty file would.
    std::string content;
    char chunk[4096];
    // The last short chunk makes read fail while gcount still reports its bytes: 5000 bytes arrive
    // as 4096 and then 904, and the next read gets 0 and ends the loop.
    while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
        content.append(chunk, static_cast<size_t>(in.gcount()));
    }
    // Reaching the end of the file sets eofbit and failbit but not badbit, so this test singles
    // out real read errors.
    if (in.bad())
        return false;
    text.swap(content);
    return true;
}

bool fileExists(const std::string& path)
{
    std::ifstream in(path, std::ios::in);
    const bool opened = in.is_open();
    in.close();
    return opened;
}

bool isDirectory(const std::string& path)
{
    boost::system::error_code ec;
    // ec only keeps status from throwing; it needs no test, because an error yields a type other
    // than directory_file.
    return fs::status(path, ec).type() == fs::directory_file;
}

bool isSymbolicLink(const std::string& path)
{
    boost::system::error_code ec;
    // status follows links and describes the target, while symlink_status below describes the path
    // itself, so both calls are needed.
    const fs::file_status target = fs::status(path, ec);
    // Missing paths, dangling links and errors such as an unsearchable folder all answer no.
    if (target.type() == fs::status_error || target.type() == fs::file_not_found ||
        target.type() == fs::directory_file)
        return false;
    const fs::file_status link = fs::symlink_status(path, ec);
    return !ec && link.type() == fs::symlink_file;
}

bool getFileSize(const std::string& path, uint64_t& size)
{
    FILE* file = fopen64(path.c_str(), "r");
    if (file == nullptr)
        return false;
    bool measured = false;
    // The position after seeking to the end is the size, and the 64-bit calls keep it right beyond
    // 2 GiB.
    if (fseeko64(file, 0, SEEK_END) == 0) {
        const off64_t end = ftello64(file);
        if (end >= 0) {
            size = static_cast<uint64_t>(end);
            measured = true;
        }
    }
    fclose(file);
    return measured;
}

bool writeStringToFile(const std::string& path, const std::string& text, bool append)
{
    // out without app truncates at opening, so the old content is gone before the first character
    // is written.
    std::ofstream out(path, append ? std::ios::out | std::ios::app : std::ios::out);
    if (!out.is_open())
        return false;
    out << text;
    const bool written = !out.fail() && !out.bad();
    out.close();
    return written;
}

bool writePayloadToFile(const std::string& path, const Payload& payload, bool append)
{
    // Checked before opening so that a write of nothing never truncates an existing file.
    if (payload.getData() == nullptr || payload.getSize() == 0)
        return false;
    const std::ios::openmode mode =
        append ? std::ios::out | std::ios::binary | std::ios::app : std::ios::out | std::ios::binary;
    std::ofstream out(path, mode);
    if (!out.is_open())
        return false;
    out.write(reinterpret_cast<const char*>(payload.getData()), payload.getSize());
    const bool written = !out.fail() && !out.bad();
    out.close();
    return written;
}

std::unique_ptr<PathValidator> PathValidator::m_instance;

PathValidator& PathValidator::getInstance()
{
    // After destroyInstance the next call builds a new validator with an empty list, so the
    // allowed folders must be added again.
    if (!m_instance)
        m_instance.reset(new PathValidator());
    return *m_instance;
}

void PathValidator::destroyInstance()
{
    // References obtained earlier from getInstance dangle from here on.
    m_instance.reset();
}

void PathValidator::clear()
{
    m_allowedPaths.clear();
}

bool PathValidator::addAllowedPath(const std::string& directory)
{
    std::string canonical = directory;
    if (!canonicalize(canonical))
        return false;
    m_allowedPaths.push_back(canonical);
    return true;
}

bool PathValidator::canonicalize(std::string& path) const
{
    std::replace(path.begin(), path.end(), '\\', '/');
    boost::system::error_code ec;
    const fs::path base = fs::current_path(ec);
    if (ec)
        return false;
    // A relative path is resolved against base. canonical fails for a path that does not exist, so
    // validated writes reach existing files only.
    const fs::path canonical = fs::canonical(path, base, ec);
    if (ec)
        return false;
    path = canonical.string();
    return true;
}

bool PathValidator::isInAllowedDirectory(const std::string& path) const
{
    boost::system::error_code ec;
    fs::path directory(path);
    // "/data/logs/a.txt" is judged by "/data/logs", while a folder is judged as itself.
    if (fs::status(directory, ec).type() != fs::directory_file)
        directory = directory.parent_path();
    for (const std::string& allowed : m_allowedPaths) {
        // Identity, not containment: a subfolder of an allowed folder does not match.
        boost::system::error_code entryError;
        const bool same = fs::equivalent(allowed, directory, entryError);
        // An error on one entry only skips that entry; the remaining folders are still tried.
        if (!entryError && same)
            return true;
    }
    return false;
}

bool PathValidator::isAllowed(std::string& path) const
{
    // The order matters: isInAllowedDirectory expects the canonical text that canonicalize has
    // just written into path.
    return canonicalize(path) && isInAllowedDirectory(path);
}

Payload PathValidator::readFileToPayload(const std::string& path) const
{
    std::string canonical = path;
    if (!isAllowed(canonical))
        return Payload();
    // The qualifier is required, since the bare name would find this method again and recurse
    // without end.
    return secure_file::readFileToPayload(canonical);
}

std::string PathValidator::readFileToString(const std::string& path) const
{
    std::string canonical = path;
    if (!isAllowed(canonical))
        return "";
    return secure_file::readFileToString(canonical);
}

bool PathValidator::writeStringToFile(const std::string& path, const std::string& text, bool append) const
{
    std::string canonical = path;
    // A refusal stops at the && before anything is opened, so the target is not truncated.
    return isAllowed(canonical) && secure_file::writeStringToFile(canonical, text, append);
}

bool PathValidator::writePayloadToFile(const std::string& path, const Payload& payload, bool append) const
{
    std::string canonical = path;
    return isAllowed(canonical) && secure_file::writePayloadToFile(canonical, payload, append);
}

bool PathValidator::fileExists(const std::string& path) const
{
    std::string canonical = path;
    return isAllowed(canonical) && secure_file::fileExists(canonical);
}

bool PathValidator::getFileSize(const std::string& path, uint64_t& size) const
{
    std::string canonical = path;
    return isAllowed(canonical) && secure_file::getFileSize(canonical, size);
}

} // namespace secure_file
} // namespace core
} // namespace zol
