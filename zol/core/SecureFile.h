#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/Payload.h"

namespace zol {
namespace core {
namespace secure_file {

// The toolkit's file access. The plain functions use a path exactly as given (relative paths
// against the current folder), tell success only by their return value and never log or
// throw; every failure gives the empty answer (empty Payload, empty text or false).

// The whole file; empty when it cannot be read or does not fit a 32-bit size.
Payload readFileToPayload(const std::string& path);
// The whole file as text; empty when it cannot be opened or read.
std::string readFileToString(const std::string& path);
// Stores the whole file in text; false, with text untouched, when it cannot be opened or read,
// so that an empty file and an unreadable one can be told apart.
bool readFileToString(const std::string& path, std::string& text);
// True when the file can be opened for reading.
bool fileExists(const std::string& path);
// True when the path names a folder (links followed); false on any error.
bool isDirectory(const std::string& path);
// True when the path is a symbolic link to something that exists and is not a folder; false
// on any error.
bool isSymbolicLink(const std::string& path);
// Stores the file's size; false, with size untouched, when it cannot be opened or measured.
bool getFileSize(const std::string& path, uint64_t& size);
// Truncates (or appends to) the file and writes the text; true when every character was written.
bool writeStringToFile(const std::string& path, const std::string& text, bool append);
// Writes the payload's bytes; a payload without bytes answers false and leaves the file untouched.
bool writePayloadToFile(const std::string& path, const Payload& payload, bool append);

// The validated form of the file functions: a path is reduced to its canonical form (every link
// resolved, backslashes read as "/") and used only when it lies directly in one of the allowed
// folders; a subfolder of an allowed folder is not allowed. A refusal gives the empty answer
// and touches no file. One instance per process, created empty on first use; not thread-safe.
class PathValidator {
public:
    static PathValidator& getInstance();
    static void destroyInstance();

    void clear();
    // Appends the canonical form of directory; false when it cannot be canonicalized.
    bool addAllowedPath(const std::string& directory);
    // Replaces backslashes by "/" (kept even on failure), then the text by its canonical
    // absolute form; false when the path does not exist or cannot be resolved.
    bool canonicalize(std::string& path) const;
    // True when the folder of a canonical path (the path itself when it is a folder) is the
    // same file-system object as an allowed folder; false on any file-system error.
    bool isInAllowedDirectory(const std::string& path) const;
    bool isAllowed(std::string& path) const;

    Payload readFileToPayload(const std::string& path) const;
    std::string readFileToString(const std::string& path) const;
    bool writeStringToFile(const std::string& path, const std::string& text, bool append) const;
    bool writePayloadToFile(const std::string& path, const Payload& payload, bool append) const;
    bool fileExists(const std::string& path) const;
    bool getFileSize(const std::string& path, uint64_t& size) const;

private:
    PathValidator() = default;

    static std::unique_ptr<PathValidator> m_instance;
    std::vector<std::string> m_allowedPaths;
};

} // namespace secure_file
} // namespace core
} // namespace zol
