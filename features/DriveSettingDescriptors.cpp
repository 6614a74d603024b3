/*
 * Builds the records that describe self-test values, the Identify selector and the drive settings,
 * and hands each back by value. A function either constructs a record from three arguments, called
 * here the key, the label and the type name, or passes on the record of a shared descriptor
 * defined elsewhere. No function calls another one in this unit, so there is no order of calls to
 * keep. A caller may change its copy, for instance its units, without affecting what the next call
 * returns.
 */
#include "features/DriveSettingDescriptors.h"

#include "features/DeviceAttributes.h"

namespace zol::features {

// The type is a string, in line with the self-test constants in FeatureConstants.cpp, where
// "short" and "extended" but also "status" and "abort" are named as test types.
zol::core::Property testTypeProperty()
{
    return zol::core::Property("TestType", "Test Type", zol::core::typeNameString());
}

zol::core::Property modeProperty()
{
    return zol::core::Property("Mode", "Mode", zol::core::typeNameString());
}

// Text half of a pair: this key takes a string, while SelfTestStatusCode takes a number. The keys
// differ by the suffix "Code" alone, so a lookup must compare the whole key and not a prefix.
zol::core::Property selfTestStatusProperty()
{
    return zol::core::Property("SelfTestStatus", "Self Test Status", zol::core::typeNameString());
}

zol::core::Property selfTestStatusCodeProperty()
{
    return zol::core::Property("SelfTestStatusCode", "Self Test Status Code", zol::core::typeNameUint8());
}

// The uint8 type name admits 0 to 255. The record sets neither units nor an upper bound, so
// whoever fills in the value has to keep it in range.
zol::core::Property selfTestProgressProperty()
{
    return zol::core::Property("SelfTestProgress", "Self Test Progress", zol::core::typeNameUint8());
}

zol::core::Property shortSelfTestEstimatedTimeProperty()
{
    return zol::core::Property("ShortSelfTestEstimatedTime", "Short Self Test Estimated Time",
                               zol::core::typeNameUint16());
}

// Narrower than its two neighbours: uint8 ends at 255, whereas the short and extended estimates
// are uint16 and reach 65535. An estimate of 300 would fit those two but not this one, so code
// handling the three alike must not assume one width.
zol::core::Property conveyanceSelfTestEstimatedTimeProperty()
{
    return zol::core::Property("ConveyanceSelfTestEstimatedTime", "Conveyance Self Test Estimated Time",
                               zol::core::typeNameUint8());
}

zol::core::Property extendedSelfTestEstimatedTimeProperty()
{
    return zol::core::Property("ExtendedSelfTestEstimatedTime", "Extended Self Test Estimated Time",
                               zol::core::typeNameUint16());
}

zol::core::Property controllerNamespaceStructureProperty()
{
    return zol::core::Property("ControllerNamespaceStructure", "Controller Namespace Structure",
                               zol::core::typeNameUint8());
}

// The suffix keeps this function's name apart from the shared one; the record has no trace of it.
// Identify therefore shows the same key, label and type as other users of namespaceIdProperty, and
// a text meant for Identify alone would need a record built here.
zol::core::Property namespaceIdPropertyForIdentify()
{
    return namespaceIdProperty();
}

zol::core::Property dipmEnabledPropertyForDIPM()
{
    return dipmEnabledProperty();
}

// Of the three write cache descriptors this is the one that depends on a shared record. Editing
// writeCacheEnabledProperty changes it too, while the reordering and state records below stay as
// they are.
zol::core::Property writeCacheEnabledPropertyForWriteCache()
{
    return writeCacheEnabledProperty();
}

zol::core::Property writeCacheReorderingStateEnabledProperty()
{
    return zol::core::Property("WriteCacheReorderingStateEnabled", "Write Cache Reordering State Enabled",
                               zol::core::typeNameBoolean());
}

// A uint16 number, not a boolean like the reordering record above, so it can carry more than two
// states and should not be formatted as true or false.
zol::core::Property writeCacheStateProperty()
{
    return zol::core::Property("WriteCacheState", "Write Cache State", zol::core::typeNameUint16());
}

// Despite the "For" suffix this builds its own record instead of forwarding, as does the write
// timer below. The two are independent: changing the type or label of one leaves the other
// untouched.
zol::core::Property readErrorRecoveryTimerPropertyForErrorRecoveryControl()
{
    return zol::core::Property("ReadErrorRecoveryTimer", "Read Error Recovery Timer",
                               zol::core::typeNameUint16());
}

zol::core::Property writeErrorRecoveryTimerPropertyForErrorRecoveryControl()
{
    return zol::core::Property("WriteErrorRecoveryTimer", "Write Error Recovery Timer",
                               zol::core::typeNameUint16());
}

// First of six PHY records, an amplitude and a slew rate for each of D1, D2 and D4. There is no
// D3, so code that derives the keys from a counter must step 1, 2, 4. All six are uint16.
zol::core::Property amplitudePreEmphasisD1Property()
{
    return zol::core::Property("AmplitudePreEmphasisD1", "Amplitude Pre-Emphasis D1",
                               zol::core::typeNameUint16());
}

zol::core::Property slewRateD1Property()
{
    return zol::core::Property("SlewRateD1", "Slew Rate D1", zol::core::typeNameUint16());
}

zol::core::Property amplitudePreEmphasisD2Property()
{
    return zol::core::Property("AmplitudePreEmphasisD2", "Amplitude Pre-Emphasis D2",
                               zol::core::typeNameUint16());
}

zol::core::Property slewRateD2Property()
{
    return zol::core::Property("SlewRateD2", "Slew Rate D2", zol::core::typeNameUint16());
}

zol::core::Property amplitudePreEmphasisD4Property()
{
    return zol::core::Property("AmplitudePreEmphasisD4", "Amplitude Pre-Emphasis D4",
                               zol::core::typeNameUint16());
}

zol::core::Property slewRateD4Property()
{
    return zol::core::Property("SlewRateD4", "Slew Rate D4", zol::core::typeNameUint16());
}

zol::core::Property phyConfigPropertyForPhyConfig()
{
    return phyConfigProperty();
}

// A string, so the speed travels as text, and comparing two speeds as numbers requires parsing
// them first.
zol::core::Property phySpeedProperty()
{
    return zol::core::Property("PhySpeed", "Phy Speed", zol::core::typeNameString());
}

zol::core::Property sscEnabledPropertyForSpreadSpectrumClocking()
{
    return sscEnabledProperty();
}

zol::core::Property temperatureLoggingIntervalProperty()
{
    return zol::core::Property("TemperatureLoggingInterval", "Temperature Logging Interval",
                               zol::core::typeNameUint16());
}

// The key starts with upper-case "PLI" although the function name starts with "pli"; a
// case-sensitive lookup has to use the spelling of the key.
zol::core::Property pliTestTimeIntervalProperty()
{
    return zol::core::Property("PLITestTimeInterval", "PLI Test Time Interval", zol::core::typeNameUint16());
}

// With uint16 the largest value is 65535, so the common sector sizes 512 and 4096 both fit.
zol::core::Property physicalSectorSizeProperty()
{
    return zol::core::Property("PhysicalSectorSize", "Physical Sector Size", zol::core::typeNameUint16());
}

zol::core::Property tableIdProperty()
{
    return zol::core::Property("TableId", "Table Id", zol::core::typeNameUint16());
}

zol::core::Property featureCodeProperty()
{
    return zol::core::Property("FeatureCode", "Feature Code", zol::core::typeNameUint16());
}

zol::core::Property volatileFlagProperty()
{
    return zol::core::Property("VolatileFlag", "Volatile Flag", zol::core::typeNameBoolean());
}

// One uint16 number for the whole set of flags, unlike VolatileFlag above, which is a separate
// boolean record.
zol::core::Property optionFlagsProperty()
{
    return zol::core::Property("OptionFlags", "Option Flags", zol::core::typeNameUint16());
}

zol::core::Property powerGovernorAveragePowerProperty()
{
    return zol::core::Property("PowerGovernorAveragePower", "Power Governor Average Power",
                               zol::core::typeNameUint16());
}

zol::core::Property powerGovernorBurstPowerProperty()
{
    return zol::core::Property("PowerGovernorBurstPower", "Power Governor Burst Power",
                               zol::core::typeNameUint16());
}

// The mode is uint32, whereas the average and burst power are uint16, so the three power governor
// values do not share one width.
zol::core::Property powerGovernorModeProperty()
{
    return zol::core::Property("PowerGovernorMode", "Power Governor Mode", zol::core::typeNameUint32());
}

zol::core::Property latencyStatisticsForReadCommandsProperty()
{
    return zol::core::Property("LatencyStatisticsForReadCommands", "Latency Statistics For Read Commands",
                               zol::core::typeNameBoolean());
}

zol::core::Property latencyTrackingEnabledProperty()
{
    return zol::core::Property("LatencyTrackingEnabled", "Latency Tracking Enabled",
                               zol::core::typeNameBoolean());
}

} // namespace zol::features
