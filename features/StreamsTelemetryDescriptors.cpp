/*
 * Supplies the records for stream settings, host details, telemetry options and the eye diagram,
 * each giving an identifier, a label and a type name. The functions are independent of one another
 * and can be called in any order. Two identifiers are each built by two functions with different
 * types, so callers must choose by function and not by the identifier alone. The lane and group
 * records also feed the drive command table, where their keys become part of a command's syntax.
 */
#include "features/StreamsTelemetryDescriptors.h"

#include "features/HostAndAdminDescriptors.h"

namespace zol::features {

// The boolean type covers a two-way setting. This function fixes the declaration only and neither
// reads nor changes the state on a drive.
zol::core::Property enableStreamsProperty()
{
    return zol::core::Property("EnableStreams", "Enable Streams", zol::core::typeNameBoolean());
}

zol::core::Property getStatusProperty()
{
    return zol::core::Property("GetStatus", "Get Status", zol::core::typeNameBoolean());
}

zol::core::Property identifyReturnParametersProperty()
{
    return zol::core::Property("IdentifyReturnParameters", "Identify Return Parameters",
                               zol::core::typeNameBoolean());
}

// The 16-bit type matches namespaceStreamsAllocatedProperty, so a requested and an allocated count
// have the same declared range, 0 to 65535.
zol::core::Property namespaceStreamsRequestedProperty()
{
    return zol::core::Property("NamespaceStreamsRequested", "NamespaceStreamsRequested",
                               zol::core::typeNameUint16());
}

zol::core::Property releaseStreamsProperty()
{
    return zol::core::Property("ReleaseStreams", "Release Streams", zol::core::typeNameBoolean());
}

zol::core::Property releaseResourcesProperty()
{
    return zol::core::Property("ReleaseResources", "Release Resources", zol::core::typeNameBoolean());
}

// Declares one byte, 0 to 255. streamIdentifierPropertyForDirectives uses the same two strings
// with a 16-bit type, so an identifier such as 300 fits that declaration and not this one.
zol::core::Property streamIdentifierProperty()
{
    return zol::core::Property("StreamIdentifier", "Stream Identifier", zol::core::typeNameUint8());
}

zol::core::Property streamsReturnParametersProperty()
{
    return zol::core::Property("StreamsReturnParameters", "Streams Return Parameters",
                               zol::core::typeNameBoolean());
}

zol::core::Property streamsDirectiveSupportedProperty()
{
    return zol::core::Property("StreamsDirectiveSupported", "Streams Directive Supported",
                               zol::core::typeNameBoolean());
}

// Kept apart from streamsDirectiveSupportedProperty so that the pair can express a directive that
// is supported but switched off: true there and false here.
zol::core::Property streamsDirectiveEnabledProperty()
{
    return zol::core::Property("StreamsDirectiveEnabled", "Stream Directive Enabled",
                               zol::core::typeNameBoolean());
}

zol::core::Property maxStreamsLimitProperty()
{
    return zol::core::Property("MaxStreamsLimit", " Max Streams Limit", zol::core::typeNameUint16());
}

zol::core::Property namespaceStreamsAllocatedProperty()
{
    return zol::core::Property("NamespaceStreamsAllocated", "Namespace Streams Allocated",
                               zol::core::typeNameUint16());
}

zol::core::Property namespaceStreamsOpenProperty()
{
    return zol::core::Property("NamespaceStreamsOpen", "Namespace Streams Open", zol::core::typeNameUint16());
}

// Wider than the 16-bit granularity record: 70000 fits this declaration but not that one. No units
// are set, so the reader has to know them.
zol::core::Property streamSizeProperty()
{
    return zol::core::Property("StreamSize", "Stream Size", zol::core::typeNameUint32());
}

zol::core::Property streamGranularitySizeProperty()
{
    return zol::core::Property("StreamGranularitySize", "Stream Granularity Size",
                               zol::core::typeNameUint16());
}

zol::core::Property subsystemStreamsAvailableProperty()
{
    return zol::core::Property("SubsystemStreamsAvailable", "Subsystem Streams Available",
                               zol::core::typeNameUint16());
}

// Has the same type as the available count. Code that adds the two should use a wider type, since
// the sum can reach 131070, above the 65535 limit of 16 bits.
zol::core::Property subsystemStreamsOpenProperty()
{
    return zol::core::Property("SubsystemStreamsOpen", "Subsystem Streams Open", zol::core::typeNameUint16());
}

zol::core::Property openStreamCountProperty()
{
    return zol::core::Property("OpenStreamCount", "Open Stream Count", zol::core::typeNameUint16());
}

zol::core::Property streamIdentifierPropertyForDirectives()
{
    return zol::core::Property("StreamIdentifier", "Stream Identifier", zol::core::typeNameUint16());
}

// Uses the same strings as namespaceStreamsAllocatedProperty but declares a boolean in place of a
// uint16 count. Swapping the two would reduce a count of 4 to a plain yes.
zol::core::Property namespaceStreamsAllocatedPropertyForDirectives()
{
    return zol::core::Property("NamespaceStreamsAllocated", "Namespace Streams Allocated",
                               zol::core::typeNameBoolean());
}

zol::core::Property word47Property()
{
    return zol::core::Property("Word47", "Word 47", zol::core::typeNameBoolean());
}

// The one record here that is not spelled out in place: its strings and type are decided by
// pathProperty, so an edit there changes this result too.
zol::core::Property pathPropertyForSystemParser()
{
    return pathProperty();
}

zol::core::Property computerCPUProperty()
{
    return zol::core::Property("ComputerCPU", "Computer CPU", zol::core::typeNameString());
}

zol::core::Property computerManufacturerProperty()
{
    return zol::core::Property("ComputerManufacturer", "Computer Manufacturer", zol::core::typeNameString());
}

zol::core::Property computerModelProperty()
{
    return zol::core::Property("ComputerModel", "Computer Model", zol::core::typeNameString());
}

// A list type, so several controllers can sit under one key and a system without one can be shown
// as an empty list. scsiControllerProperty has the same shape.
zol::core::Property ideControllerProperty()
{
    return zol::core::Property("IDEController", "IDE Controller", zol::core::typeNameVectorOfStrings());
}

zol::core::Property operatingSystemProperty()
{
    return zol::core::Property("OperatingSystem", "Operating System", zol::core::typeNameString());
}

zol::core::Property operatingSystemVersionProperty()
{
    return zol::core::Property("OperatingSystemVersion", "Operating System Version",
                               zol::core::typeNameString());
}

zol::core::Property scsiControllerProperty()
{
    return zol::core::Property("SCSIController", "SCSI Controller", zol::core::typeNameVectorOfStrings());
}

zol::core::Property windowsServicePackProperty()
{
    return zol::core::Property("Windows Service Pack", "Windows Service Pack", zol::core::typeNameString());
}

zol::core::Property backgroundProcessingProperty()
{
    return zol::core::Property("BackgroundProcessing", "Background Processing", zol::core::typeNameUint64());
}

zol::core::Property hostInitatedProperty()
{
    return zol::core::Property("HostInitated", "Host Initated", zol::core::typeNameBoolean());
}

zol::core::Property telemetryBinaryFilePathProperty()
{
    return zol::core::Property("TelemetryBinaryFilePath", "Telemetry Binary File Path",
                               zol::core::typeNameString());
}

zol::core::Property startForceFlushProperty()
{
    return zol::core::Property("StartForceFlush", "Start Force Flush", zol::core::typeNameBoolean());
}

// The EyeDiagram command offers 0-1 for this property, while the 16-bit type admits far more. The
// limit is stated in the command's help text and not in this record.
zol::core::Property laneProperty()
{
    return zol::core::Property("Lane", "Lane", zol::core::typeNameUint16());
}

// Text because the EyeDiagram command takes a letter, A or B. That command's syntax uses this
// record's key, so renaming the key renames what the user must type.
zol::core::Property groupProperty()
{
    return zol::core::Property("Group", "Group", zol::core::typeNameString());
}

zol::core::Property inputConfigurationProperty()
{
    return zol::core::Property("InputConfiguration", "InputConfiguration", zol::core::typeNameString());
}

} // namespace zol::features
