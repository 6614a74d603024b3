/*
 * Builds the drive feature's paths, property-key lists and prompts as namespace-scope constants.
 * Constants in one unit are initialised from top to bottom, so each one must stand below those its
 * initialiser reads, including reads made inside libraryCandidatePaths. Paths are joined by plain
 * concatenation, so a folder must already end in "/". Property keys are taken from the
 * descriptors, so a key changed there changes here too.
 */
#include "frontend/MorvaSSDGlobals.h"

#include "features/DeviceAttributes.h"
#include "features/NVMeFeatureDescriptors.h"
#include "features/NamespaceFirmwareDescriptors.h"
#include "vexra/BuildConfig.h"
#include "zol/core/Globals.linux.h"

namespace pal {
namespace morvassd {

namespace {
const std::string UNRESOLVED_DIRECTORY = "./";
// The 66 and 75 degree limits are fixed text; nothing here compares them with the drive or the
// value typed.
const std::string TEMP_THRESHOLD_NOTE =
    "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
    "throttling at 75 deg C. Setting a TempThreshold value above these temperatures will mean the drive "
    "will start being thermally throttled before the drive generates a warning. Please consult the product "
    "specifications for the drive being used to set this value correctly.";
const std::string TEMP_THRESHOLD_QUESTION = "Proceed with setting TempThreshold?";
} // namespace

std::vector<std::string> libraryCandidatePaths(const std::string& executableDirectory)
{
    std::vector<std::string> paths;
    // "/opt/x/" gives "/opt/x/libMorva.SSDFeatures.so.2.0.0" and then the install path; "./" gives
    // the install path alone, so the list is never empty.
    if (executableDirectory != UNRESOLVED_DIRECTORY) {
        paths.push_back(executableDirectory + LIBRARY_FILE_NAME);
    }
    paths.push_back(VEXRA_INSTALL_DIR + LIBRARY_FILE_NAME);
    return paths;
}

const std::string FIRMWARE_MODULES_DIR_NAME = "FirmwareModules";
// Must stay above LIBRARY_CANDIDATE_PATHS, whose initialiser reads it through the function above.
const std::string LIBRARY_FILE_NAME = "libMorva.SSDFeatures.so.2.0.0";
const std::vector<std::string> LIBRARY_CANDIDATE_PATHS =
    libraryCandidatePaths(zol::core::getExecutableDirectory());
const std::vector<std::string> LSI_LIBRARY_PATHS = {
    "/usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6", "/usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR2",
    "/usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IR3", "/usr/lib/vexra/libLSI.AdapterAPI.so.7.0.6_IT"};
// Unlike the folders joined above, this entry has no closing "/".
const std::vector<std::string> FIRMWARE_MODULE_DIRS = {VEXRA_INSTALL_DIR + FIRMWARE_MODULES_DIR_NAME};
const std::vector<std::string> DEFAULT_SHOW_PROPERTIES = {
    zol::features::modelNumberProperty().getKey(), zol::features::serialNumberProperty().getKey(),
    zol::features::firmwareProperty().getKey(),    zol::features::productFamilyProperty().getKey(),
    zol::features::indexProperty().getKey(),       zol::features::devicePathProperty().getKey(),
    zol::features::bootloaderProperty().getKey(),  zol::features::firmwareUpdateAvailableProperty().getKey(),
    zol::features::deviceStatusProperty().getKey()};
const std::vector<std::string> OMITTED_OUTPUT_PROPERTIES = {
    zol::features::vendorUniqueIdentifyPayloadProperty().getKey()};
const std::map<std::string, pal::prompt::MessagePrompt> PROPERTY_PROMPTS = {
    {zol::features::tempThresholdProperty().getKey(),
     pal::prompt::MessagePrompt(TEMP_THRESHOLD_NOTE, TEMP_THRESHOLD_QUESTION, false)}};

} // namespace morvassd
} // namespace pal
