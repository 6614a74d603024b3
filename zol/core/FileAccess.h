#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "zol/core/Payload.h"

namespace zol {
namespace core {
namespace secure_file {

// Held by a writer from before it reads a file until after it has replaced it, so that
// writers of the same file take turns and none works from a text another has replaced
// meanwhile. Released when destroyed; readers take none.
class UpdateLock {
public:
    virtual ~UpdateLock();
};

// The whole-file operations a unit needs from the disk, behind one interface so that the unit
// gets them through its constructor: `main` passes a DiskFileAccess, tests an in-memory fake.
// Operations tell success only by their return value and never log or throw.
class FileAccess {
public:
    virtual ~FileAccess();

    // Stores the whole file in text; false, with text untouched, when it cannot be read.
    virtual bool readWhole(const std::string& path, std::string& text) const = 0;
    // True when the file is there to be read.
    virtual bool exists(const std::string& path) const = 0;
    // Replaces the file whole and atomically, so a reader sees the old or the new text, never
    // a part of one. A symbolic link is rewritten where it points and stays a link; a replaced
    // file keeps its mode, owner and group, a new one takes what an ordinary create gives.
    // False, with nothing changed, when the file was not replaced.
    virtual bool replaceWhole(const std::string& path, const std::string& text) const = 0;
    // Makes bytes the whole content of the file at path, creating it or replacing it whole
    // and atomically, as replaceWhole does, for a file whose name may come from outside: a
    // symbolic link at path is never followed and, like anything else there that is not a
    // regular file, is left as it is, and the write fails. False, with nothing changed, when
    // the file was not written.
    virtual bool writeWhole(const std::string& path, const Payload& bytes) const = 0;
    // Makes bytes the content of what the user's own path names, as the system resolves it and
    // as a shell redirection would take it. Every link on the way is followed, and then:
    // - a name whose folder the system resolves to this process's own list of open files (a
    //   proc file system's "fd" folder of this process or of one of its threads, wherever that
    //   file system is mounted) and that is an entry there stands for that open descriptor, as
    //   /dev/stdout, /dev/fd/N and /dev/fd/../../self/fd/N do: it is written through the
    //   descriptor, at its own offset and in its own append mode, and is never reopened, cut
    //   or closed. An entry missing there (a closed descriptor, "01") fails;
    // - a name that ends in a folder ("/", "/." or "/..") fails;
    // - a regular file, or a new one, in a folder that can be written, wherever it lies (/dev/shm
    //   too), is replaced whole and atomically as replaceWhole does; a symbolic link is
    //   followed and stays a link, and a dangling one gets the file it names;
    // - a device or a FIFO (the write waits for a reader) is opened and written in place, as is
    //   an existing regular file in a folder that refuses the temporary file or its rename, or
    //   that is a mount point (a file bind-mounted there). Such a file is first given room for
    //   the new length without being cut, so a full file system leaves its old bytes untouched;
    //   it is cut to the new length once written. Where the file system gives no room ahead,
    //   the file is emptied and then written, and a write that fails part way leaves what it
    //   had written.
    // A regular file, in place or replaced, whose new length exceeds the process's file-size
    // limit (the soft RLIMIT_FSIZE) fails before a byte is written or a file made, so that no
    // SIGXFSZ is raised and the old bytes all stay. False for a folder, a socket or a path that
    // cannot be opened for writing, with nothing changed, and for any write that did not take
    // every byte.
    virtual bool writeThrough(const std::string& path, const Payload& bytes) const = 0;
    // Waits for the update lock of the file; null when it cannot be taken, in which case the
    // file cannot be replaced either.
    virtual std::unique_ptr<UpdateLock> lockForUpdate(const std::string& path) const = 0;
};

// The real disk. Only regular files (or links to them) are read or replaced: a device, a
// FIFO or a folder at the path is never opened for reading, never waited on and never
// replaced, and writeWhole does not even follow a link; only writeThrough writes anything
// else, in place. A file larger than the read limit counts as unreadable, so that no file can
// make a read take unbounded time or memory. A replace writes the new content to an unnamed
// file in the folder of the file, then links it under a short name of its own there and at
// once renames that over the file, so a writer killed even by SIGKILL during the write leaves
// no file behind. The short name exists only between those two consecutive calls, and a writer
// killed just then leaves it; a new file is linked straight at its name, with no such moment.
// Where the file system has no unnamed files, or /proc is missing, the temporary file is made
// under a short name of its own; the termination signals are held back while it exists, but
// SIGKILL can leave it. The update lock is an advisory lock on the folder the file is
// replaced in, which the kernel releases when its holder dies. Holds no state beyond the
// limit; one instance serves every caller. Every replace, and every write of a regular file in
// place, fails untouched when the new length exceeds the process's file-size limit.
class DiskFileAccess : public FileAccess {
public:
    // Ample for a settings file; a configuration never comes near it.
    static constexpr uint32_t DEFAULT_READ_LIMIT = 1024 * 1024;

    explicit DiskFileAccess(uint32_t readLimit = DEFAULT_READ_LIMIT);

    bool readWhole(const std::string& path, std::string& text) const override;
    bool exists(const std::string& path) const override;
    bool replaceWhole(const std::string& path, const std::string& text) const override;
    bool writeWhole(const std::string& path, const Payload& bytes) const override;
    bool writeThrough(const std::string& path, const Payload& bytes) const override;
    std::unique_ptr<UpdateLock> lockForUpdate(const std::string& path) const override;

private:
    const uint32_t readLimit;
};

} // namespace secure_file
} // namespace core
} // namespace zol
