#!/usr/bin/env bash
# Installs what is needed, builds vexra and the stand-in feature library, and runs the tool's
# main job: its version and configuration, then drive commands against the stand-in's two drives.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build-demo"
install="$build/opt/morva/vexra"
# The demo keeps its install folder beside the build instead of in /opt/morva: the
# configuration file and the stand-in library (in place of the maker's) live there.
cmake -S "$root" -B "$build" -DVEXRA_INSTALL_DIR="$install/" >/dev/null
cmake --build "$build" --target vexra vexra_standin -j"$(nproc)" >/dev/null
mkdir -p "$install"
cp "$build/standin/libMorva.SSDFeatures.so.2.0.0" "$install/"
"$build/vexra" version
"$build/vexra" show -all -system
"$build/vexra" show -morvassd
"$build/vexra" show -sensor -morvassd 0
