/*
 * Holds a device's attributes, children, partitions and command history, and routes its commands.
 * A command names a command set, the set maps to a path name, and the name to the command path
 * that executes it; the result enters the history whether or not a path was found. Identification
 * runs the protocol identifiers, the children and the product identifiers in that order, then
 * derives status and physical size from the attributes. Copies of a device share its command paths
 * and identifiers but get their own children.
 */
#include "zol/core/devices/Device.h"

#include <limits>

// The device core keys its attributes by the catalogue's descriptors.
#include "features/DeviceAttributes.h"
#include "zol/core/CommandPath.h"
#include "zol/core/StatusCodes.h"
#include "zol/core/devices/AttributeValues.h"

namespace zol {
namespace core {

namespace {

// Stored at the start of identify, so that a size exists even if no identifier supplies one.
const int32_t assumedSectorSize = 512;
const char healthyStatus[] = "Healthy";

// (maximum LBA + 1) x sector size, or 0 when the product does not fit 64 bits: a wrapped
// size would look plausible and be wrong.
uint64_t physicalSize(uint64_t maximumLba, uint64_t sectorSize)
{
    const uint64_t largest = std::numeric_limits<uint64_t>::max();
    // Adding 1 to the largest value would wrap to 0 blocks, so this case is caught before the
    // addition.
    if (maximumLba == largest) {
        return 0;
    }
    const uint64_t blocks = maximumLba + 1;
    // Dividing tests the product without forming it. A maximum LBA of 999 with 512-byte sectors
    // gives 512000, while 2^55 blocks of 512 bytes would need 2^64 and give 0. The zero test
    // guards the division.
    if (sectorSize != 0 && blocks > largest / sectorSize) {
        return 0;
    }
    return blocks * sectorSize;
}

} // namespace

Device::Device() = default;

// Starts from an empty device and leaves the copying to the assignment, so a new member needs to
// be added only there.
Device::Device(const Device& other) : Device()
{
    *this = other;
}

Device& Device::operator=(const Device& other)
{
    if (this == &other) {
        return *this;
    }
    attributes = other.attributes;
    // Copies the pointers, not the paths: a timeout set through one device also holds for its
    // copies.
    commandPaths = other.commandPaths;
    commandSets = other.commandSets;
    protocolIdentifiers = other.protocolIdentifiers;
    productIdentifiers = other.productIdentifiers;
    partitions = other.partitions;
    commandHistory = other.commandHistory;
    // The old children live on until the copy is made: other may be one of them, or below one.
    std::vector<std::shared_ptr<Device>> previous;
    previous.swap(childDevices);
    for (const auto& child : other.childDevices) {
        if (child) {
            // Copies the child with its whole subtree, as the copy constructor comes back to this
            // operator. Null children are dropped, so positions can differ from those in other.
            addChildDevice(*child);
        }
    }
    return *this;
}

Device::~Device() = default;

PropertyMap& Device::getAttributes()
{
    return attributes;
}

const PropertyMap& Device::getAttributes() const
{
    return attributes;
}

// Gives the live map. Entries put in directly bypass the null check of addCommandPath, so code
// that walks the map has to test each pointer.
CommandPathMap& Device::getCommandPaths()
{
    return commandPaths;
}

const CommandPathMap& Device::getCommandPaths() const
{
    return commandPaths;
}

CommandSetMap& Device::getCommandSets()
{
    return commandSets;
}

const CommandSetMap& Device::getCommandSets() const
{
    return commandSets;
}

std::vector<std::shared_ptr<ProtocolIdentifier>>& Device::getProtocolIdentifiers()
{
    return protocolIdentifiers;
}

std::vector<std::shared_ptr<ProductIdentifier>>& Device::getProductIdentifiers()
{
    return productIdentifiers;
}

std::vector<std::shared_ptr<Device>>& Device::getChildDevices()
{
    return childDevices;
}

std::vector<Partition>& Device::getPartitions()
{
    return partitions;
}

const std::vector<Partition>& Device::getPartitions() const
{
    return partitions;
}

CommandHistory& Device::getCommandHistory()
{
    return commandHistory;
}

const CommandHistory& Device::getCommandHistory() const
{
    return commandHistory;
}

void Device::setAttributes(const PropertyMap& value)
{
    attributes = value;
}

void Device::setAttribute(const Property& property)
{
    attributes[property.getKey()] = property;
}

bool Device::hasAttribute(const Property& property) const
{
    return containsProperty(attributes, property);
}

Property Device::getAttribute(const Property& property) const
{
    const auto entry = findProperty(attributes, property.getKey());
    // The argument doubles as the fallback, so its own value comes back when the attribute is
    // missing. Use hasAttribute to tell the two cases apart.
    return entry == attributes.end() ? property : entry->second;
}

void Device::removeAttribute(const Property& property)
{
    eraseProperty(attributes, property);
}

void Device::addCommandPath(const std::shared_ptr<CommandPath>& path)
{
    if (path) {
        // Command sets refer to paths by name, so a path added under an existing name takes over
        // the sets that the old one served.
        commandPaths[path->getName()] = path;
    }
}

std::shared_ptr<CommandPath> Device::getCommandPath(const std::string& name) const
{
    const auto entry = commandPaths.find(name);
    return entry == commandPaths.end() ? std::shared_ptr<CommandPath>() : entry->second;
}

void Device::addCommandSet(const std::string& setName, const std::string& commandPathName)
{
    // The path name is not checked. A set may be added before its path, and counts as unserved
    // until a path of that name exists.
    commandSets[setName] = commandPathName;
}

bool Device::hasCommandSet(const std::string& setName) const
{
    return commandSets.count(setName) != 0;
}

void Device::removeCommandSet(const std::string& setName)
{
    commandSets.erase(setName);
}

bool Device::checkCommandPaths()
{
    // Without this test the loop would pass a device that has no path at all.
    if (commandPaths.empty()) {
        return false;
    }
    for (const auto& entry : commandPaths) {
        // The first failure ends the walk, so the paths after it are not checked.
        if (!entry.second || !entry.second->check(*this)) {
            return false;
        }
    }
    return true;
}

Status Device::getPartitionStatus()
{
    const Status some = statusDeviceHasOneOrMorePartitions();
    // Partitions already recorded settle the question without asking a path.
    if (!partitions.empty()) {
        return some;
    }
    for (const auto& entry : commandPaths) {
        if (!entry.second) {
            continue;
        }
        const Status answer = entry.second->getPartitionStatus();
        // Only this exact status ends the search; after any other answer the next path is asked.
        if (answer == some) {
            return answer;
        }
    }
    return statusDeviceHasNoPartitions();
}

// Resolves in two steps, set to path name and name to path, and gives null when either is missing.
// Callers must test the result.
std::shared_ptr<CommandPath> Device::servingPath(const std::string& setName) const
{
    const auto set = commandSets.find(setName);
    if (set == commandSets.end()) {
        return std::shared_ptr<CommandPath>();
    }
    return getCommandPath(set->second);
}

CommandResult Device::sendCommand(const Command& command, const Payload& input)
{
    CommandResult result;
    const std::shared_ptr<CommandPath> path = servingPath(command.getCommandSet());
    if (path) {
        result = path->execute(command, input, *this);
        // The path and the quiet flag have to be set after execute, whose result replaces the
        // whole object. The flag is read from the attributes as they stand once the command has
        // run.
        result.setCommandPath(*path);
        result.setQuietToXml(
            attributeBoolean(attributes, zol::features::commandResultQuietXmlProperty().getKey()));
    } else {
        // No path has filled the result in here, so the command and its input are recorded by
        // hand.
        result.setCommand(command);
        result.setInputPayload(input);
        result.setStatus(statusDeviceDoesNotSupportCommandSet());
    }
    // Unsupported commands are recorded too, so the history shows each attempt, subject to its
    // size limit.
    commandHistory.push(result);
    return result;
}

CommandResult Device::sendCommand(const Command& command)
{
    return sendCommand(command, Payload());
}

void Device::setCommandHistoryMaxSize(int32_t maxSize)
{
    commandHistory.setMaxSize(maxSize);
}

void Device::setTimeoutNanoseconds(int64_t nanoseconds)
{
    for (const auto& entry : commandPaths) {
        if (entry.second) {
            entry.second->setTimeoutNanoseconds(nanoseconds);
        }
    }
}

void Device::setTimeout(int32_t seconds)
{
    // Widened before multiplying, since 10 seconds already make 10,000,000,000 nanoseconds, too
    // many for 32 bits.
    setTimeoutNanoseconds(static_cast<int64_t>(seconds) * CommandPath::NANOSECONDS_PER_SECOND);
}

void Device::setTimeout(uint32_t seconds, const std::string& setName)
{
    const std::shared_ptr<CommandPath> path = servingPath(setName);
    if (path) {
        // The timeout belongs to the path, so it changes for every command set served by the same
        // path. An unserved set is ignored.
        path->setTimeout(seconds);
    }
}

uint32_t Device::getTimeout(const std::string& setName) const
{
    const std::shared_ptr<CommandPath> path = servingPath(setName);
    return path ? path->getTimeout() : UNSERVED_TIMEOUT_SECONDS;
}

int64_t Device::getTimeoutNanoseconds(const std::string& setName) const
{
    const std::shared_ptr<CommandPath> path = servingPath(setName);
    return path ? path->getTimeoutNanoseconds()
                : static_cast<int64_t>(UNSERVED_TIMEOUT_SECONDS) * CommandPath::NANOSECONDS_PER_SECOND;
}

std::map<std::shared_ptr<CommandPath>, uint32_t> Device::getTimeouts() const
{
    std::map<std::shared_ptr<CommandPath>, uint32_t> timeouts;
    for (const auto& entry : commandPaths) {
        if (entry.second) {
            // The map holds shared pointers, so a saved set of timeouts keeps its paths alive and
            // can be given back to setTimeouts later.
            timeouts[entry.second] = entry.second->getTimeout();
        }
    }
    return timeouts;
}

void Device::setTimeouts(const std::map<std::shared_ptr<CommandPath>, uint32_t>& timeouts)
{
    for (const auto& entry : timeouts) {
        if (entry.first) {
            // Goes straight to the paths in the map, without checking that they still belong to
            // this device.
            entry.first->setTimeout(entry.second);
        }
    }
}

uint32_t Device::getTimeout() const
{
    const auto timeouts = getTimeouts();
    // The map is ordered by pointer, not by path name, so the value speaks for the whole device
    // only when its paths share one timeout.
    return timeouts.empty() ? NO_PATH_TIMEOUT : timeouts.begin()->second;
}

void Device::addProtocolIdentifier(const ProtocolIdentifier& identifier)
{
    // Stores a clone, so the caller keeps its own identifier and may destroy it.
    protocolIdentifiers.push_back(std::shared_ptr<ProtocolIdentifier>(identifier.clone()));
}

void Device::addProductIdentifier(const ProductIdentifier& identifier)
{
    productIdentifiers.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

void Device::addChildDevice(const Device& child)
{
    // Later changes to the argument do not reach the stored copy; use getChildDevices to alter a
    // child after adding it.
    childDevices.push_back(std::make_shared<Device>(child));
}

void Device::addPartition(const Partition& partition)
{
    partitions.push_back(partition);
}

Status Device::identify()
{
    // Must come before the identifiers run, or it would overwrite a sector size that they found.
    // Each new run starts from this value again.
    setAttribute(Property(zol::features::sectorSizeProperty(), assumedSectorSize));
    // By position, so that an identifier that adds identifiers or children cannot
    // invalidate the walk.
    for (std::size_t i = 0; i < protocolIdentifiers.size(); ++i) {
        // The local pointer keeps the identifier alive even if its own call changes the vector.
        const std::shared_ptr<ProtocolIdentifier> identifier = protocolIdentifiers[i];
        if (identifier) {
            identifier->identify(*this);
        }
    }
    // Follows the protocol identifiers, so children they add are identified in this same run. The
    // status a child returns is not used.
    for (std::size_t i = 0; i < childDevices.size(); ++i) {
        const std::shared_ptr<Device> child = childDevices[i];
        if (child) {
            child->identify();
        }
    }
    // Product identifiers come last and can build on the attributes that the protocol identifiers
    // set.
    for (std::size_t i = 0; i < productIdentifiers.size(); ++i) {
        const std::shared_ptr<ProductIdentifier> identifier = productIdentifiers[i];
        if (identifier) {
            identifier->identify(*this);
        }
    }

    // Read only after all identifiers have run, as any of them may set the error text, which then
    // becomes the device status.
    const std::string error = attributeText(attributes, zol::features::errorStringProperty().getKey());
    setAttribute(
        Property(zol::features::deviceStatusProperty(), error.empty() ? std::string(healthyStatus) : error));

    const Property maximumLba = zol::features::maximumLBAProperty();
    // Without a maximum LBA, the physical size attribute is left as it is.
    if (hasAttribute(maximumLba)) {
        const uint64_t lba = attributeUint64(attributes, maximumLba.getKey(), 0);
        // Read back from the attributes instead of using the constant, because an identifier may
        // have replaced the assumed size.
        const uint64_t sectorSize =
            attributeUint64(attributes, zol::features::sectorSizeProperty().getKey(), 0);
        setAttribute(Property(zol::features::physicalSizeProperty(), physicalSize(lba, sectorSize)));
    }
    // The status returned is the default one whatever the outcome; callers find an error in the
    // device status attribute.
    return Status();
}

} // namespace core
} // namespace zol
