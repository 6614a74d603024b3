#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "zol/core/Command.h"
#include "zol/core/CommandHistory.h"
#include "zol/core/CommandResult.h"
#include "zol/core/Payload.h"
#include "zol/core/Property.h"
#include "zol/core/PropertyMap.h"
#include "zol/core/Status.h"
#include "zol/core/devices/DeviceIdentifiers.h"
#include "zol/core/devices/Partition.h"

namespace zol {
namespace core {

class CommandPath;

using CommandPathMap = std::map<std::string, std::shared_ptr<CommandPath>>;
// Command set name to the name of the command path that serves it.
using CommandSetMap = std::map<std::string, std::string>;

// The toolkit's picture of one storage device: its attributes, the command paths that
// reach it and the command sets each serves, the identifiers that fill in its attributes,
// its child devices and partitions, and the bounded history of the commands sent to it.
// Copies share the command paths and identifiers, but own deep copies of the children;
// everything else is copied by value. The device takes no lock of its own (only its
// history locks): callers serialize the use of a shared device.
class Device {
public:
    // The timeout reported for a command set that no path of the device serves.
    static constexpr uint32_t UNSERVED_TIMEOUT_SECONDS = 60;
    // What getTimeout() answers for a device without command paths.
    static constexpr uint32_t NO_PATH_TIMEOUT = 4294967295u;

    Device();
    Device(const Device& other);
    // Assigning a device to itself leaves it unchanged, children included.
    Device& operator=(const Device& other);
    ~Device();

    PropertyMap& getAttributes();
    const PropertyMap& getAttributes() const;
    CommandPathMap& getCommandPaths();
    const CommandPathMap& getCommandPaths() const;
    CommandSetMap& getCommandSets();
    const CommandSetMap& getCommandSets() const;
    std::vector<std::shared_ptr<ProtocolIdentifier>>& getProtocolIdentifiers();
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductIdentifiers();
    std::vector<std::shared_ptr<Device>>& getChildDevices();
    std::vector<Partition>& getPartitions();
    const std::vector<Partition>& getPartitions() const;
    CommandHistory& getCommandHistory();
    const CommandHistory& getCommandHistory() const;

    // Attributes are stored under the property's exact key; the look-ups ignore case.
    void setAttributes(const PropertyMap& attributes);
    void setAttribute(const Property& property);
    bool hasAttribute(const Property& property) const;
    // A copy of the stored entry, or of the given property when there is none.
    Property getAttribute(const Property& property) const;
    void removeAttribute(const Property& property);

    // An empty handle is ignored; a path replaces one of the same name.
    void addCommandPath(const std::shared_ptr<CommandPath>& path);
    // The path stored under exactly that name, or an empty handle.
    std::shared_ptr<CommandPath> getCommandPath(const std::string& name) const;
    void addCommandSet(const std::string& setName, const std::string& commandPathName);
    bool hasCommandSet(const std::string& setName) const;
    void removeCommandSet(const std::string& setName);
    // False without paths; otherwise whether every path's check accepts the device.
    bool checkCommandPaths();
    // "Device has one or more partitions." (code 2) when the device holds a partition or a
    // path's connection says so; "Device has no partitions." (code 3) otherwise.
    Status getPartitionStatus();

    // Executes the command over the path serving its command set and records a copy of the
    // result in the history. A set the device does not hold, or whose path is missing,
    // gives a result with the status "Device does not support this command set." (35).
    CommandResult sendCommand(const Command& command, const Payload& input);
    CommandResult sendCommand(const Command& command);
    void setCommandHistoryMaxSize(int32_t maxSize);

    // Timeouts of the paths: every path, or the path serving one command set.
    void setTimeoutNanoseconds(int64_t nanoseconds);
    void setTimeout(int32_t seconds);
    void setTimeout(uint32_t seconds, const std::string& setName);
    // Of the path serving the set; 60 seconds when no path of the device serves it.
    uint32_t getTimeout(const std::string& setName) const;
    int64_t getTimeoutNanoseconds(const std::string& setName) const;
    // Every path's timeout, ordered as the handles order (by address).
    std::map<std::shared_ptr<CommandPath>, uint32_t> getTimeouts() const;
    // Sets every path of the map, whether it belongs to this device or not.
    void setTimeouts(const std::map<std::shared_ptr<CommandPath>, uint32_t>& timeouts);
    // The first entry of getTimeouts(), or 4294967295 without paths.
    uint32_t getTimeout() const;

    void addProtocolIdentifier(const ProtocolIdentifier& identifier);
    void addProductIdentifier(const ProductIdentifier& identifier);
    void addChildDevice(const Device& child);
    void addPartition(const Partition& partition);

    // Stores "SectorSize" 512, runs the protocol identifiers, the children's identify and the
    // product identifiers, sets "DeviceStatus" from "ErrorString" and, when the device has a
    // "MaximumLBA", stores "PhysicalSize" = (MaximumLBA + 1) x SectorSize, or 0 when that
    // does not fit 64 bits. The identifiers' statuses are ignored: always success.
    Status identify();

private:
    // The path serving the set, or an empty handle.
    std::shared_ptr<CommandPath> servingPath(const std::string& setName) const;

    PropertyMap attributes;
    CommandPathMap commandPaths;
    CommandSetMap commandSets;
    std::vector<std::shared_ptr<ProtocolIdentifier>> protocolIdentifiers;
    std::vector<std::shared_ptr<ProductIdentifier>> productIdentifiers;
    std::vector<std::shared_ptr<Device>> childDevices;
    std::vector<Partition> partitions;
    CommandHistory commandHistory;
};

} // namespace core
} // namespace zol
