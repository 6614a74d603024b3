#pragma once

#include <memory>
#include <string>

namespace zol {
namespace core {

namespace xml {
class XmlObject;
} // namespace xml

// The protocol-level answer to a command (what the device or its driver returned beside
// the command's payload). Concrete results come from the toolkit's users; holders copy them
// through clone, which returns a new object the caller owns.
class ProtocolResult {
public:
    virtual ~ProtocolResult() = default;

    virtual ProtocolResult* clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;

protected:
    ProtocolResult() = default;
    ProtocolResult(const ProtocolResult&) = default;
    ProtocolResult& operator=(const ProtocolResult&) = default;
};

} // namespace core
} // namespace zol
