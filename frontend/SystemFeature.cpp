#include "frontend/SystemFeature.h"

#include <memory>
#include <unordered_set>

#include <boost/log/core.hpp>

#include "vexra/BuildConfig.h"
#include "zol/core/Strings.h"
#include "zol/core/XmlConverter.h"
#include "zol/core/XmlMessage.h"
#include "zol/core/XmlObject.h"
#include "zol/core/XmlVocabulary.h"
#include "zol/interfaces/cli/cliframework/CliConstants.h"
#include "zol/interfaces/cli/cliframework/CliText.h"
#include "zol/interfaces/cli/cliframework/ErrorResult.h"
#include "zol/interfaces/cli/cliframework/FunctionTrace.h"
#include "zol/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "zol/interfaces/cli/cliframework/ObjectListResult.h"
#include "zol/interfaces/cli/cliframework/PropertyListResult.h"
#include "zol/interfaces/cli/cliframework/SimpleResult.h"

namespace pal {
namespace system {

const std::vector<std::string> CONFIG_PROPERTY_NAMES = {"enableLog", "logFile"};
const std::string CONFIG_OBJECT_NAME = "VEXRA Config";
const std::string LOG_CONFIG_OBJECT_NAME = "Log Config";
const std::string DEFAULT_ENABLE_LOG = "false";
const std::string DEFAULT_LOG_FILE = "/var/log/ZOLI.log";
const std::string CONFIG_FILE_PATH = VEXRA_INSTALL_DIR "vexra_config.xml";
const std::string DEFAULT_CONFIG_FILE_PATH = CONFIG_FILE_PATH;

namespace {

const std::string FEATURE_NAME = "System";
const std::string SWITCH_TRUE = "true";
const std::string SWITCH_FALSE = "false";

const std::string MESSAGE_WRITE_FAILED = "Failed to write VEXRA configuration file. ";
const std::string MESSAGE_SET_PREFIX = "Set ";
const std::string MESSAGE_SET_SUFFIX = " successful.";
const std::string MESSAGE_PROPERTY_NOT_FOUND = "Could not find property for: ";
const std::string MESSAGE_INVALID_VALUE_PREFIX = "Invalid value for ";
const std::string MESSAGE_INVALID_VALUE_SUFFIX = " property. Supported values are 'true' and 'false'.";
const std::string MESSAGE_UNSTORABLE_VALUE_SUFFIX =
    " property. The configuration file cannot hold control characters other than tab, bytes that "
    "are not UTF-8, U+FFFE or U+FFFF.";
const std::string MESSAGE_INVALID_PROPERTY = "Invalid property";
const std::string MESSAGE_PROPERTY_DOES_NOT_EXIST = "Property does not exist.";

const int32_t ID_SET_ENABLE_LOG = 0;
const int32_t ID_SET_LOG_FILE = 1;
const int32_t ID_SHOW_SYSTEM = 2;

const int32_t CODE_WRITE_FAILED = 5;
const int32_t CODE_INVALID_VALUE = 6;
const int32_t CODE_INVALID_PROPERTY = 7;

bool isSwitchValue(const std::string& text)
{
    return zol::core::strings::equals(text, SWITCH_TRUE, true) ||
           zol::core::strings::equals(text, SWITCH_FALSE, true);
}

// Keeps the toolkit log quiet for its lifetime: a broken configuration file is replaced
// silently, and the XML reader's error records would otherwise reach standard error on
// every command line, before any library load has set the toolkit log up.
class QuietToolkitLog {
public:
    QuietToolkitLog() : wasEnabled(boost::log::core::get()->get_logging_enabled())
    {
        boost::log::core::get()->set_logging_enabled(false);
    }
    ~QuietToolkitLog() { boost::log::core::get()->set_logging_enabled(wasEnabled); }
    QuietToolkitLog(const QuietToolkitLog&) = delete;
    QuietToolkitLog& operator=(const QuietToolkitLog&) = delete;

private:
    const bool wasEnabled;
};

// The properties of a configuration document, or null when the text is not one: empty,
// not XML, a List or Property root, or a root not named CONFIG_OBJECT_NAME.
std::unique_ptr<zol::core::PropertyMap> readConfigDocument(const std::string& text)
{
    if (text.empty()) {
        return nullptr;
    }
    std::unique_ptr<zol::core::xml::XmlElement> root;
    {
        const QuietToolkitLog quiet;
        root = zol::core::XmlConverter::toXml(text);
    }
    if (!root) {
        return nullptr;
    }
    // A Message root holds its properties the way an Object does, so both are read on.
    const std::string type = root->getType();
    if (type != zol::core::xml::XmlObject::_type && type != zol::core::xml::XmlMessage::_type) {
        return nullptr;
    }
    if (root->getAttribute(zol::core::xml::tags::Name) != CONFIG_OBJECT_NAME) {
        return nullptr;
    }
    return zol::core::XmlConverter::toPropertyMap(*root);
}

std::string loadedValueText(const zol::core::PropertyMap& map, const zol::core::Property& descriptor)
{
    const auto it = zol::core::findProperty(map, descriptor.getKey());
    return it == map.end() ? std::string() : configValueText(it->second);
}

bool isValidConfig(const zol::core::PropertyMap& loaded)
{
    const zol::core::Property enableLog = enableLogProperty();
    const zol::core::Property enableLSIAdapter = enableLSIAdapterProperty();
    const zol::core::Property logFile = logFileProperty();
    return zol::core::containsProperty(loaded, enableLog) &&
           zol::core::containsProperty(loaded, enableLSIAdapter) &&
           zol::core::containsProperty(loaded, logFile) &&
           isSwitchValue(loadedValueText(loaded, enableLog)) &&
           isSwitchValue(loadedValueText(loaded, enableLSIAdapter)) &&
           !loadedValueText(loaded, logFile).empty();
}

} // namespace

zol::core::Property enableLogProperty()
{
    return zol::core::Property("EnableLog", "Enable Log", zol::core::typeNameString());
}

zol::core::Property enableLSIAdapterProperty()
{
    return zol::core::Property("EnableLSIAdapter", "Enable LSI Adapter", zol::core::typeNameString());
}

zol::core::Property logFileProperty()
{
    return zol::core::Property("LogFile", "Log File", zol::core::typeNameString());
}

bool containsIgnoreCase(const std::vector<std::string>& names, const std::string& name)
{
    const std::string wanted = cli::framework::stringToLower(name);
    for (const auto& entry : names) {
        if (cli::framework::stringToLower(entry) == wanted) {
            return true;
        }
    }
    return false;
}

std::string configValueText(const zol::core::Property& property)
{
    const zol::core::Payload& value = property.getValue();
    if (value.getSize() == 0) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

SystemFeature::SystemFeature(const std::string& configPath, const zol::core::secure_file::FileAccess& files)
    : cli::framework::FeatureBase(), name(FEATURE_NAME), configPath(configPath), files(files),
      config(new zol::core::PropertyMap())
{
    cli::framework::FunctionTrace trace(__FILE__, "SystemFeature", __LINE__);
    zol::core::addProperty(*config, zol::core::Property(enableLogProperty(), DEFAULT_ENABLE_LOG));
    zol::core::addProperty(*config, zol::core::Property(enableLSIAdapterProperty(), SWITCH_FALSE));
    zol::core::addProperty(*config, zol::core::Property(logFileProperty(), DEFAULT_LOG_FILE));
    loadConfig();
}

SystemFeature::~SystemFeature()
{
    delete config;
}

std::string SystemFeature::getConfigFilePath()
{
    // Asked of the disk seam, which never opens what is not a regular file: a FIFO or a
    // device at the path must not stop or touch anything.
    return zol::core::secure_file::DiskFileAccess().exists(CONFIG_FILE_PATH) ? CONFIG_FILE_PATH
                                                                             : DEFAULT_CONFIG_FILE_PATH;
}

void SystemFeature::loadConfig()
{
    cli::framework::FunctionTrace trace(__FILE__, "loadConfig", __LINE__);
    if (adoptFile()) {
        return;
    }
    // Anything short of a valid document is replaced whole, unless another invocation has
    // saved a valid one by the time the lock is ours; a failed write leaves the defaults in
    // force for this invocation only.
    const std::unique_ptr<zol::core::secure_file::UpdateLock> lock = files.lockForUpdate(configPath);
    if (lock && !adoptFile()) {
        writeConfig();
    }
}

bool SystemFeature::adoptFile()
{
    // A file that cannot be read leaves the text empty, which no valid document is.
    std::string text;
    files.readWhole(configPath, text);
    const std::unique_ptr<zol::core::PropertyMap> loaded = readConfigDocument(text);
    if (!loaded || !isValidConfig(*loaded)) {
        return false;
    }
    config->clear();
    for (const auto& entry : *loaded) {
        zol::core::addProperty(*config, entry.second);
    }
    return true;
}

bool SystemFeature::writeConfig() const
{
    std::unique_ptr<zol::core::xml::XmlObject> root(zol::core::XmlConverter::propertyMapToXml(*config));
    root->attributes[zol::core::xml::tags::Name] = CONFIG_OBJECT_NAME;
    return files.replaceWhole(configPath, zol::core::strings::xmlElementToString(*root));
}

cli::framework::ResultBase* SystemFeature::saveConfig(const zol::core::Property& property)
{
    cli::framework::FunctionTrace trace(__FILE__, "saveConfig", __LINE__);
    // The file is read again under the lock, so that a value another invocation saved after
    // this one started is written back with this one, not lost to the text read back then.
    const std::unique_ptr<zol::core::secure_file::UpdateLock> lock = files.lockForUpdate(configPath);
    if (lock) {
        adoptFile();
    }
    for (const zol::core::Property& descriptor :
         {enableLogProperty(), enableLSIAdapterProperty(), logFileProperty()}) {
        if (property == descriptor) {
            // The file may spell the key in another case; every such entry goes, so the
            // next load cannot find the old value first.
            while (zol::core::containsProperty(*config, descriptor)) {
                zol::core::eraseProperty(*config, descriptor);
            }
            zol::core::addProperty(*config, zol::core::Property(descriptor, property.getValue()));
            break;
        }
    }
    if (!lock || !writeConfig()) {
        return new cli::framework::ErrorResult(CODE_WRITE_FAILED, MESSAGE_WRITE_FAILED + configPath, "");
    }
    return new cli::framework::SimpleResult(MESSAGE_SET_PREFIX + property.getKey() + MESSAGE_SET_SUFFIX);
}

void SystemFeature::getPaths(std::vector<cli::framework::CommandSpec>& list)
{
    cli::framework::FunctionTrace trace(__FILE__, "getPaths", __LINE__);
    using namespace cli::framework;

    CommandSpec enableLog(ID_SET_ENABLE_LOG, "EnableLog", VERB_SET, "Enable/Disable VEXRA tool debug log.");
    enableLog.addOption(OPTION_HELP);
    enableLog.addTarget(TARGET_SYSTEM);
    enableLog.addProperty(enableLogProperty().getKey(), true, "'true'|'false'", true,
                          "true = enable VEXRA logging. false = disable VEXRA logging.");
    list.push_back(enableLog);

    CommandSpec logFile(ID_SET_LOG_FILE, "LogFile", VERB_SET,
                        "Set the path and filename of the VEXRA log file.");
    logFile.addOption(OPTION_HELP);
    logFile.addTarget(TARGET_SYSTEM);
    logFile.addProperty(logFileProperty().getKey(), true, "file name", true,
                        "Valid directory path and file name");
    list.push_back(logFile);

    CommandSpec show(ID_SHOW_SYSTEM, "System", VERB_SHOW, "Show VEXRA configuration settings.");
    show.addOption(OPTION_HELP);
    show.addOption(OPTION_DISPLAY);
    show.addOption(OPTION_ALL);
    show.addTarget(TARGET_SYSTEM);
    list.push_back(show);
}

cli::framework::ResultBase* SystemFeature::run(const int& commandSpecId,
                                               const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "run", __LINE__);
    switch (commandSpecId) {
    case ID_SET_ENABLE_LOG: {
        zol::core::Property descriptor = enableLogProperty();
        return setProperty(descriptor, parsed);
    }
    case ID_SET_LOG_FILE: {
        zol::core::Property descriptor = logFileProperty();
        return setProperty(descriptor, parsed);
    }
    case ID_SHOW_SYSTEM:
        return showConfig(parsed);
    default:
        return new cli::framework::NotImplementedErrorResult(commandSpecId, name);
    }
}

cli::framework::ResultBase* SystemFeature::setProperty(zol::core::Property& descriptor,
                                                       const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "setProperty", __LINE__);
    const std::string key = descriptor.getKey();
    const auto typed = parsed.properties.find(key);
    if (typed == parsed.properties.end()) {
        return new cli::framework::ErrorResult(CODE_INVALID_PROPERTY, MESSAGE_PROPERTY_NOT_FOUND + key, "");
    }
    const std::string& propertyName = typed->first;
    const std::string& value = typed->second;
    if (zol::core::strings::equals(propertyName, enableLogProperty().getKey(), true) ||
        zol::core::strings::equals(propertyName, enableLSIAdapterProperty().getKey(), true)) {
        if (!isSwitchValue(value)) {
            return new cli::framework::ErrorResult(
                CODE_INVALID_VALUE,
                MESSAGE_INVALID_VALUE_PREFIX + propertyName + MESSAGE_INVALID_VALUE_SUFFIX, "");
        }
    } else if (!zol::core::strings::equals(propertyName, logFileProperty().getKey(), true)) {
        return new cli::framework::ErrorResult(CODE_INVALID_PROPERTY, MESSAGE_INVALID_PROPERTY, "");
    }
    // A line break would read back as a blank.
    if (!cli::framework::stringIsXmlText(value, false)) {
        return new cli::framework::ErrorResult(
            CODE_INVALID_VALUE, MESSAGE_INVALID_VALUE_PREFIX + propertyName + MESSAGE_UNSTORABLE_VALUE_SUFFIX,
            "");
    }
    descriptor.setValue(value);
    return saveConfig(descriptor);
}

cli::framework::ResultBase* SystemFeature::showConfig(const cli::framework::ParsedCommand& parsed)
{
    cli::framework::FunctionTrace trace(__FILE__, "showConfig", __LINE__);
    auto* result = new cli::framework::ObjectListResult();
    const auto display = parsed.options.find(cli::framework::OPTION_DISPLAY.name);
    const bool displayGiven = display != parsed.options.end();
    const bool all = parsed.options.find(cli::framework::OPTION_ALL.name) != parsed.options.end();
    const std::vector<std::string> wanted =
        displayGiven ? zol::core::strings::split(display->second, ",") : CONFIG_PROPERTY_NAMES;

    // Names meet in lower case in hashed sets, so that a "-display" list of any length
    // costs time in proportion to its length.
    std::unordered_set<std::string> wantedNames;
    for (const auto& wantedName : wanted) {
        wantedNames.insert(cli::framework::stringToLower(wantedName));
    }
    std::unordered_set<std::string> listedNames;
    cli::framework::PropertyListResult list;
    for (const auto& entry : *config) {
        const std::string key = cli::framework::stringToLower(entry.first);
        if (all || wantedNames.count(key) != 0) {
            list.insert(entry.first, configValueText(entry.second));
            listedNames.insert(key);
        }
    }
    if (displayGiven) {
        // Checked against the names listed so far, so a name typed twice is listed once.
        for (const auto& wantedName : wanted) {
            if (listedNames.insert(cli::framework::stringToLower(wantedName)).second) {
                list.insert(wantedName, MESSAGE_PROPERTY_DOES_NOT_EXIST);
            }
        }
    }
    result->insert(CONFIG_OBJECT_NAME, &list);
    return result;
}

} // namespace system
} // namespace pal
