#!/usr/bin/env bash
# Installs what is needed, builds vexra and runs its main job.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build-demo"
# The demo keeps its configuration file beside the build instead of in /opt/morva.
cmake -S "$root" -B "$build" -DVEXRA_INSTALL_DIR="$build/opt/morva/vexra/" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mkdir -p "$build/opt/morva/vexra"
"$build/vexra" version
"$build/vexra" show -all -system
