#pragma once

// Concrete device identifiers for the device core's tests.

#include <string>
#include <vector>

#include "zol/core/Device.h"
#include "zol/core/DeviceIdentifiers.h"
#include "zol/core/StatusCodes.h"

namespace vexra::test {

// Sets the attribute it was made with.
class FakeIdentifier : public zol::core::ProtocolIdentifier, public zol::core::ProductIdentifier {
public:
    explicit FakeIdentifier(const zol::core::Property& attribute) : attribute(attribute) {}
    zol::core::Status identify(zol::core::Device& device) override
    {
        device.setAttribute(attribute);
        return zol::core::statusNotRun();
    }
    FakeIdentifier* clone() const override { return new FakeIdentifier(*this); }

    zol::core::Property attribute;
};

} // namespace vexra::test
