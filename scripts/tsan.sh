#!/usr/bin/env bash
# Builds the toolkit core's tests with ThreadSanitizer (gcc) in a build folder of its own and
# runs the ones that start threads or share locks: the asynchronous engine and the command
# history. Any race report fails the run; ctest's summary line closes the output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="${1:-$root/build-tsan}"
echo "== thread sanitizer suite"
# These tests never touch the install folder; it only has to be somewhere harmless.
cmake -S "$root" -B "$build" -DVEXRA_BUILD_TESTS=ON -DVEXRA_INSTALL_DIR="$build/install/" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread"
cmake --build "$build" --target core_tests -j"$(nproc)"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$(nproc)" -R '^(AsyncEngineTest|CommandHistory)'
