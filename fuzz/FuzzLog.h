#pragma once

#include "zol/core/GlobalLogging.h"

namespace vexra::fuzz {

// Sets the toolkit log up once per process; the set-up switches the log off, so failed
// parses do not flood the fuzzer's output.
inline void quietToolkitLog()
{
    static const bool ready = [] {
        zol::core::global_logging::initialize();
        return true;
    }();
    (void)ready;
}

} // namespace vexra::fuzz
