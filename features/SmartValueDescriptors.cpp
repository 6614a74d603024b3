/*
 * Builds the records that describe SMART and health values: an identifier string without spaces, a
 * label and a type name, but no reading. The functions fall into two groups. Some construct their
 * record here, while the rest pass on one built by a function from elsewhere, so a change there
 * shows up under both names. No function depends on another having run first. Of the records
 * constructed here, only the temperature one is altered after construction, to add its units.
 */
#include "features/SmartValueDescriptors.h"

#include "features/DeviceAttributes.h"
#include "features/NamespaceFirmwareDescriptors.h"
#include "features/SmartHealthDescriptors.h"

namespace zol::features {

// Calling through keeps a single definition of the strings and type. Edit
// controllerBusyTimeProperty to change both names, or construct a record here if only the SMART
// one must differ.
zol::core::Property controllerBusyTimePropertyForSMART()
{
    return controllerBusyTimeProperty();
}

zol::core::Property dataUnitsReadPropertyForSMART()
{
    return dataUnitsReadProperty();
}

zol::core::Property dataUnitsWrittenPropertyForSMART()
{
    return dataUnitsWrittenProperty();
}

zol::core::Property hostReadCommandsPropertyForSMART()
{
    return hostReadCommandsProperty();
}

zol::core::Property hostWriteCommandsPropertyForSMART()
{
    return hostWriteCommandsProperty();
}

// The type name declares the range, here 0 to 18446744073709551615. It only labels the record;
// nothing in this function converts or checks a reading.
zol::core::Property totalLBAsReadProperty()
{
    return zol::core::Property("TotalLBAsRead", "Total LBAs Read", zol::core::typeNameUint64());
}

zol::core::Property totalLBAsWrittenProperty()
{
    return zol::core::Property("TotalLBAsWritten", "Total LBAs Written", zol::core::typeNameUint64());
}

zol::core::Property availableSparePropertyForSMART()
{
    return zol::core::Property("AvailableSpare", "Available Spare", zol::core::typeNameUint8());
}

// Describes the yes-or-no outcome apart from the number in availableSparePropertyForSMART, so a
// reader needs no threshold of its own to tell the state.
zol::core::Property availableSpareBelowThresholdProperty()
{
    return zol::core::Property("AvailableSpareBelowThreshold", "Available Spare Below Threshold",
                               zol::core::typeNameBoolean());
}

// Shares its 16-bit unsigned type with the minimum and maximum records, so the three compare
// without conversion. The declared ceiling is 65535; if one is widened, widen all three.
zol::core::Property averageNandEraseCyclesProperty()
{
    return zol::core::Property("AverageNandEraseCycles", "Average NAND Erase Cycles",
                               zol::core::typeNameUint16());
}

zol::core::Property crcErrorCountProperty()
{
    return zol::core::Property("CrcErrorCount", "CRC Error Count", zol::core::typeNameUint64());
}

zol::core::Property deviceStatusPropertyForSMART()
{
    return deviceStatusProperty();
}

zol::core::Property endToEndErrorDetectionCountProperty()
{
    return zol::core::Property("EndToEndErrorDetectionCount", "End-to-End Error Detection Count",
                               zol::core::typeNameUint64());
}

// The EnduranceAnalyzer command row takes the forwarded descriptor directly, so changing its key
// alters this SMART record and that command alike.
zol::core::Property enduranceAnalyzerPropertyForSMART()
{
    return enduranceAnalyzerPropertyForEnduranceAnalyzer();
}

zol::core::Property eraseFailCountProperty()
{
    return zol::core::Property("EraseFailCount", "Erase Fail Count", zol::core::typeNameUint64());
}

// A count declared as text, unlike the uint64 fail counters. Code that compares or sums it must
// parse it first: as text, "9" sorts after "10".
zol::core::Property errorInfoLogEntriesProperty()
{
    return zol::core::Property("ErrorInfoLogEntries", "Number of Error Info Log Entries",
                               zol::core::typeNameString());
}

zol::core::Property failureLogProperty()
{
    return zol::core::Property("FailureLog", "Failure Log", zol::core::typeNameString());
}

zol::core::Property highestLifetimeTemperatureProperty()
{
    return zol::core::Property("HighestLifetimeTemperature", "Highest Lifetime Temperature",
                               zol::core::typeNameUint64());
}

zol::core::Property lowestLifetimeTemperatureProperty()
{
    return zol::core::Property("LowestLifetimeTemperature", "Lowest Lifetime Temperature",
                               zol::core::typeNameUint64());
}

zol::core::Property mediaErrorsPropertyForSMART()
{
    return zol::core::Property("MediaErrors", "Media Errors", zol::core::typeNameString());
}

zol::core::Property maxNandEraseCyclesProperty()
{
    return zol::core::Property("MaxNandEraseCycles", "Maximum NAND Erase Cycles",
                               zol::core::typeNameUint16());
}

zol::core::Property memoryBackupDeviceFailedProperty()
{
    return zol::core::Property("MemoryBackupDeviceFailed", "MemoryBackupDeviceFailed",
                               zol::core::typeNameBoolean());
}

zol::core::Property minNandEraseCyclesProperty()
{
    return zol::core::Property("MinNandEraseCycles", "Minimum NAND Erase Cycles",
                               zol::core::typeNameUint16());
}

zol::core::Property percentageUsedPropertyForSMART()
{
    return percentageUsedProperty();
}

// Also a count held as text, like the power-on hours and unsafe shutdowns records. Moving one to a
// numeric type changes what every reader of that key must handle.
zol::core::Property powerCyclesPropertyForSMART()
{
    return zol::core::Property("PowerCycles", "Power Cycles", zol::core::typeNameString());
}

zol::core::Property powerOnHoursPropertyForSMART()
{
    return zol::core::Property("PowerOnHours", "Power On Hours", zol::core::typeNameString());
}

zol::core::Property programFailCountProperty()
{
    return zol::core::Property("ProgramFailCount", "Program Fail Count", zol::core::typeNameUint64());
}

zol::core::Property readOnlyModeProperty()
{
    return zol::core::Property("ReadOnlyMode", "Read Only Mode", zol::core::typeNameBoolean());
}

zol::core::Property reliabilityDegradedProperty()
{
    return zol::core::Property("ReliabilityDegraded", "Reliability Degraded", zol::core::typeNameBoolean());
}

zol::core::Property smartPrefailProperty()
{
    return zol::core::Property("SMARTPrefail", "SMARTPrefail", zol::core::typeNameString());
}

zol::core::Property specifiedPCBMaxOperatingTempProperty()
{
    return zol::core::Property("SpecifiedPCBMaxOperatingTemp", "Specified PCB Maximum Operating Temperature",
                               zol::core::typeNameUint64());
}

zol::core::Property specifiedPCBMinOperatingTempProperty()
{
    return zol::core::Property("SpecifiedPCBMinOperatingTemp", "Specified PCB Minimum Operating Temperature",
                               zol::core::typeNameUint64());
}

// The signed type lets a reading below zero, such as -5, be expressed.
zol::core::Property temperaturePropertyForSMART()
{
    // A named object is needed because the units are not among the constructor arguments and must
    // be set before the record is returned.
    zol::core::Property property("Temperature", "Temperature", zol::core::typeNameSint32());
    // Without this call the units would stay empty, and a reader could not tell Celsius from
    // Fahrenheit.
    property.setUnits("Celsius");
    return property;
}

zol::core::Property temperatureThresholdExceededProperty()
{
    return zol::core::Property("TemperatureThresholdExceeded", "Temperature Threshold Exceeded",
                               zol::core::typeNameBoolean());
}

zol::core::Property thermalThrottleCountProperty()
{
    return zol::core::Property("ThermalThrottleCount", "Thermal Throttle Count", zol::core::typeNameUint32());
}

// A one-byte status, whereas thermalThrottleCountProperty declares a 32-bit count. The record
// gives no meaning for the individual status values.
zol::core::Property thermalThrottleStatusProperty()
{
    return zol::core::Property("ThermalThrottleStatus", "Thermal Throttle Status",
                               zol::core::typeNameUint8());
}

zol::core::Property unsafeShutdownsPropertyForSMART()
{
    return zol::core::Property("UnsafeShutdowns", "Unsafe Shutdowns", zol::core::typeNameString());
}

zol::core::Property countProperty()
{
    return zol::core::Property("Count", "Count", zol::core::typeNameUint64());
}

zol::core::Property startLBAProperty()
{
    return zol::core::Property("StartLBA", "Starting LBA", zol::core::typeNameUint64());
}

// Text and not a number, so "5" and "05" are different values unless the reader parses them.
zol::core::Property idProperty()
{
    return zol::core::Property("ID", "ID", zol::core::typeNameString());
}

zol::core::Property includeNVMeSmartHealthLogProperty()
{
    return zol::core::Property("IncludeNVMeSmartHealthLog", "Include NVMe Smart Health Log",
                               zol::core::typeNameBoolean());
}

} // namespace zol::features
