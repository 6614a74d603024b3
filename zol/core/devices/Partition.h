#pragma once

#include "zol/core/PropertyMap.h"

namespace zol {
namespace core {

// One partition of a device, described by its attributes alone (its "Path" is the path or
// drive letter the device lookups compare). A plain value.
class Partition {
public:
    Partition() = default;

    PropertyMap& getAttributes() { return attributes; }
    const PropertyMap& getAttributes() const { return attributes; }

private:
    PropertyMap attributes;
};

} // namespace core
} // namespace zol
