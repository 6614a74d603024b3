#include "tests/e2e/support/StandinRun.h"

#include <filesystem>
#include <system_error>

#include "tests/support/Fixtures.h"

namespace vexra::test {

namespace fs = std::filesystem;

namespace {
const std::string LIBRARY_NAME = "libMorva.SSDFeatures.so.2.0.0";
const std::string KNOB_PREFIX = "VEXRA_STANDIN_";

// A line feed at the end adds no empty last line, but empty lines in between are kept: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

void copyLibrary(const std::string& from, const std::string& to)
{
    // Overwriting lets a test exchange one variant for another. An error is dropped here, so a
    // library that could not be copied shows only in the results of a later run.
    std::error_code ignored;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ignored);
}

// The log writes a request's backslashes, line feeds and carriage returns escaped.
std::string unescape(const std::string& text)
{
    std::string result;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // Steps over the escaped character as well, so that an escaped backslash followed by
            // "n" stays a backslash and an "n" and does not become a line feed. A lone backslash
            // at the end is kept as it is.
            const char next = text[++i];
            result += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            result += text[i];
        }
    }
    return result;
}
} // namespace

StandinRun::StandinRun() : folder("vexra-drive")
{
    cleanInstallFolder();
    // Unlike the clean-up, this copy throws on failure, since no run makes sense without the
    // executable.
    fs::copy_file(VEXRA_BINARY, executable());
    fs::permissions(executable(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

StandinRun::~StandinRun()
{
    cleanInstallFolder();
    // Only a run as the unprivileged user opened the install folder to others, so only then is it
    // closed again to everyone but its owner.
    if (unprivileged) {
        std::error_code ignored;
        fs::permissions(installDir(), fs::perms::owner_all, ignored);
    }
}

void StandinRun::cleanInstallFolder()
{
    std::error_code ignored;
    // remove_all also clears a folder standing at the configuration file's path. Neither call
    // throws, and a file that does not exist is no error.
    fs::remove_all(configFilePath(), ignored);
    fs::remove(installedLibrary(), ignored);
}

std::string StandinRun::installedLibrary()
{
    return installDir() + LIBRARY_NAME;
}

std::string StandinRun::builtLibrary(const std::string& lacking)
{
    const std::string dir = VEXRA_STANDIN_DIR;
    return lacking.empty() ? dir + "/" + LIBRARY_NAME : dir + "/no-" + lacking + "/" + LIBRARY_NAME;
}

std::string StandinRun::libraryFile() const
{
    return folder.at(LIBRARY_NAME);
}

void StandinRun::besideExecutable(const std::string& lacking)
{
    copyLibrary(builtLibrary(lacking), libraryFile());
}

void StandinRun::inInstallFolder(const std::string& lacking)
{
    copyLibrary(builtLibrary(lacking), installedLibrary());
}

void StandinRun::configure(const std::string& enableLog, const std::string& logFile,
                           const std::string& enableLSIAdapter)
{
    writeFile(configFilePath(), configDocument(enableLog, logFile, enableLSIAdapter));
}

void StandinRun::serve(const std::string& reply)
{
    writeFile(folder.at("reply.xml"), reply);
    // The knob carries the file's path, not the reply itself. A second call overwrites the same
    // file, so the last reply counts.
    knob("REPLY", folder.at("reply.xml"));
}

void StandinRun::asUnprivilegedUser()
{
    unprivileged = true;
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    std::error_code ignored;
    fs::permissions(folder.path(), open, ignored);
    fs::permissions(executable(), open, ignored);
    fs::permissions(installDir(), open, ignored);
    // The log must exist and be writable beforehand, because the other user may read and enter the
    // folder but not create files in it.
    writeFile(folder.at("calls.log"), "");
    fs::permissions(folder.at("calls.log"), fs::perms::all, ignored);
    configure("false", "/var/log/ZOLI.log", "false");
}

std::vector<std::string> StandinRun::command(const std::vector<std::string>& args) const
{
    std::vector<std::string> words;
    if (unprivileged) {
        // setpriv comes first so that all that follows runs as the other user: setpriv, env with
        // its assignments, vexra, then the arguments. The user and group ids are the same number.
        const std::string id = std::to_string(UNPRIVILEGED_ID);
        words = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
    }
    words.push_back("/usr/bin/env");
    // The default log path is given only when the test has not set its own, which the loop below
    // then passes on.
    if (knobs.count("LOG") == 0) {
        words.push_back(KNOB_PREFIX + "LOG=" + folder.at("calls.log"));
    }
    for (const auto& knob : knobs) {
        words.push_back(KNOB_PREFIX + knob.first + "=" + knob.second);
    }
    words.push_back(executable());
    words.insert(words.end(), args.begin(), args.end());
    return words;
}

ProcessResult StandinRun::launch(const std::vector<std::string>& wrapper,
                                 const std::vector<std::string>& args, const std::string& input)
{
    std::vector<std::string> words = wrapper;
    const std::vector<std::string> vexra = command(args);
    words.insert(words.end(), vexra.begin(), vexra.end());
    // Copied before the erase, which would leave a reference to the first word pointing at
    // something else. With an empty wrapper the program is env, or setpriv for the unprivileged
    // user.
    const std::string program = words.front();
    words.erase(words.begin());
    return runProcess(program, words, input, nullptr, workingFolder);
}

ProcessResult StandinRun::run(const std::vector<std::string>& args, const std::string& input)
{
    return launch({}, args, input);
}

ProcessResult StandinRun::runInShell(const std::string& before, const std::vector<std::string>& args,
                                     const std::string& redirections)
{
    // The extra "sh" becomes $0, so "$@" starts at the real program and keeps each argument whole,
    // blanks included. With "ulimit -f 8;" and "> out.bin" the shell reads: ulimit -f 8; exec "$@"
    // > out.bin. Through exec the command takes the shell's place, so no shell stands between it
    // and the reported status.
    return launch({"/bin/sh", "-c", before + " exec \"$@\" " + redirections, "sh"}, args, "");
}

ProcessResult StandinRun::runUnder(const std::vector<std::string>& wrapper,
                                   const std::vector<std::string>& args)
{
    return launch(wrapper, args, "");
}

std::vector<std::string> StandinRun::calls() const
{
    return lines(readFile(folder.at("calls.log")));
}

std::vector<std::string> StandinRun::requests() const
{
    const std::string prefix = "SendXMLMessage ";
    std::vector<std::string> result;
    for (const std::string& call : calls()) {
        if (call.rfind(prefix, 0) == 0) {
            // One more word stands between the call's name and the text: "SendXMLMessage 1 <a>"
            // gives "<a>". Splitting the log into lines first is sound because line feeds inside a
            // request are escaped, and they are restored only here.
            const std::string::size_type text = call.find(' ', prefix.size());
            result.push_back(unescape(call.substr(text + 1)));
        }
    }
    return result;
}

} // namespace vexra::test
