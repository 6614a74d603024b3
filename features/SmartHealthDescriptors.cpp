/*
 * Builds the records for a drive's health readings, its flash cycle counts and the inputs of a
 * feature query. The type name tells readers how to treat a value: Booleans for single warnings,
 * small integers for percentages and temperatures, and a hex value for the large lifetime
 * counters. Only the main temperature gets a unit, in a second step after construction. The three
 * forwarders at the end reuse the general file, namespace and DWORD-count descriptors. The records
 * hold no readings; the value stays empty until a caller fills it.
 */
#include "features/SmartHealthDescriptors.h"

#include "features/DeviceAttributes.h"
#include "features/LogAndFormatDescriptors.h"

namespace zol::features {

// The text says that this is a normalized percentage, so it is the share of spare capacity left, 0
// to 100, and not a number of blocks. Uint8 is wide enough.
zol::core::Property availableSpareProperty()
{
    return zol::core::Property(
        "AvailableSpare", "Available Spare Normalized percentage of the remaining spare capacity available",
        zol::core::typeNameUint8());
}

// The limit that the spare percentage is compared with. With a threshold of 10, a spare of 9 has
// fallen below it, while a spare of exactly 10 has not.
zol::core::Property availableSpareThresholdProperty()
{
    return zol::core::Property("AvailableSpareThreshold", "Available Spare Threshold Percentage",
                               zol::core::typeNameUint8());
}

zol::core::Property availableSpareWarningProperty()
{
    return zol::core::Property("AvailableSpareWarning",
                               "Available Spare Space has fallen below the threshold",
                               zol::core::typeNameBoolean());
}

// Typed as a hex value because the NVMe health log stores this counter in 16 bytes, more than
// Uint64 can hold. The same goes for the other hex-typed counters in this group; narrowing them to
// an integer type could cut off high digits.
zol::core::Property controllerBusyTimeProperty()
{
    return zol::core::Property("ControllerBusyTime", "Controller Busy Time", zol::core::typeNameHexValue());
}

zol::core::Property criticalCompositeTemperatureTimeProperty()
{
    return zol::core::Property("CriticalCompositeTemperatureTime", "Critical Composite Temperature Time",
                               zol::core::typeNameUint32());
}

// In NVMe this is one byte of flag bits and not a count. For example 0x05 has bits 0 and 2 set,
// which mean low spare and degraded reliability, the conditions that availableSpareWarningProperty
// and reliabilityWarningProperty describe as Booleans.
zol::core::Property criticalWarningsProperty()
{
    return zol::core::Property("CriticalWarnings", "Critical Warnings", zol::core::typeNameUint8());
}

// NVMe counts data units in thousands of 512-byte blocks, rounded up, so a count of 2 stands for
// up to 2 x 1000 x 512 = 1,024,000 bytes. Code that shows bytes has to multiply.
zol::core::Property dataUnitsReadProperty()
{
    return zol::core::Property("DataUnitsRead", "Data Units Read", zol::core::typeNameHexValue());
}

zol::core::Property dataUnitsWrittenProperty()
{
    return zol::core::Property("DataUnitsWritten", "Data Units Written", zol::core::typeNameHexValue());
}

zol::core::Property hostReadCommandsProperty()
{
    return zol::core::Property("HostReadCommands", "Host Read Commands", zol::core::typeNameHexValue());
}

zol::core::Property hostWriteCommandsProperty()
{
    return zol::core::Property("HostWriteCommands", "Host Write Commands", zol::core::typeNameHexValue());
}

zol::core::Property mediaErrorsProperty()
{
    return zol::core::Property("MediaErrors", "Media Errors", zol::core::typeNameHexValue());
}

zol::core::Property numErrorInfoLogEntriesProperty()
{
    return zol::core::Property("NumErrorInfoLogEntries", "Number of Error Info Log Entries",
                               zol::core::typeNameHexValue());
}

// An estimate of the life used, which NVMe allows to pass 100 and caps at 255. Do not clamp it or
// treat 100 as the maximum; Uint8 covers the full range.
zol::core::Property percentageUsedProperty()
{
    return zol::core::Property("PercentageUsed", "Percentage Used", zol::core::typeNameUint8());
}

zol::core::Property powerCyclesProperty()
{
    return zol::core::Property("PowerCycles", "Power Cycles", zol::core::typeNameHexValue());
}

zol::core::Property powerOnHoursProperty()
{
    return zol::core::Property("PowerOnHours", "Power On Hours", zol::core::typeNameHexValue());
}

zol::core::Property readOnlyWarningProperty()
{
    return zol::core::Property("ReadOnlyWarning", "Media is in a read-only mode",
                               zol::core::typeNameBoolean());
}

zol::core::Property reliabilityWarningProperty()
{
    return zol::core::Property("ReliabilityWarning", "Device reliability has degraded",
                               zol::core::typeNameBoolean());
}

// The NVMe health log gives the composite temperature in kelvin, while this record declares
// Celsius. Whoever fills the value must convert first: 310 becomes 310 - 273 = 37.
zol::core::Property temperatureProperty()
{
    zol::core::Property property("Temperature", "Temperature", zol::core::typeNameUint16());
    // Units are not among the three constructor arguments, so the record needs a named local that
    // can be changed before it is returned.
    property.setUnits("Celsius");
    return property;
}

// The eight sensor records leave the units empty, so the scale cannot be read from them as it can
// from temperatureProperty. In the NVMe log a sensor field of 0 means that the sensor is not
// implemented, not a reading of zero.
zol::core::Property temperatureSensor1Property()
{
    return zol::core::Property("TemperatureSensor1", "Temperature Sensor 1", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor2Property()
{
    return zol::core::Property("TemperatureSensor2", "Temperature Sensor 2", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor3Property()
{
    return zol::core::Property("TemperatureSensor3", "Temperature Sensor 3", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor4Property()
{
    return zol::core::Property("TemperatureSensor4", "Temperature Sensor 4", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor5Property()
{
    return zol::core::Property("TemperatureSensor5", "Temperature Sensor 5", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor6Property()
{
    return zol::core::Property("TemperatureSensor6", "Temperature Sensor 6", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor7Property()
{
    return zol::core::Property("TemperatureSensor7", "Temperature Sensor 7", zol::core::typeNameUint16());
}

zol::core::Property temperatureSensor8Property()
{
    return zol::core::Property("TemperatureSensor8", "Temperature Sensor 8", zol::core::typeNameUint16());
}

zol::core::Property temperatureWarningProperty()
{
    return zol::core::Property("TemperatureWarning", "Temperature has exceeded a critical threshold",
                               zol::core::typeNameBoolean());
}

zol::core::Property unsafeShutdownsProperty()
{
    return zol::core::Property("UnsafeShutdowns", "Unsafe Shutdowns", zol::core::typeNameHexValue());
}

zol::core::Property volatileMemoryWarningProperty()
{
    return zol::core::Property("VolatileMemoryWarning", "Volatile memory backup device has failed",
                               zol::core::typeNameBoolean());
}

zol::core::Property warningCompositeTemperatureTimeProperty()
{
    return zol::core::Property("WarningCompositeTemperatureTime", "Warning Composite Temperature Time",
                               zol::core::typeNameUint32());
}

// Average, maximum and minimum form a set, repeated below for DSLC. They are plain Uint32, so code
// that handles the hex-typed counters does not fit them.
zol::core::Property qlcAverageCyclesProperty()
{
    return zol::core::Property("QLCAverageCycles", "QLC Average Cycles", zol::core::typeNameUint32());
}

zol::core::Property qlcMaxCyclesProperty()
{
    return zol::core::Property("QLCMaxCycles", "QLC Max Cycles", zol::core::typeNameUint32());
}

zol::core::Property qlcMinCyclesProperty()
{
    return zol::core::Property("QLCMinCycles", "QLC Min Cycles", zol::core::typeNameUint32());
}

zol::core::Property dslcAverageCyclesProperty()
{
    return zol::core::Property("DSLCAverageCycles", "DSLC Average Cycles", zol::core::typeNameUint32());
}

zol::core::Property dslcMaxCyclesProperty()
{
    return zol::core::Property("DSLCMaxCycles", "DSLC Max Cycles", zol::core::typeNameUint32());
}

zol::core::Property dslcMinCyclesProperty()
{
    return zol::core::Property("DSLCMinCycles", "DSLC Min Cycles", zol::core::typeNameUint32());
}

// 32 bits, the size of one NVMe command dword. What the bits mean depends on the feature asked
// for, so the value makes sense only together with the feature id.
zol::core::Property dword11Property()
{
    return zol::core::Property("DWORD11", "DWORD11", zol::core::typeNameUint32());
}

zol::core::Property dword12Property()
{
    return zol::core::Property("DWORD12", "DWORD12", zol::core::typeNameUint32());
}

// NVMe feature identifiers are 8 bits wide, so Uint8 covers all of them, 0 to 255.
zol::core::Property featureIdProperty()
{
    return zol::core::Property("FeatureId", "Feature Id", zol::core::typeNameUint8());
}

// Changing the key or type in fileProperty changes the feature query as well; give this function
// its own record if the two must differ.
zol::core::Property filePropertyForGetFeature()
{
    return fileProperty();
}

zol::core::Property namespaceIdPropertyForGetFeature()
{
    return namespaceIdProperty();
}

zol::core::Property numDWORDsPropertyForGetFeature()
{
    return numDWORDsProperty();
}

} // namespace zol::features
