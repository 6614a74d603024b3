#!/usr/bin/env bash
# Runs the whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
bash "$root/scripts/test.sh" "$root/build-asan" -DVEXRA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
