// The jobs behind the dump commands: each drive object carries its log bytes as a payload
// property, and its name and key ("nlog" and the serial number, say) name the file the
// tool writes. The bytes are a fixed pattern, so tests can compute them: byte i of a log is
// (seed + 31 * i) mod 256, which runs through every byte value, zero and line ends included.
#include <vector>

#include "standin/JobTable.h"
#include "standin/Values.h"

namespace standin {

namespace {

const uint64_t SECTOR_BYTES = 512;
const uint64_t MOST_SECTORS = 16;

std::vector<uint8_t> pattern(uint32_t seed, uint64_t length)
{
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    for (uint64_t i = 0; i < length; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>((seed + 31 * i) & 0xFF);
    }
    return bytes;
}

Status dump(Element& object, const char* name, const Drive& drive, uint32_t seed, uint64_t length)
{
    object.set("name", name);
    object.add(payload(pattern(seed + 8 * static_cast<uint32_t>(drive.index), length)));
    return statuses::success();
}

Status telemetryLog(const Request&, const Drive& drive, Element& object)
{
    object.set("name", "TelemetryLog");
    if (!drive.nvme) {
        return statuses::feature(features::DRIVE_NOT_SUPPORTED);
    }
    return dump(object, "TelemetryLog", drive, 0x10, 512);
}

Status nlog(const Request&, const Drive& drive, Element& object)
{
    return dump(object, "nlog", drive, 0x20, 256);
}

Status eventLog(const Request&, const Drive& drive, Element& object)
{
    return dump(object, "eventlog", drive, 0x30, 128);
}

// The SATA drive has never asserted: its object says so and carries no payload.
Status assertLog(const Request&, const Drive& drive, Element& object)
{
    if (!drive.nvme) {
        object.set("name", "assert");
        addAttribute(object, {"AssertCount", "Assert Count", "uint32", "0", ""});
        return statuses::success();
    }
    return dump(object, "assert", drive, 0x40, 64);
}

// A general purpose log read: LogAddress is required, PageNum defaults to 0 and
// SectorCount to 1 (at most 16); the pattern's seed is LogAddress + PageNum.
Status generalPurposeLog(const Request& request, const Drive& drive, Element& object)
{
    object.set("name", "gpl");
    if (drive.nvme) {
        return statuses::feature(features::DRIVE_NOT_SUPPORTED);
    }
    const RequestProperty* address = request.argument("LogAddress");
    const RequestProperty* page = request.argument("PageNum");
    const RequestProperty* sectors = request.argument("SectorCount");
    uint64_t logAddress = 0;
    uint64_t pageNumber = 0;
    uint64_t sectorCount = 1;
    if (!address) {
        return statuses::invalidArguments();
    }
    if (!parseUnsigned(address->value, logAddress) || (page && !parseUnsigned(page->value, pageNumber)) ||
        (sectors && !parseUnsigned(sectors->value, sectorCount))) {
        return statuses::invalidValueType();
    }
    if (logAddress > 0xFF || pageNumber > 0xFFFF || sectorCount == 0 || sectorCount > MOST_SECTORS) {
        return statuses::requestOutOfBounds();
    }
    return dump(object, "gpl", drive, static_cast<uint32_t>(logAddress + pageNumber),
                sectorCount * SECTOR_BYTES);
}

const JobRow ROWS[] = {
    {"TelemetryLog", telemetryLog, nullptr, nullptr}, {"Nlog", nlog, nullptr, nullptr},
    {"EventLog", eventLog, nullptr, nullptr},         {"AssertLog", assertLog, nullptr, nullptr},
    {"GPL", generalPurposeLog, nullptr, nullptr},
};

} // namespace

JobRows logDumpJobs()
{
    return {ROWS, sizeof ROWS / sizeof ROWS[0]};
}

} // namespace standin
