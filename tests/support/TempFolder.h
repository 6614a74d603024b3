#pragma once

#include <string>

namespace vexra::test {

// A fresh folder of its own under the system's temporary folder, removed with all it holds
// when the object goes. The path is canonical (links resolved), without a final '/'. An
// empty path means the folder could not be made.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }
    // The path of an entry in the folder.
    std::string at(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};

} // namespace vexra::test
