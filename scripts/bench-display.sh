#!/usr/bin/env bash
# Times "show -display ... -system" with long name lists: 26,466 names in one word, and a
# command line that fills the system's argument limit with one-name words ("a, b, c ...").
# Prints the best of a few runs for each; a benchmark to read, not a test that passes or fails.
# Usage: scripts/bench-display.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-3}"
bash "$root/scripts/install-deps.sh"
build="$root/build-bench"
# The configuration file goes beside the build, never into /opt/morva.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXRA_INSTALL_DIR="$build/opt/morva/vexra/" >/dev/null
cmake --build "$build" --target vexra -j"$(nproc)" >/dev/null
mkdir -p "$build/opt/morva/vexra"

python3 - "$build/vexra" "$runs" <<'EOF'
import itertools, os, string, subprocess, sys, time

vexra, runs = sys.argv[1], int(sys.argv[2])

# Names that start with a digit are no word of the command vocabulary, so every one of
# them stays a plain value; each is distinct, so each is reported as not existing.
def names():
    rest = string.digits + string.ascii_lowercase
    for length in itertools.count(1):
        for first in string.digits:
            for tail in itertools.product(rest, repeat=length - 1):
                yield first + "".join(tail)

def best(words):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run([vexra] + words, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        times.append(time.perf_counter() - start)
        if done.returncode != 0:
            sys.exit("vexra failed (%d): %s" % (done.returncode, done.stderr.decode(errors="replace")))
    return min(times)

source = names()
word = ",".join(next(source) for _ in range(26466))
print("one word of 26,466 names (%d bytes): %.3f s" % (len(word), best(["show", "-display", word, "-system"])))

# Each word costs its bytes, its terminating zero and its pointer; the environment counts too.
pointer = 8 if sys.maxsize > 2**32 else 4
limit = os.sysconf("SC_ARG_MAX") - 4096
limit -= sum(len(k) + len(v) + 2 + pointer for k, v in os.environ.items())
fixed = [vexra, "show", "-display", "-system"]
used = sum(len(w) + 1 + pointer for w in fixed)
words = []
source = names()
while True:
    w = next(source) + ","
    if used + len(w) + 1 + pointer > limit:
        break
    words.append(w)
    used += len(w) + 1 + pointer
words[-1] = words[-1].rstrip(",")
print("argument limit, %d one-name words (%d of %d bytes): %.3f s"
      % (len(words), used, os.sysconf("SC_ARG_MAX"), best(["show", "-display"] + words + ["-system"])))
EOF
