/*
 * Builds the records that describe the parameters and results of namespace management, the
 * endurance manager, firmware update and the endurance analyzer. A record gets three strings: a
 * key without blanks, a text for people, and a type name taken from a zol::core helper. The four
 * forwarders take theirs from the device-attribute or format descriptors, so both jobs show the
 * same key, text and type. No function here depends on an earlier call.
 */
#include "features/NamespaceFirmwareDescriptors.h"

#include "features/DeviceAttributes.h"
#include "features/LogAndFormatDescriptors.h"

namespace zol::features {

zol::core::Property actionProperty()
{
    return zol::core::Property("Action", "Action", zol::core::typeNameString());
}

// The suffix is needed because C++ cannot tell two parameterless functions of one namespace apart
// by use. Changing lbaFormatPropertyForFormat changes this record too.
zol::core::Property lbaFormatPropertyForNamespaceManagement()
{
    return lbaFormatPropertyForFormat();
}

zol::core::Property multiPathIoCapabilitiesProperty()
{
    return zol::core::Property("MultiPathIoCapabilities", "Multi Path IO Capabilities",
                               zol::core::typeNameUint8());
}

zol::core::Property namespaceIdPropertyForNamespaceManagement()
{
    return namespaceIdProperty();
}

zol::core::Property nvmeControllerIDPropertyForNamespaceManagement()
{
    return nvmeControllerIDProperty();
}

zol::core::Property protectionInformationPropertyForNamespaceManagement()
{
    return protectionInformationPropertyForFormat();
}

// 64 bits wide because a drive's size outgrows 32: even counted in 512-byte blocks, 2^32 of them
// end at 2 TiB.
zol::core::Property sizeProperty()
{
    return zol::core::Property("Size", "Size", zol::core::typeNameUint64());
}

zol::core::Property enduranceManagerEnabledProperty()
{
    return zol::core::Property("EnduranceManagerEnabled", "Endurance Manager Enabled",
                               zol::core::typeNameBoolean());
}

zol::core::Property additionalModuleDirsProperty()
{
    return zol::core::Property("AdditionalModuleDirs", "Additional Module Directories",
                               zol::core::typeNameVectorOfStrings());
}

zol::core::Property commitActionProperty()
{
    return zol::core::Property("CommitAction", "Commit Action", zol::core::typeNameUint8());
}

zol::core::Property firmwareBinaryPayloadsProperty()
{
    return zol::core::Property("FirmwareBinaryPayloads", "Firmware Binary Payloads",
                               zol::core::typeNameVectorOfPayloads());
}

zol::core::Property firmwareFileProperty()
{
    return zol::core::Property("FirmwareFile", "Firmware File", zol::core::typeNameString());
}

// In an NVMe Firmware Commit, slot 0 leaves the choice of slot to the controller, so 0 is a
// meaningful value and not a sign that none was given.
zol::core::Property firmwareSlotProperty()
{
    return zol::core::Property("FirmwareSlot", "Firmware Slot", zol::core::typeNameUint8());
}

zol::core::Property targetModuleAudienceProperty()
{
    return zol::core::Property("TargetModuleAudience", "Target Module Audience", zol::core::typeNameString());
}

// The one signed type in this group; code that reads the value must keep the sign.
zol::core::Property customFlowProperty()
{
    return zol::core::Property("CustomFlow", "Custom Flow", zol::core::typeNameSint32());
}

zol::core::Property destinationProperty()
{
    return zol::core::Property("Destination", "Destination", zol::core::typeNameString());
}

// Typed as a string although the key reads like a yes/no flag, so readers must treat the value as
// text.
zol::core::Property firmwareUpdateAvailableProperty()
{
    return zol::core::Property("FirmwareUpdateAvailable", "Firmware Update Available",
                               zol::core::typeNameString());
}

zol::core::Property packageProperty()
{
    return zol::core::Property("Package", "Package", zol::core::typeNameVectorOfStrings());
}

zol::core::Property sourceProperty()
{
    return zol::core::Property("Source", "Source", zol::core::typeNameString());
}

zol::core::Property statusProperty()
{
    return zol::core::Property("Status", "Status", zol::core::typeNameUint64());
}

zol::core::Property ppidProperty()
{
    return zol::core::Property("PPID", "PPID", zol::core::typeNameString());
}

zol::core::Property customMessageProperty()
{
    return zol::core::Property("CustomMessage", "Custom Message", zol::core::typeNameString());
}

zol::core::Property enduranceAnalyzerPropertyForEnduranceAnalyzer()
{
    return zol::core::Property("EnduranceAnalyzer", "Endurance Analyzer", zol::core::typeNameString());
}

} // namespace zol::features
