#pragma once

#include "zol/core/Status.h"

namespace zol {
namespace core {

class Device;

// Identifiers fill in a device's attributes when the device identifies itself: protocol
// identifiers run first, product identifiers last. Concrete identifiers come from the
// toolkit's users; holders keep clones (clone returns a new object the caller owns) and
// share them through shared handles.
class ProtocolIdentifier {
public:
    virtual ~ProtocolIdentifier() = default;
    virtual Status identify(Device& device) = 0;
    virtual ProtocolIdentifier* clone() const = 0;

protected:
    ProtocolIdentifier() = default;
    ProtocolIdentifier(const ProtocolIdentifier&) = default;
    ProtocolIdentifier& operator=(const ProtocolIdentifier&) = default;
};

class ProductIdentifier {
public:
    virtual ~ProductIdentifier() = default;
    virtual Status identify(Device& device) = 0;
    virtual ProductIdentifier* clone() const = 0;

protected:
    ProductIdentifier() = default;
    ProductIdentifier(const ProductIdentifier&) = default;
    ProductIdentifier& operator=(const ProductIdentifier&) = default;
};

} // namespace core
} // namespace zol
