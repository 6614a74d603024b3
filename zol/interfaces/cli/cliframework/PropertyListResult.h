#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// A flat, named list of properties (key and value, in insertion order, keys may repeat)
// that renders itself in every output format; the answer shape of the version and
// configuration commands. Each value is a result rendered by its own output type.
// Copies share their value results: the list and all its copies own them together, and
// the last one destroyed frees them, so a value handed to `insert` must be on the heap
// and must not be deleted or inserted elsewhere by the caller.
class PropertyListResult : public ResultBase {
public:
    typedef std::pair<std::string, std::shared_ptr<ResultBase>> Property;
    typedef std::vector<Property> PropertyList;

    PropertyListResult();
    PropertyListResult(const PropertyListResult& other) = default;
    PropertyListResult& operator=(const PropertyListResult& other) = default;
    ~PropertyListResult() override;

    // Appends (key, a new SimpleResult holding value).
    void insert(const std::string& key, const std::string& value);
    // Appends (key, value) and takes a share in the value; a null value is ignored.
    void insert(const std::string& key, ResultBase* value);

    int getCount();
    void setName(const std::string& name);
    const std::string& getName() const { return name; }

    // The rendered value of the first entry whose key matches without regard to case;
    // the empty text when none does.
    std::string operator[](const std::string& key);
    bool contains(const std::string& key);

    PropertyList::const_iterator propertiesBegin();
    PropertyList::const_iterator propertiesEnd();

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

private:
    PropertyList properties;
    std::string name;
};

} // namespace framework
} // namespace cli
