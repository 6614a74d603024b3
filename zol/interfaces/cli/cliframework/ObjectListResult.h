#pragma once

#include <string>
#include <utility>
#include <vector>

#include "zol/interfaces/cli/cliframework/PropertyListResult.h"
#include "zol/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// A list of named property lists under one root name, the answer of the version and
// configuration "show" commands, and the one result with a text table of its own (one
// row per list). It keeps its own copies of the lists given to it; the copies share
// their value results with the caller's lists (see PropertyListResult).
class ObjectListResult : public ResultBase {
public:
    typedef std::pair<std::string, PropertyListResult> Object;
    typedef std::vector<Object> ObjectList;

    ObjectListResult();
    ~ObjectListResult() override;

    void setRoot(const std::string& root);
    const std::string& getRoot() const { return root; }

    // Names the caller's list `name` (the caller's list keeps that name) and appends a
    // copy of it. A null list is ignored.
    void insert(const std::string& name, PropertyListResult* list);
    void insert(const std::string& name, PropertyListResult& list);

    int getCount();
    ObjectList::const_iterator objectsBegin() const { return objects.begin(); }
    ObjectList::const_iterator objectsEnd() const { return objects.end(); }

    // The width of the table column headed `key`: the longest of the key and of its
    // value in every list.
    std::string::size_type columnWidth(const std::string& key);

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    // Columns are the first list's properties; cells are placed by position, so lists
    // with the same keys in the same order line up. A cell beyond the last column is
    // written without fill.
    std::string outputTextTable() override;
    std::string outputJson() override;
    std::string outputCSV() override;

private:
    ObjectList objects;
    std::string root;
};

} // namespace framework
} // namespace cli
