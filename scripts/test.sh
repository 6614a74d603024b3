#!/usr/bin/env bash
# Installs what is needed, builds the tool with every test suite and runs them all.
# Usage: scripts/test.sh [build-folder] [extra cmake arguments...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="${1:-$root/build}"
shift || true
# The tests write the configuration file into the install folder: never the product's.
install_dir="$(sed -n 's/^VEXRA_INSTALL_DIR:STRING=\(\/tmp\/vexra-test-install\..*\)$/\1/p' "$build/CMakeCache.txt" 2>/dev/null || true)"
if [ -z "$install_dir" ]; then install_dir="$(mktemp -d /tmp/vexra-test-install.XXXXXX)/"; fi
mkdir -p "$install_dir"
cmake -S "$root" -B "$build" -DVEXRA_BUILD_TESTS=ON -DVEXRA_INSTALL_DIR="$install_dir" "$@"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
