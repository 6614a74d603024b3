#!/usr/bin/env bash
# Benchmark, not a test: serves a 1 MB and a 10 MB reply through the stand-in library to
# `vexra show -morvassd` and prints the wall time and peak memory of each run (the best of
# three), beside Boost.PropertyTree's own read of the same text.
# Usage: scripts/bench-replies.sh [build-folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="${1:-$root/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The install folder holds only the configuration file; the library lies beside the copied vexra.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVEXRA_INSTALL_DIR="$build/install/" >/dev/null
cmake --build "$build" --target vexra vexra_standin -j"$(nproc)" >/dev/null
g++ -std=c++17 -O2 -o "$work/ptree_read" "$root/scripts/bench/ptree_read.cpp"
mkdir -p "$build/install" "$work/run"
cp "$build/vexra" "$build/standin/libMorva.SSDFeatures.so.2.0.0" "$work/run/"

# Prints "<seconds> <peak KiB>" for one command, the best of three runs.
measure() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys
best = None
for _ in range(3):
    out = subprocess.run([sys.executable, '-c', '''
import resource, subprocess, sys, time
start = time.perf_counter()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=False)
print(time.perf_counter() - start, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
'''] + sys.argv[1:], capture_output=True, text=True).stdout.split()
    seconds, peak = float(out[0]), int(out[1])
    if best is None or seconds < best[0]:
        best = (seconds, peak)
print("%.3f %d" % best)
PY
}

printf '%-8s %-26s %-26s %s\n' "reply" "vexra show -morvassd" "PropertyTree read" "ratio"
for megabytes in 1 10; do
  reply="$work/reply-${megabytes}mb.xml"
  python3 "$root/scripts/bench/make_reply.py" $((megabytes * 1000 * 1000)) "$reply"
  read -r vexraTime vexraPeak < <(measure env VEXRA_STANDIN_REPLY="$reply" "$work/run/vexra" show -morvassd)
  read -r ptreeTime ptreePeak < <(measure "$work/ptree_read" "$reply")
  ratio="$(python3 -c "print('%.2f' % ($vexraTime / $ptreeTime))")"
  printf '%-8s %-26s %-26s %s\n' "${megabytes} MB" "${vexraTime} s, ${vexraPeak} KiB" \
    "${ptreeTime} s, ${ptreePeak} KiB" "$ratio"
done
