#!/usr/bin/env bash
# The product ships as a 32-bit x86 program. Debian's 32-bit Boost libraries cannot be
# installed beside the 64-bit ones, so this compiles every product source, and the stand-in
# feature library, for 32-bit x86 (with the usual warnings as errors) without linking it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
generated="$(mktemp -d)"
trap 'rm -rf "$generated"' EXIT
mkdir -p "$generated/vexra"
printf '#pragma once\n#define VEXRA_INSTALL_DIR "/opt/morva/vexra/"\n#define VEXRA_VERSION_STRING "0"\n' \
  > "$generated/vexra/BuildConfig.h"
cd "$root"
mapfile -t sources < <(ls zol/core/*.cpp zol/interfaces/cli/cliframework/*.cpp zol/interfaces/zoli/interface/*.cpp \
  zol/connections/linux/connection_dll_linux/*.cpp features/*.cpp frontend/*.cpp standin/*.cpp)
printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -I{} \
  g++ -m32 -std=c++17 -Wall -Wextra -Werror -fsyntax-only -DBOOST_LOG_DYN_LINK -I. -I"$generated" {}
echo "== ${#sources[@]} sources compile for 32-bit x86"
