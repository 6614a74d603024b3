/*
 * Runs a drive command in a fixed order: the typed values are checked, the feature library is
 * opened, checked and set up, and then the handler from the command table is called with this
 * object. The remaining methods are helpers for handlers: they check the drive target and turn
 * typed properties into request entries. Among the checks a null result means "go on", and
 * anything else is a new error result to hand back. The library stays open after a command, so the
 * next one opens it afresh and the destructor unloads and closes it.
 */
#include "frontend/MorvaSSDFeature.h"

#include <cstdint>
#include <map>

#include "features/ProductIdentifiers.h"
#include "frontend/DriveCommandTable.h"
#include "frontend/MorvaSSDGlobals.h"
#include "frontend/SystemFeature.h"
#include "zol/core/GlobalLogging.h"
#include "zol/core/PropertyTypes.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/ErrorResult.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "zol/interfaces/zoli/interface/JobConstants.h"

namespace pal {
namespace morvassd {

namespace {

const std::string FEATURE_NAME = "MorvaSSD";
// Compared for equality, so a higher version is refused just as a lower one is.
const uint64_t LIBRARY_VERSION = 20000400;
const int32_t LOAD_MODE = 1;
const int32_t LOGGER_ARGUMENT_A = 0;
const int32_t LOGGER_ARGUMENT_B = 1;
const std::string SWITCH_ON = "true";
// Kept in upper case because it is searched for in a target that has been upper-cased.
const std::string PHYSICAL_DRIVE = "PHYSICALDRIVE";
// Limits the digits, not the value: "9999" passes, while "10000" and "00001" are both out of
// range.
const std::string::size_type MAX_INDEX_DIGITS = 4;
const std::string::size_type MAX_DRIVE_NUMBER_LENGTH = 4;
const std::string::size_type MAX_SERIAL_NUMBER_LENGTH = 60;

const int32_t CODE_LIBRARY = 1;
const int32_t CODE_CONFIGURATION = 4;

const std::string MESSAGE_LIBRARY_NOT_FOUND = "Failed to find valid library: ";
const std::string MESSAGE_OPEN_FAILED = "Failed to open connection to ZOL Interface.";
const std::string MESSAGE_WRONG_VERSION = "Invalid ZOL Interface version.";
const std::string MESSAGE_FUNCTIONS_MISSING = "Failed to load ZOL Interface functions.";
const std::string MESSAGE_BAD_CONFIGURATION = "Invalid or corrupted configuration file: ";
const std::string MESSAGE_BAD_LOG_FILE = "Invalid debug LogFile given: ";
const std::string MESSAGE_TARGET_NOT_FOUND = "-morvassd target not found.";
const std::string MESSAGE_TARGET_VALUE_MISSING = "Must specify an morva ssd index.";
const std::string MESSAGE_INDEX_OUT_OF_RANGE = "Index Out of Range.";
const std::string MESSAGE_BAD_PHYSICAL_DRIVE = "Invalid Physical Drive Path";
const std::string MESSAGE_BAD_TARGET = "Invalid morvassd target";
const std::string MESSAGE_INVALID_PREFIX = "Invalid ";
const std::string MESSAGE_GIVEN = " given ";
const std::string MESSAGE_INVALID_NAMESPACE =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";
const std::string MESSAGE_UNSENDABLE_PREFIX = "Invalid value for ";
const std::string MESSAGE_UNSENDABLE_SUFFIX =
    ". A drive request cannot carry control characters other than tab, line feed and carriage "
    "return, bytes that are not UTF-8, U+FFFE or U+FFFF.";
const char MINUS = '-';

// The products whose drives the library is to manage, in the order the library expects them.
std::vector<std::string> supportedProductList()
{
    namespace products = zol::features::product_identifiers::morva_ssd::products;
    return {products::Plovandi,
            products::Stoverun,
            products::Stoverun_7MM,
            products::Stoverun_DP,
            products::Stoverun_M2,
            products::Stoverun_X8,
            products::StoverunRefresh,
            products::StoverunRefresh_DP,
            products::StoverunRefresh_M2,
            products::StoverunRefresh_QLC,
            products::StoverunRefresh_QLC_16k_IU,
            products::Juniveld,
            products::Juniveld_DP,
            products::Fjellomar,
            products::Fjellomar_M2,
            products::Ulvorra,
            products::Bremmitar,
            products::Bremmitar_X8,
            products::Imbrevar_10,
            products::Imbrevar_3,
            products::ImbrevarSE_L95,
            products::ImbrevarSE_L95_E,
            products::ImbrevarSE_HD,
            products::Gaskarone_DC,
            products::Ossravel_DC,
            products::Bravostin,
            products::Keswindle_DC,
            products::Jorrimak,
            products::Cobbrelin,
            products::CobbrelinRefresh,
            products::Vantrelle_DC,
            products::Yostermund,
            products::Yostermund3,
            products::Zelvaney,
            products::Zelvaney_HD,
            products::Zelvaney_M2,
            products::Zelvaney_Oppeltra,
            products::Farnquill,
            products::Farnquill_Refresh};
}

// The value text of a configuration switch or path; "" when the file does not hold it.
std::string configurationValue(const zol::core::PropertyMap& config, const zol::core::Property& descriptor)
{
    const zol::core::PropertyMap::const_iterator found = zol::core::findProperty(config, descriptor.getKey());
    // A missing key and an empty value look the same to the callers.
    return found == config.end() ? std::string() : pal::system::configValueText(found->second);
}

bool isSwitchOn(const zol::core::PropertyMap& config, const zol::core::Property& descriptor)
{
    // A switch the file does not hold reads as "" and so counts as off, as does other text such as
    // "1" or "yes".
    return zol::core::strings::equals(configurationValue(config, descriptor), SWITCH_ON, true);
}

// A number typed as a bare "0x" would quietly go as 0 (a drive's default mode, the first
// format, page 0); a string's text is the library's to read.
bool isUnfinishedNumber(const zol::core::Property& descriptor, const std::string& text)
{
    return descriptor.getType() != zol::core::typeNameString() && MorvaSSDFeature::isBareHexPrefix(text);
}

// The record keeps only the low bits of a signed value, so a number too large for the
// type would be sent as some other, smaller number. Decimal text is a number and must not
// pass the largest positive value; hexadecimal text is a bit pattern of the type's width
// ("0xFFFFFFFF" is -1 for a 32-bit value).
bool fitsSignedType(const std::string& type, const std::string& text)
{
    std::string patternType;
    uint64_t largest = 0;
    // Each signed type is paired with the unsigned type of the same width and its own largest
    // positive value. For the 16-bit type, decimal "32768" is above 32767 and is refused, while
    // "0x8000" is tried as an unsigned 16-bit pattern and fits.
    if (type == zol::core::typeNameSint16()) {
        patternType = zol::core::typeNameUint16();
        largest = INT16_MAX;
    } else if (type == zol::core::typeNameSint32()) {
        patternType = zol::core::typeNameUint32();
        largest = INT32_MAX;
    } else if (type == zol::core::typeNameSint64()) {
        patternType = zol::core::typeNameUint64();
        largest = INT64_MAX;
    } else {
        // Other types have no sign bit to overflow into; takesValue has already parsed their text
        // by now.
        return true;
    }
    uint64_t number = 0;
    if (zol::core::strings::isDecimal(text)) {
        // number starts at 0, which would pass the limit, so the conversion's own answer has to be
        // tested before the comparison.
        return zol::core::strings::decimalToUint64(text, number) && number <= largest;
    }
    // A scratch property: only the status of the parse matters, and the value it takes is thrown
    // away.
    zol::core::Property pattern("", "", patternType);
    return pattern.setValueFromString(text).getCode() == 0;
}

// The first value of the map that a request document cannot carry; false when every one can.
bool unsendableValue(const std::map<std::string, std::string>& values, std::string& name)
{
    // The map is walked in key order, so with several bad values the name reported is the first by
    // key, not the first typed.
    for (const auto& value : values) {
        if (!cli::framework::stringIsXmlText(value.second, true)) {
            name = value.first;
            return true;
        }
    }
    return false;
}

} // namespace

// Stores references and flags only; the library is not opened here but by loadLibrary, once a
// command is run.
MorvaSSDFeature::MorvaSSDFeature(const std::string& configPath,
                                 const zol::core::secure_file::FileAccess& files, FeatureLibrary& library,
                                 std::ostream& console, std::istream& input)
    : cli::framework::FeatureBase(), name(FEATURE_NAME), configPath(configPath), files(files),
      library(library), console(console), input(input), sendXmlMessage(false), receiveXmlMessage(false),
      enableLogger(false), libraryLoaded(false), supportedProducts(supportedProductList())
{
    cli::framework::FunctionTrace trace(__FILE__, "MorvaSSDFeature", __LINE__);
}

MorvaSSDFeature::~MorvaSSDFeature()
{
    // A library whose opening or version check failed was closed then, so it is not unloaded.
    if (library.isOpen() && library.resolve(FeatureLibrary::Unload)) {
        // Has to come before close(), which forgets the function just resolved.
        library.unload();
    }
    library.close();
}

cli::framework::ResultBase* MorvaSSDFeature::run(const int& commandSpecId,
                                                 const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    // Typed values end up in the request document, which XML has no form for some characters
    // in; such a value is refused before the library is asked anything.
    std::string unsendable;
    // The tests stop at the first hit, so a bad target is named before a bad property, and a bad
    // property before a bad option.
    if (unsendableValue(parsed.targets, unsendable) || unsendableValue(parsed.properties, unsendable) ||
        unsendableValue(parsed.options, unsendable)) {
        return errorResult(CODE_BAD_VALUE,
                           MESSAGE_UNSENDABLE_PREFIX + unsendable + MESSAGE_UNSENDABLE_SUFFIX);
    }
    // Loading is repeated for each command. A bad configuration file or a refused debug log also
    // ends the command here, although the library itself has loaded by then.
    if (cli::framework::ResultBase* failure = loadLibrary()) {
        return failure;
    }
    const DriveCommand* command = findDriveCommand(commandSpecId);
    if (command == nullptr) {
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
    return command->handler(*this, parsed);
}

void MorvaSSDFeature::getPaths(std::vector<cli::framework::CommandSpec>& commands)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
    for (const DriveCommand& command : driveCommands()) {
        // The flag governs only this listing; run() does not look at it.
        if (command.published) {
            commands.push_back(command.buildSpec());
        }
    }
}

cli::framework::ResultBase* MorvaSSDFeature::loadLibrary()
{
    cli::framework::FunctionTrace trace(__FILE__, "loadLibrary", __LINE__);
    zol::core::global_logging::initialize();

    // Every candidate is looked at: when several exist, the last one, in the install folder,
    // is the one used.
    std::string path;
    for (const std::string& candidate : LIBRARY_CANDIDATE_PATHS) {
        if (files.exists(candidate)) {
            path = candidate;
        }
    }
    // Nothing has been opened or closed yet, so a library left open by an earlier command is still
    // open after this error.
    if (path.empty()) {
        return errorResult(CODE_LIBRARY, MESSAGE_LIBRARY_NOT_FOUND + LIBRARY_FILE_NAME);
    }

    // Opening drops whatever an earlier load had resolved, so every function used below is looked
    // up again.
    if (library.open(path) != zol::core::statusCompletedSuccessfully()) {
        library.close();
        return errorResult(CODE_LIBRARY, MESSAGE_OPEN_FAILED);
    }
    // The lookup must stand first: when it fails, getVer() is not called at all. The version is
    // settled before any other function is looked up, so nothing but GetVer is called in a library
    // with another version.
    if (!library.resolve(FeatureLibrary::GetVer) || library.getVer() != LIBRARY_VERSION) {
        library.close();
        return errorResult(CODE_LIBRARY, MESSAGE_WRONG_VERSION);
    }

    // All five lookups run before the test below, so the member flags describe this library even
    // when a required function is missing. EnableLogger and SetLSIPath are optional: without one,
    // its step is skipped and the load still succeeds.
    const bool load = library.resolve(FeatureLibrary::Load);
    sendXmlMessage = library.resolve(FeatureLibrary::SendXMLMessage);
    receiveXmlMessage = library.resolve(FeatureLibrary::ReceiveXMLMessage);
    enableLogger = library.resolve(FeatureLibrary::EnableLogger);
    const bool setLSIPath = library.resolve(FeatureLibrary::SetLSIPath);
    if (!load || !sendXmlMessage || !receiveXmlMessage) {
        library.close();
        return errorResult(CODE_LIBRARY, MESSAGE_FUNCTIONS_MISSING);
    }

    library.load(LOAD_MODE);
    cli::framework::ResultBase* loggingFailure = enableLogger ? configureLibraryLogging() : nullptr;
    // The LSI paths are passed even when the debug log was refused; the library stays loaded.
    if (isLSIAdapterEnabled() && setLSIPath) {
        for (const std::string& lsiPath : LSI_LIBRARY_PATHS) {
            library.setLSIPath(lsiPath.c_str(), static_cast<uint32_t>(lsiPath.size()));
        }
    }
    // Reached after a refused debug log too, so a command can end with error 4 while the library
    // counts as loaded.
    libraryLoaded = true;
    return loggingFailure;
}

// Reads and parses the file anew on each call, so one load may do it twice. An unreadable file
// gives null just as an empty or malformed one does, and the callers differ in what they make of
// it: configureLibraryLogging reports error 4, while isLSIAdapterEnabled takes the switch as off.
std::unique_ptr<zol::core::PropertyMap> MorvaSSDFeature::readConfiguration() const
{
    std::string text;
    if (!files.readWhole(configPath, text) || text.empty()) {
        return nullptr;
    }
    const std::unique_ptr<zol::core::xml::XmlElement> root = zol::core::XmlConverter::toXml(text);
    if (!root) {
        return nullptr;
    }
    return zol::core::XmlConverter::toPropertyMap(*root);
}

// loadLibrary calls this only when the library exports EnableLogger; without that function, a bad
// configuration file raises no error during loading.
cli::framework::ResultBase* MorvaSSDFeature::configureLibraryLogging()
{
    cli::framework::FunctionTrace trace(__FILE__, "configureLibraryLogging", __LINE__);
    const std::unique_ptr<zol::core::PropertyMap> config = readConfiguration();
    if (!config) {
        return errorResult(CODE_CONFIGURATION, MESSAGE_BAD_CONFIGURATION + configPath);
    }
    // The log file setting is not even read while the switch is off, so a wrong path there does
    // not matter.
    if (!isSwitchOn(*config, pal::system::enableLogProperty())) {
        return nullptr;
    }
    const std::string logFile = configurationValue(*config, pal::system::logFileProperty());
    const int32_t answer = library.enableLogger(logFile.c_str(), static_cast<uint32_t>(logFile.size()),
                                                LOGGER_ARGUMENT_A, LOGGER_ARGUMENT_B);
    // Only the invalid-input code counts as a refused log file; with any other answer the command
    // goes on.
    if (answer == zol::interfaces::zoli::errors::invalidInput().getCode()) {
        return errorResult(CODE_CONFIGURATION, MESSAGE_BAD_LOG_FILE + logFile);
    }
    return nullptr;
}

bool MorvaSSDFeature::isLSIAdapterEnabled()
{
    cli::framework::FunctionTrace trace(__FILE__, "isLSIAdapterEnabled", __LINE__);
    const std::unique_ptr<zol::core::PropertyMap> config = readConfiguration();
    // The null test must come first, since the configuration is dereferenced after it.
    return config && isSwitchOn(*config, pal::system::enableLSIAdapterProperty());
}

// Tries the forms in a fixed order: an index, a physical-drive path, then a serial number for
// whatever is left. "12" is taken as an index, "physicaldrive3" becomes "PHYSICALDRIVE3" and its
// tail "3" is checked, and "abc123" becomes the serial number "ABC123". Because of that order, a
// serial number made of digits alone is treated as an index and held to its shorter limit.
cli::framework::ResultBase* MorvaSSDFeature::resolveDriveTarget(const cli::framework::ParsedCommand& parsed,
                                                                std::string& driveId,
                                                                const cli::framework::CommandSpecPart& rule)
{
    cli::framework::FunctionTrace trace(__FILE__, "resolveDriveTarget", __LINE__);
    const std::map<std::string, std::string>::const_iterator target =
        parsed.targets.find(cli::framework::TARGET_MORVASSD_ID_REQUIRED.name);
    if (target == parsed.targets.end()) {
        // When the target is optional and was not typed, driveId keeps what the caller put in it.
        return rule.required ? errorResult(CODE_BAD_VALUE, MESSAGE_TARGET_NOT_FOUND) : nullptr;
    }
    const std::string& value = target->second;
    if (value.empty() && rule.valueRequired) {
        return errorResult(CODE_BAD_VALUE, MESSAGE_TARGET_VALUE_MISSING);
    }

    // Assigned before the checks below, so driveId may hold refused text when an error is
    // returned.
    driveId = zol::core::strings::toUpper(value);
    // An empty value gets this far only when the rule does not ask for one; the handler then goes
    // on with an empty driveId.
    if (driveId.empty()) {
        return nullptr;
    }
    if (zol::core::strings::isDecimal(driveId)) {
        return driveId.size() > MAX_INDEX_DIGITS ? errorResult(CODE_BAD_VALUE, MESSAGE_INDEX_OUT_OF_RANGE)
                                                 : nullptr;
    }
    if (zol::core::strings::contains(driveId, PHYSICAL_DRIVE, true)) {
        // find() is case-sensitive and relies on the upper-casing above. Without a match, npos
        // plus the 13 characters of the name would wrap round to 12 and cut the text at a
        // meaningless place.
        const std::string number = driveId.substr(driveId.find(PHYSICAL_DRIVE) + PHYSICAL_DRIVE.size());
        // The tail runs to the end of the text, so anything typed after the number counts as part
        // of it. "PHYSICALDRIVE12345" leaves "12345", five characters, and is refused.
        if (number.size() > MAX_DRIVE_NUMBER_LENGTH || !zol::core::strings::isNumber(number)) {
            return errorResult(CODE_BAD_VALUE, MESSAGE_BAD_PHYSICAL_DRIVE);
        }
        return nullptr;
    }
    // A serial number is checked for length only, up to 60 characters; whether such a drive exists
    // is not decided here.
    return driveId.size() > MAX_SERIAL_NUMBER_LENGTH ? errorResult(CODE_BAD_VALUE, MESSAGE_BAD_TARGET)
                                                     : nullptr;
}

cli::framework::ResultBase* MorvaSSDFeature::errorResult(int32_t code, const std::string& message)
{
    return new cli::framework::ErrorResult(code, message, "");
}

cli::framework::ResultBase*
MorvaSSDFeature::addTypedProperties(const zol::interfaces::zoli::Request& request,
                                    const cli::framework::ParsedCommand& parsed,
                                    const std::vector<zol::core::Property>& descriptors)
{
    // Entries are added in the order of the descriptors, not as typed. A typed property whose key
    // has no descriptor in the list is passed over without an error.
    for (const zol::core::Property& descriptor : descriptors) {
        const auto typed = parsed.properties.find(descriptor.getKey());
        if (typed == parsed.properties.end()) {
            continue;
        }
        // takesValue writes the parsed value into its argument, so it gets a copy and the caller's
        // descriptor stays unchanged.
        zol::core::Property value(descriptor);
        if (!takesValue(value, typed->second)) {
            return invalidPropertyValue(descriptor, typed->second);
        }
        zol::interfaces::zoli::addPropertyValue(request, value, typed->second);
    }
    return nullptr;
}

cli::framework::ResultBase*
MorvaSSDFeature::addPropertiesAsTyped(const zol::interfaces::zoli::Request& request,
                                      const cli::framework::ParsedCommand& parsed,
                                      const std::vector<zol::core::Property>& descriptors)
{
    for (const zol::core::Property& descriptor : descriptors) {
        const auto typed = parsed.properties.find(descriptor.getKey());
        if (typed == parsed.properties.end()) {
            continue;
        }
        if (isUnfinishedNumber(descriptor, typed->second)) {
            return invalidPropertyValue(descriptor, typed->second);
        }
        // The descriptor goes in without a parsed value and no range is checked: "40000" for a
        // signed 16-bit property passes here, whereas addTypedProperties refuses it.
        zol::interfaces::zoli::addPropertyValue(request, descriptor, typed->second);
    }
    return nullptr;
}

cli::framework::ResultBase* MorvaSSDFeature::invalidPropertyValue(const zol::core::Property& descriptor,
                                                                  const std::string& text)
{
    // The text is echoed as typed, so "-0x" for a key K gives "Invalid K given -0x".
    return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_PREFIX + descriptor.getKey() + MESSAGE_GIVEN + text);
}

cli::framework::ResultBase* MorvaSSDFeature::invalidNamespaceId()
{
    return errorResult(CODE_BAD_VALUE, MESSAGE_INVALID_NAMESPACE);
}

bool MorvaSSDFeature::takesValue(zol::core::Property& property, const std::string& text)
{
    // The order matters. A bare prefix has to be caught before parsing, which would accept it as
    // 0, and the range check comes last because for some types it relies on the parse having
    // succeeded. For a signed 32-bit property, "2147483648" cannot get past the last test, as the
    // limit is 2147483647. The middle step has already written to property by then, so a refused
    // property may hold a changed value.
    return !isUnfinishedNumber(property, text) && property.setValueFromString(text).getCode() == 0 &&
           fitsSignedType(property.getType(), text);
}

bool MorvaSSDFeature::isBareHexPrefix(const std::string& text)
{
    // The empty test guards text[0]. One leading minus is removed before the prefix test, so "-0x"
    // is tested as "0x", while "-0x1" becomes "0x1", which has a digit and is no bare prefix.
    const bool signedPrefix = !text.empty() && text[0] == MINUS;
    return zol::core::strings::isHexPrefixOnly(signedPrefix ? text.substr(1) : text);
}

bool MorvaSSDFeature::isForced(const cli::framework::ParsedCommand& parsed)
{
    // The presence of the option is enough; a value stored with it is not looked at.
    return parsed.options.count(cli::framework::OPTION_FORCE.name) != 0;
}

} // namespace morvassd
} // namespace pal
