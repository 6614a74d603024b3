#!/usr/bin/env bash
# Measures what one start of the tool costs beside other small programs: the wall time of
# `vexra version` and `vexra help` as a ratio to a C++ hello program linked with the shared
# Boost.Log, to `smartctl --version` and to `nvme version`, and the peak memory of each.
# A measurement, not a test: it prints numbers and fails only when something cannot run.
# Usage: scripts/benchmark.sh [build-folder] [runs]   (defaults: build-bench-<machine>, 200)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench-$(uname -m)}"
runs="${2:-200}"
bash "$root/scripts/install-deps.sh" smartmontools nvme-cli

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The tool writes its configuration file into the install folder: never the product's here.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXRA_BUILD_TESTS=OFF \
  -DVEXRA_INSTALL_DIR="$work/install/" >/dev/null
cmake --build "$build" --target vexra -j"$(nproc)" >/dev/null
mkdir -p "$work/install"

cat >"$work/hello.cpp" <<'EOF'
#include <iostream>
int main()
{
    std::cout << "Hello, world!" << std::endl;
    return 0;
}
EOF
g++ -O2 -o "$work/hello" "$work/hello.cpp" -Wl,--no-as-needed -lboost_log -lboost_thread -lpthread

# Starts each command in turn, round after round so that a slow moment of the machine hits
# them all alike, and adds up each one's wall time; the peak memory is the largest resident
# set any of its runs reached. The runner itself stays far below the sizes it measures.
cat >"$work/runner.c" <<'EOF'
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* argv: runs, then commands separated by "--". Prints "seconds peak-kib" per command. */
int main(int argc, char** argv)
{
    int runs = atoi(argv[1]);
    char** cmds[16];
    int n = 0;
    for (int i = 2; i < argc && n < 16; ++i) {
        cmds[n++] = &argv[i];
        while (i < argc && strcmp(argv[i], "--") != 0)
            ++i;
        if (i < argc)
            argv[i] = NULL;
    }
    double total[16] = {0};
    long peak[16] = {0};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (int round = -5; round < runs; ++round) {
        for (int c = 0; c < n; ++c) {
            pid_t pid;
            int status;
            struct rusage usage;
            const double start = now();
            if (posix_spawn(&pid, cmds[c][0], &quiet, NULL, cmds[c], environ) != 0) {
                fprintf(stderr, "cannot start %s\n", cmds[c][0]);
                return 1;
            }
            if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
                fprintf(stderr, "%s did not exit normally\n", cmds[c][0]);
                return 1;
            }
            const double spent = now() - start;
            if (round >= 0) { /* the first rounds only warm the page cache */
                total[c] += spent;
                if (usage.ru_maxrss > peak[c])
                    peak[c] = usage.ru_maxrss;
            }
        }
    }
    for (int c = 0; c < n; ++c)
        printf("%.6f %ld\n", total[c], peak[c]);
    return 0;
}
EOF
cc -O2 -o "$work/runner" "$work/runner.c"

names=("vexra version" "vexra help" "hello" "smartctl --version" "nvme version")
mapfile -t results < <("$work/runner" "$runs" "$build/vexra" version -- "$build/vexra" help -- \
  "$work/hello" -- "$(command -v smartctl)" --version -- "$(command -v nvme)" version)

echo "start-up over $runs runs on $(uname -m) ($(getconf LONG_BIT)-bit user space), wall time per run and peak memory:"
declare -A seconds peak
for i in "${!names[@]}"; do
  read -r s kib <<<"${results[$i]}"
  seconds[${names[$i]}]="$s"
  peak[${names[$i]}]="$kib"
  awk -v name="${names[$i]}" -v s="$s" -v runs="$runs" -v kib="$kib" \
    'BEGIN { printf "  %-20s %8.3f ms  %6.2f MB\n", name, s * 1000 / runs, kib / 1024 }'
done
echo "ratios of wall time:"
for tool in "vexra version" "vexra help"; do
  for other in "hello" "smartctl --version" "nvme version"; do
    awk -v a="$tool" -v b="$other" -v x="${seconds[$tool]}" -v y="${seconds[$other]}" \
      'BEGIN { printf "  %-14s / %-20s %5.2fx\n", a, b, x / y }'
  done
done
awk -v v="${seconds[vexra version]}" -v h="${seconds[hello]}" -v s="${seconds[smartctl --version]}" \
  -v kib="${peak[vexra version]}" 'BEGIN {
    met = v <= h && v <= s && kib < 5 * 1024
    printf "target for vexra version (at most 1.0x hello and smartctl, under 5 MB): %s\n", met ? "met" : "missed"
  }'
