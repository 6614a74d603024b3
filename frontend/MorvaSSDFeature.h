#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/FeatureLibrary.h"
#include "zol/core/FileAccess.h"
#include "zol/core/Property.h"
#include "zol/core/PropertyMap.h"
#include "zol/core/Status.h"
#include "zol/core/XmlElement.h"
#include "zol/core/XmlObject.h"
#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"
#include "zol/interfaces/zoli/interface/RequestBuilder.h"

namespace cli {
namespace framework {
class ObjectResult;
} // namespace framework
} // namespace cli

namespace pal {
namespace morvassd {

// The drive feature: publishes the drive commands and carries each out as one XML job of the
// maker's feature library, which it loads before every drive command and unloads when it is
// destroyed. It reads the debug-log and LSI adapter switches from the configuration file at
// configPath through files, talks to the library through library, and shows its notices and
// questions on console and reads the answers from input (standard error and standard input
// unless a test says otherwise). All four must outlive the feature. Owned by the framework once
// registered; every result an operation returns is new and belongs to the caller, and an
// operation that may fail answers null to mean "go on".
class MorvaSSDFeature : public cli::framework::FeatureBase {
public:
    // The code of every drive command refused for a bad target or value.
    static constexpr int32_t CODE_BAD_VALUE = 8;

    MorvaSSDFeature(const std::string& configPath, const zol::core::secure_file::FileAccess& files,
                    FeatureLibrary& library, std::ostream& console = std::clog,
                    std::istream& input = std::cin);
    // Calls the library's Unload when a library is open, then closes it.
    ~MorvaSSDFeature() override;

    // Loads the library, then runs the command's handler; an id without a command is answered
    // as not implemented, but only once the library has loaded. A typed value that no request
    // document can carry (see cli::framework::stringIsXmlText, line breaks allowed) is refused
    // with error 8 first, before the library is loaded.
    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsed) override;
    // Appends the published drive commands, in publication order.
    void getPaths(std::vector<cli::framework::CommandSpec>& commands) override;

    // Library loading. Each answers null or a new error result (code 1 or 4).
    cli::framework::ResultBase* loadLibrary();
    cli::framework::ResultBase* configureLibraryLogging();
    bool isLSIAdapterEnabled();

    // The job exchange. The send step adds the supported products and the firmware-module
    // folders to request, writes it and hands it to the library; reply receives the reply text
    // and status the reply's status, even when the job failed. Null when the job succeeded.
    cli::framework::ResultBase* sendJobWithStatus(zol::core::xml::XmlObject& request, std::string& reply,
                                                  zol::core::Status& status);
    cli::framework::ResultBase* sendJob(zol::core::xml::XmlObject& request, std::string& reply);
    // Sends request and converts the reply's output, or answers the exchange's failure.
    cli::framework::ResultBase* sendJobForOutput(zol::core::xml::XmlObject& request);
    cli::framework::ResultBase* receiveResponse(uint64_t jobId, std::string& reply,
                                                zol::core::Status& status);
    // Null unless a status object at the top two levels of root reports a failure, else error 3
    // with the first failing object's message. status takes the category, message and code
    // (as replyStatusCode reads it) of that object, or of the first one when none fails, and
    // stays as it was when there is none.
    cli::framework::ResultBase* checkResponseStatus(const zol::core::xml::XmlElement& root,
                                                    zol::core::Status& status);
    // What a reply status's Code text means, the same for the reply as a whole and for each
    // drive: 0 (success) only for decimal digits of value 0 ("0", "00"); the number for
    // decimal 1 to 255; 3 for any other text (words, signs, fractions, "0x" forms, the empty
    // text, 256 and above), so that no failure can reach the shell as exit status 0.
    static int32_t replyStatusCode(const std::string& code);

    // Reply conversion. getOutputResult never answers null: the reply's "output" object as a
    // tree of object results (empty when there is none), its code taken from the reply's
    // status fields; xmlToResult converts one object and everything below it.
    cli::framework::ResultBase* getOutputResult(const std::string& reply);
    cli::framework::ResultBase* xmlToResult(const zol::core::xml::XmlObject& object);

    // Reads the "-morvassd" target into driveId, upper-cased, checking the bounds of an index, a
    // physical-drive path or a serial number. rule says whether the target and its value are
    // required. Null when the handler may go on, else a new error result with code 8.
    cli::framework::ResultBase* resolveDriveTarget(const cli::framework::ParsedCommand& parsed,
                                                   std::string& driveId,
                                                   const cli::framework::CommandSpecPart& rule);

    // A new error result with the code and message; the drive feature's errors carry no
    // description.
    static cli::framework::ResultBase* errorResult(int32_t code, const std::string& message);
    // The one check of a value the user typed for a typed property: parses text into
    // property and answers whether its type takes it. A bare hexadecimal prefix ("0x", "0X",
    // "-0x") is refused for every type but "string", since the toolkit would read it as 0, and
    // a signed number must fit its type. After a refusal the value is not to be used.
    static bool takesValue(zol::core::Property& property, const std::string& text);
    // Whether text is a bare hexadecimal prefix, signed or not ("0x", "0X", "-0x"): the toolkit
    // reads one as 0, so a number the user never finished would be sent as 0. Every check that
    // refuses such a value asks this one.
    static bool isBareHexPrefix(const std::string& text);
    // Appends to request, for each descriptor whose key was typed as a property, the
    // descriptor holding the parsed value, with the value text as typed. Null, or error 8
    // "Invalid <key> given <text>" for the first text takesValue refuses; the request is then
    // part-built and must not be sent.
    static cli::framework::ResultBase*
    addTypedProperties(const zol::interfaces::zoli::Request& request,
                       const cli::framework::ParsedCommand& parsed,
                       const std::vector<zol::core::Property>& descriptors);
    // Appends to request, for each descriptor whose key was typed as a property, the value
    // text as typed: these are the library's to check against the drive. Only a bare
    // hexadecimal prefix of a number is refused, with the same error 8, as it would reach the
    // library as 0.
    static cli::framework::ResultBase*
    addPropertiesAsTyped(const zol::interfaces::zoli::Request& request,
                         const cli::framework::ParsedCommand& parsed,
                         const std::vector<zol::core::Property>& descriptors);
    // Error 8 "Invalid <key> given <text>".
    static cli::framework::ResultBase* invalidPropertyValue(const zol::core::Property& descriptor,
                                                            const std::string& text);
    // Error 8 "Invalid value for -namespace target. The value must be a valid namespace ID.",
    // for the identify and namespace commands alike.
    static cli::framework::ResultBase* invalidNamespaceId();
    // Whether the command carries "-force", which skips every confirmation.
    static bool isForced(const cli::framework::ParsedCommand& parsed);

    // The handlers of the drive command table, one file per group of commands.
    // DriveShowCommands.cpp: the drive overview, SMART, sensor, performance and eye-diagram views.
    cli::framework::ResultBase* showProperties(const std::string& jobName,
                                               const cli::framework::ParsedCommand& parsed);
    // DriveSetCommands.cpp: every set command and the CRC reset.
    cli::framework::ResultBase* setProperty(zol::core::Property property, const std::string& jobName,
                                            const cli::framework::ParsedCommand& parsed);
    // DriveFirmwareCommands.cpp.
    cli::framework::ResultBase* updateFirmware(const cli::framework::ParsedCommand& parsed);
    // DriveIdentifyCommands.cpp: the identify structures (controllerList false) and the NVMe
    // controller list (true).
    cli::framework::ResultBase* showIdentify(bool controllerList,
                                             const cli::framework::ParsedCommand& parsed);
    // DriveTargetJobs.cpp: self-test, standby, HDA temperature, PHY counters, latency
    // statistics and NVMe logs; and the read scan.
    cli::framework::ResultBase* runTargetJob(const std::string& jobName,
                                             const cli::framework::ParsedCommand& parsed);
    cli::framework::ResultBase* startReadScan(const std::string& jobName,
                                              const cli::framework::ParsedCommand& parsed);
    // DriveFormatCommands.cpp: delete and NVMe format.
    cli::framework::ResultBase* formatDrive(const std::string& formatType,
                                            const cli::framework::ParsedCommand& parsed);
    // DriveNamespaceCommands.cpp: namespace create, delete, attach and detach.
    cli::framework::ResultBase* manageNamespace(const std::string& action,
                                                const cli::framework::ParsedCommand& parsed);
    // DriveLogDump.cpp: the binary log dumps. writePayloadFile saves each drive object's log
    // bytes of a dump reply: to destination when it is not empty, written as the user means
    // it (FileAccess::writeThrough), else to a file named from the object's "name" and "key"
    // in the working folder, made safe as a file name and never followed through a link
    // (FileAccess::writeWhole), which destination then holds. A path is written once: a later
    // drive object for it is refused. One entry per drive object tells where the bytes went or
    // why they did not; the result's code is 0 when every drive object saved its file, else
    // that of the last one that did not: the library's code for the drive, or 3. A dump of one
    // selected drive whose reply holds no drive object is error 3 "No Payload data found"; a
    // dump of every drive whose reply holds none is an empty result.
    cli::framework::ResultBase* dumpBinaryLog(const std::string& jobName,
                                              const cli::framework::ParsedCommand& parsed);
    cli::framework::ObjectResult* writePayloadFile(std::string response, std::string& destination);

    const std::string& getName() const { return name; }
    const std::vector<std::string>& getSupportedProducts() const { return supportedProducts; }
    bool isLibraryLoaded() const { return libraryLoaded; }
    // Where the handlers write notices and questions, and read answers.
    std::ostream& getConsole() const { return console; }
    std::istream& getInput() const { return input; }

private:
    MorvaSSDFeature(const MorvaSSDFeature&) = delete;
    MorvaSSDFeature& operator=(const MorvaSSDFeature&) = delete;

    // The tree of reply: the accepted reply's when reply is its text, else parsed afresh (null
    // when it does not parse). The accepted reply is released either way.
    std::unique_ptr<zol::core::xml::XmlElement> takeReplyTree(const std::string& reply);
    // The first child object of a reply root whose category is "output" in any case; null
    // when there is none.
    static const zol::core::xml::XmlObject* outputObject(const zol::core::xml::XmlElement& root);
    // The configuration file's properties; null when the file is empty or not XML.
    std::unique_ptr<zol::core::PropertyMap> readConfiguration() const;

    std::string name;
    const std::string configPath;
    const zol::core::secure_file::FileAccess& files;
    FeatureLibrary& library;
    std::ostream& console;
    std::istream& input;
    // Which of the library's functions the last load found.
    bool sendXmlMessage;
    bool receiveXmlMessage;
    bool enableLogger;
    bool libraryLoaded;
    std::vector<std::string> supportedProducts;
    // The tree of the last reply accepted and its text: the handler converts that same text
    // next, and a reply of many megabytes is then parsed once, not twice.
    std::string acceptedReplyText;
    std::unique_ptr<zol::core::xml::XmlElement> acceptedReply;
};

} // namespace morvassd
} // namespace pal
