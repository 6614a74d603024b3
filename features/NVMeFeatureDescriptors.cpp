/*
 * Builds the records for NVMe feature values, from arbitration and interrupt coalescing to notices
 * and temperature, followed by those for the maximum address of a drive. Each is constructed from
 * key, label and type name, apart from the last one, which returns the native maximum LBA record
 * defined earlier in this unit. No shared descriptor from another unit is involved, so edits here
 * are self-contained on the input side. Types vary between similar looking values, so read the
 * type from the record instead of inferring it from the key.
 */
#include "features/NVMeFeatureDescriptors.h"

namespace zol::features {

// The threshold and the time are separate uint32 records with no units. NVMe sets both through its
// interrupt coalescing feature, so code that changes one has to supply the other as well.
zol::core::Property aggregationThresholdProperty()
{
    return zol::core::Property("AggregationThreshold", "Aggregation Threshold", zol::core::typeNameUint32());
}

zol::core::Property aggregationTimeProperty()
{
    return zol::core::Property("AggregationTime", "Aggregation Time", zol::core::typeNameUint32());
}

zol::core::Property arbitrationBurstProperty()
{
    return zol::core::Property("ArbitrationBurst", "Arbitration Burst", zol::core::typeNameUint32());
}

// A uint32 number although the key reads like a switch; code that formats by type will show 0 or 1
// here, not false or true.
zol::core::Property coalescingDisableProperty()
{
    return zol::core::Property("CoalescingDisable", "Coalescing Disable", zol::core::typeNameUint32());
}

zol::core::Property dynamicMMIOEnabledProperty()
{
    return zol::core::Property("DynamicMMIOEnabled", "Dynamic MMIO Enabled", zol::core::typeNameBoolean());
}

// A boolean for a single kind of notice, like the namespace attribute and telemetry log notices
// below. The critical warnings record is a uint8 instead, so the four cannot be processed as one
// type.
zol::core::Property firmwareActivationNoticesConfigurationProperty()
{
    return zol::core::Property("FirmwareActivationNoticesConfiguration",
                               "Firmware Activation Notices Configuration", zol::core::typeNameBoolean());
}

// One of three weights, high, medium and low, that accompany ArbitrationBurst. They are separate
// records, so a reader has to gather the four to see the whole arbitration setting.
zol::core::Property highPriorityWeightArbitrationProperty()
{
    return zol::core::Property("HighPriorityWeightArbitration", "High Priority Weight Arbitration",
                               zol::core::typeNameUint32());
}

zol::core::Property interruptVectorProperty()
{
    return zol::core::Property("InterruptVector", "Interrupt Vector", zol::core::typeNameUint32());
}

// Completion and submission queues have a record each, so the two requested counts can differ.
zol::core::Property ioCompletionQueuesRequestedProperty()
{
    return zol::core::Property("IOCompletionQueuesRequested", "IO Completion Queues Requested",
                               zol::core::typeNameUint32());
}

zol::core::Property ioSubmissionQueuesRequestedProperty()
{
    return zol::core::Property("IOSubmissionQueuesRequested", "IO Submission Queues Requested",
                               zol::core::typeNameUint32());
}

zol::core::Property lowPriorityWeightArbitrationProperty()
{
    return zol::core::Property("LowPriorityWeightArbitration", "Low Priority Weight Arbitration",
                               zol::core::typeNameUint32());
}

zol::core::Property mediumPriorityWeightArbitrationProperty()
{
    return zol::core::Property("MediumPriorityWeightArbitration", "Medium Priority Weight Arbitration",
                               zol::core::typeNameUint32());
}

zol::core::Property namespaceAttributeNoticesConfigurationProperty()
{
    return zol::core::Property("NamespaceAttributeNoticesConfiguration",
                               "Namespace Attribute Notices Configuration", zol::core::typeNameBoolean());
}

// Also the source of the maximum address record at the end of this unit; changing the key, label
// or type here changes both features.
zol::core::Property nativeMaxLBAPropertyForNVMeFeatures()
{
    return zol::core::Property("NativeMaxLBA", "Native Max LBA", zol::core::typeNameUint64());
}

zol::core::Property nvmePowerStateProperty()
{
    return zol::core::Property("NVMePowerState", "NVMe Power State", zol::core::typeNameUint32());
}

// A uint32 count, whereas the matching status below is uint8. Both keys keep "PCIe" and "ID" in
// their mixed case, which a lookup must reproduce.
zol::core::Property nrxPCIeIDSwitchOperationsRemainingProperty()
{
    return zol::core::Property("NRXPCIeIDSwitchOperationsRemaining",
                               "NRX PCIe ID Switch Operations Remaining", zol::core::typeNameUint32());
}

zol::core::Property nrxPCIeIDSwitchStatusProperty()
{
    return zol::core::Property("NRXPCIeIDSwitchStatus", "NRX PCIe ID Switch Status",
                               zol::core::typeNameUint8());
}

// The uint64 counterpart of the boolean "Raw" record for partitions, with the same key and label,
// so the feature has to be known before the value is interpreted.
zol::core::Property rawProperty()
{
    return zol::core::Property("Raw", "Raw", zol::core::typeNameUint64());
}

zol::core::Property resetCRCErrorProperty()
{
    return zol::core::Property("ResetCRCError", "Reset CRC Error", zol::core::typeNameBoolean());
}

// The label puts a space into "SM Bus" where the key has "SMBus", so neither text can stand in for
// the other in a comparison.
zol::core::Property smBusAddressProperty()
{
    return zol::core::Property("SMBusAddress", "SM Bus Address", zol::core::typeNameUint32());
}

// uint8 leaves room for eight separate warning bits, which is why a boolean would not do.
zol::core::Property smartHealthCriticalWarningsConfigurationProperty()
{
    return zol::core::Property("SMARTHealthCriticalWarningsConfiguration",
                               "SMART Health Critical Warnings Configuration", zol::core::typeNameUint8());
}

zol::core::Property telemetryLogNoticesConfigurationProperty()
{
    return zol::core::Property("TelemetryLogNoticesConfiguration", "Telemetry Log Notices Configuration",
                               zol::core::typeNameBoolean());
}

// Signed, so values below zero can be expressed. The key shortens the word to "Temp" while the
// label writes "Temperature" in full, so the key cannot be obtained by removing spaces from the
// label.
zol::core::Property tempThresholdProperty()
{
    return zol::core::Property("TempThreshold", "Temperature Threshold", zol::core::typeNameSint32());
}

zol::core::Property thermalThrottleEnabledProperty()
{
    return zol::core::Property("ThermalThrottleEnabled", "Thermal Throttle Enabled",
                               zol::core::typeNameBoolean());
}

zol::core::Property timeLimitedErrorRecoveryProperty()
{
    return zol::core::Property("TimeLimitedErrorRecovery", "Time Limited Error Recovery",
                               zol::core::typeNameUint32());
}

zol::core::Property volatileWriteCacheEnabledProperty()
{
    return zol::core::Property("VolatileWriteCacheEnabled", "Volatile Write Cache Enabled",
                               zol::core::typeNameBoolean());
}

// A uint32 number like CoalescingDisable, and its sense is negative: the key names the disabling,
// so a nonzero value should not be presented as the feature being on.
zol::core::Property writeAtomicityDisableNormalProperty()
{
    return zol::core::Property("WriteAtomicityDisableNormal", "Write Atomicity Disable Normal",
                               zol::core::typeNameUint32());
}

zol::core::Property capacityProperty()
{
    return zol::core::Property("Capacity", "Capacity", zol::core::typeNameUint64());
}

// A boolean, not an address: the native address itself is described by NativeMaxLBA, a uint64.
zol::core::Property nativeProperty()
{
    return zol::core::Property("Native", "Native", zol::core::typeNameBoolean());
}

// uint64, like Capacity and Value, so the type does not stop a number above 100; a limit has to be
// checked where the value is read.
zol::core::Property percentProperty()
{
    return zol::core::Property("Percent", "Percent", zol::core::typeNameUint64());
}

zol::core::Property valueProperty()
{
    return zol::core::Property("Value", "Value", zol::core::typeNameUint64());
}

// A string, while NativeMaxLBA is a uint64. Parse this one before comparing the two, because as
// text "900" sorts after "1000".
zol::core::Property maximumLBAPropertyForMaxAddress()
{
    return zol::core::Property("MaximumLBA", "Maximum LBA", zol::core::typeNameString());
}

// Forwards within this unit, so the maximum address feature and the NVMe features present the same
// key, label and uint64 type.
zol::core::Property nativeMaxLBAPropertyForMaxAddress()
{
    return nativeMaxLBAPropertyForNVMeFeatures();
}

} // namespace zol::features
