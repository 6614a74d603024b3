#include "features/Descriptors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Built during static initialisation, as the drive feature's start-up lists are, before any
// other unit of this binary can be relied on to be initialised.
const std::vector<std::string> keysBuiltBeforeMain = {
    zol::features::modelNumberProperty().getKey(),
    zol::features::serialNumberProperty().getKey(),
    zol::features::firmwareUpdateAvailableProperty().getKey(),
    zol::features::vendorUniqueIdentifyPayloadProperty().getKey(),
    zol::features::tempThresholdProperty().getKey(),
    zol::features::namespaceIdPropertyForFormat().getDisplayName(),
    zol::features::temperaturePropertyForSMART().getUnits(),
    zol::features::scanProperty().getType(),
};

TEST(DescriptorStaticInit, DescriptorsGiveFullRecordsBeforeMainStarts)
{
    const std::vector<std::string> expected = {
        "ModelNumber",
        "SerialNumber",
        "FirmwareUpdateAvailable",
        "VendorUniqueIdentifyPayload",
        "TempThreshold",
        "NamespaceId",
        "Celsius",
        "boolean",
    };
    EXPECT_EQ(keysBuiltBeforeMain, expected);
}

} // namespace
