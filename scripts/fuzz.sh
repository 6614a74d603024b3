#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a bounded time
# (VEXRA_FUZZ_SECONDS, default 30, at most 60) from its seed corpus. Exits non-zero when a
# target crashes; the input that crashed it is left in build-fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${VEXRA_FUZZ_SECONDS:-30}"
if [ "$seconds" -gt 60 ]; then seconds=60; fi
jobs="$(nproc)"
if [ "$jobs" -gt 4 ]; then jobs=4; fi

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXRA_FUZZ=ON -DVEXRA_BUILD_TESTS=OFF
targets=(xml_fuzzer property_text_fuzzer config_fuzzer drive_reply_fuzzer command_line_fuzzer)
cmake --build "$build" --target "${targets[@]}" -j"$jobs"

mkdir -p "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  seeds="$root/fuzz/corpus/${target%_fuzzer}"
  # New corpus entries go to a scratch folder, never into the source tree.
  scratch="$(mktemp -d)"
  echo "== $target for ${seconds}s"
  status=0
  "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$scratch" "$seeds" || status=$?
  rm -rf "$scratch"
  if [ "$status" -ne 0 ]; then
    echo "$target failed (exit $status); crashing input in $build/artifacts/" >&2
    exit "$status"
  fi
done
echo "== fuzz targets passed"
