#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standin/Request.h"
#include "standin/Statuses.h"

namespace standin {

// A typed value as replies carry it: key, display name, type name, value text in the
// toolkit's text form, and units (empty for none).
struct Attribute {
    std::string key;
    std::string displayName;
    std::string type;
    std::string value;
    std::string units;
};

// An NVMe namespace: its id, size in blocks, whether several controllers may share it and
// the controllers it is attached to.
struct Namespace {
    uint32_t id;
    uint64_t blocks;
    bool shared;
    std::vector<uint16_t> controllers;
};

// One drive of the model. The data never changes: a set command is checked and answered
// but changes nothing, since every run of the tool is a process of its own.
struct Drive {
    int32_t index = 0;
    bool nvme = false;
    std::string serialNumber;
    std::string path;
    std::string productFamily;
    // Every property the drive overview shows, in the order of "show -all".
    std::vector<Attribute> attributes;
    // NVMe only: the namespaces, the controllers of the subsystem, the capacity in blocks
    // and the number of LBA formats.
    std::vector<Namespace> namespaces;
    std::vector<uint16_t> controllers;
    uint64_t capacityBlocks = 0;
    uint32_t lbaFormats = 0;

    const Namespace* findNamespace(uint64_t id) const;
    uint64_t freeBlocks() const;

    // The attribute whose key equals key without regard to case, or null.
    const Attribute* find(const std::string& key) const;
};

// The two drives behind the stand-in: drive 0 NVMe, drive 1 SATA. The model is built
// afresh for every job, so nothing of it outlives a call.
class DriveModel {
public:
    DriveModel();

    const std::vector<Drive>& drives() const { return all; }

    // The drives the request names in its "Devices" list, or every drive it may see when it
    // has none. A drive is seen only when the request's "SupportedProducts" (when sent)
    // lists its product family. A name that matches no seen drive gives a failure status.
    Status select(const Request& request, std::vector<const Drive*>& selected) const;

private:
    std::vector<Drive> all;
};

} // namespace standin
