#pragma once

#include <map>
#include <string>
#include <vector>

#include "frontend/MessagePrompt.h"

// The drive feature's fixed settings, built once before main from literals, the install folder
// and the property descriptors, and never changed. Only this unit's own initialisation reads
// them during start-up; everything else reads them once main runs.

namespace pal {
namespace morvassd {

extern const std::string FIRMWARE_MODULES_DIR_NAME;
// The maker's feature library, as it is named on disk and in the "not found" message.
extern const std::string LIBRARY_FILE_NAME;
// Where the library is looked for, in this order; the last of them that exists is used.
extern const std::vector<std::string> LIBRARY_CANDIDATE_PATHS;
// The LSI adapter libraries the feature library is told about; never loaded by the tool.
extern const std::vector<std::string> LSI_LIBRARY_PATHS;
// Sent with every job as the folders that hold firmware images.
extern const std::vector<std::string> FIRMWARE_MODULE_DIRS;
// The property keys the drive overview asks for when neither "-all" nor "-display" is given.
extern const std::vector<std::string> DEFAULT_SHOW_PROPERTIES;
// Property keys removed from every reply before it is shown.
extern const std::vector<std::string> OMITTED_OUTPUT_PROPERTIES;
// Notes and questions shown before a property is set, by exact property key.
extern const std::map<std::string, pal::prompt::MessagePrompt> PROPERTY_PROMPTS;

// The library candidates for an executable folder (with its final "/"): that folder, then the
// install folder. The folder "./", which stands for one that could not be resolved, adds no
// candidate: a library planted in the working folder must never be loaded.
std::vector<std::string> libraryCandidatePaths(const std::string& executableDirectory);

} // namespace morvassd
} // namespace pal
