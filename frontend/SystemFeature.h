#pragma once

#include <string>
#include <vector>

#include "zol/core/FileAccess.h"
#include "zol/core/Property.h"
#include "zol/core/PropertyMap.h"
#include "zol/interfaces/cli/cliframework/CommandSpec.h"
#include "zol/interfaces/cli/cliframework/FeatureBase.h"
#include "zol/interfaces/cli/cliframework/ParsedCommand.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace pal {
namespace system {

// Names shown by "show -system" when neither "-all" nor "-display" is given.
extern const std::vector<std::string> CONFIG_PROPERTY_NAMES;
// The "name" of the configuration file's root object.
extern const std::string CONFIG_OBJECT_NAME;
extern const std::string LOG_CONFIG_OBJECT_NAME;
extern const std::string DEFAULT_ENABLE_LOG;
// The debug log file used until the configuration names another one.
extern const std::string DEFAULT_LOG_FILE;
// The configuration file, in the install folder.
extern const std::string CONFIG_FILE_PATH;
extern const std::string DEFAULT_CONFIG_FILE_PATH;

// Descriptors of the three configuration properties: fresh "string" records with an
// empty value. Safe to call at any time; they read no global.
zol::core::Property enableLogProperty();
zol::core::Property enableLSIAdapterProperty();
zol::core::Property logFileProperty();

// Whether `name` equals one of `names` without regard to letter case.
bool containsIgnoreCase(const std::vector<std::string>& names, const std::string& name);

// The text of a configuration value: its stored bytes less the terminating zero; "" for
// an empty value.
std::string configValueText(const zol::core::Property& property);

// The system feature: owns the tool's configuration file and publishes the commands that
// show and change it. The constructor loads the file at configPath through files, replacing
// a missing or invalid one whole by the defaults (silently); a valid file is used as it
// stands and never rewritten. files must outlive the feature.
class SystemFeature : public cli::framework::FeatureBase {
public:
    SystemFeature(const std::string& configPath, const zol::core::secure_file::FileAccess& files);
    ~SystemFeature() override;

    cli::framework::ResultBase* run(const int& commandSpecId,
                                    const cli::framework::ParsedCommand& parsed) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& list) override;

    // The installed configuration file's path, which `main` hands to the features.
    static std::string getConfigFilePath();

    // Stores one configuration property and writes the whole file. Returns a new result
    // owned by the caller: "Set <key> successful." or error 5 when the file was not written.
    cli::framework::ResultBase* saveConfig(const zol::core::Property& property);

    // Validates the typed value for one configuration property and saves it; new result.
    cli::framework::ResultBase* setProperty(zol::core::Property& descriptor,
                                            const cli::framework::ParsedCommand& parsed);

    // The configuration values as a property list named CONFIG_OBJECT_NAME; new result.
    cli::framework::ResultBase* showConfig(const cli::framework::ParsedCommand& parsed);

    const std::string& getName() const { return name; }
    // The in-memory configuration, as loaded or changed.
    const zol::core::PropertyMap& getConfig() const { return *config; }

private:
    SystemFeature(const SystemFeature&) = delete;
    SystemFeature& operator=(const SystemFeature&) = delete;

    void loadConfig();
    // Takes the file's properties into the map when it holds a valid configuration; false,
    // with the map unchanged, otherwise.
    bool adoptFile();
    // Writes the whole configuration map to the file; false when it was not replaced.
    bool writeConfig() const;

    std::string name;
    const std::string configPath;
    const zol::core::secure_file::FileAccess& files;
    zol::core::PropertyMap* config;
};

} // namespace system
} // namespace pal
