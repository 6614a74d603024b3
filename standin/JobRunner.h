#pragma once

#include <string>

namespace standin {

// Runs one request the way the feature library's job base class runs a job, and returns the
// reply text: the root status decides the job as a whole, and the output object holds one
// child object per drive. loaded says whether Load has been called (and not undone by
// Unload); a job sent before that answers "Not initialized".
std::string answer(const std::string& requestText, bool loaded);

} // namespace standin
