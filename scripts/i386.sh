#!/usr/bin/env bash
# Runs a command in an i386 Debian root with the checkout bound in at /src, so that the tool
# is built, linked and tested as the 32-bit x86 program it ships as (Debian's i386 Boost.Log
# development package cannot be installed beside the amd64 one, hence a root of its own).
#
# The root is made with mmdebstrap from this machine's own apt sources, holding the packages
# of scripts/packages.txt, and kept under VEXRA_I386_CACHE (default /var/cache/vexra/i386)
# for the next run; a change of the package list, the sources or the recipe below makes a new
# one, and a root unused for a day is removed. The mounts of a run live in a mount namespace of its own and are unmounted when the
# command ends, whatever its outcome; the host never sees them, so the cached root can be
# removed safely at any time.
#
# Usage: scripts/i386.sh COMMAND [ARGS...]      e.g. scripts/i386.sh bash scripts/test.sh build-i386
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/.." && pwd)"

if [ "${1:-}" = "--inside" ]; then
  # Second stage, inside the new mount namespace: mount, run, unmount.
  root="$2"
  shift 2
  mounted=()
  cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
      umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true
    done
  }
  trap cleanup EXIT
  mountAt() { # mount arguments..., target last
    mount "$@"
    mounted+=("${!#}")
  }
  mountAt -t proc proc "$root/proc"
  mountAt --bind /dev "$root/dev"
  # The pseudo-terminal tests need the terminals' own file system.
  mountAt --bind /dev/pts "$root/dev/pts"
  # A /tmp of the run's own: temporary folders vanish with it and never meet another run's.
  mountAt -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mkdir -p "$root/src"
  mountAt --bind "$src" "$root/src"
  if [ -f /etc/resolv.conf ]; then cp /etc/resolv.conf "$root/etc/resolv.conf"; fi
  passed=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)
  for name in CI TERM $(compgen -e | grep '^VEXRA_' || true); do
    if [ -n "${!name+x}" ]; then passed+=("$name=${!name}"); fi
  done
  status=0
  setarch i686 chroot "$root" /usr/bin/env -i "${passed[@]}" \
    /bin/bash -c 'cd /src && exec "$@"' i386 "$@" </dev/null || status=$?
  exit "$status"
fi

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi
if [ "$(id -u)" != 0 ]; then
  exec sudo --preserve-env bash "$0" "$@"
fi
bash "$here/install-deps.sh" mmdebstrap arch-test

# The root's key: this recipe, the suite, the package list and the apt sources.
recipe="variant=apt arch=i386 v1"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  if [ -f "$f" ] && grep -q '^[^#[:space:]]' "$f"; then sources+=("$f"); fi
done
mapfile -t packages < <(grep -v '^[[:space:]]*$' "$here/packages.txt" | sort -u)
key="$({
  echo "$recipe $suite"
  printf '%s\n' "${packages[@]}"
  if [ ${#sources[@]} -gt 0 ]; then cat "${sources[@]}"; fi
} | sha256sum | cut -c1-16)"
cache="${VEXRA_I386_CACHE:-/var/cache/vexra/i386}"
root="$cache/root-$key"
mkdir -p "$cache"

# One lock over the cache: held exclusively while a root is made or an old one removed, and
# shared while a run uses its root.
exec 9>"$cache/lock"
flock -x 9
if [ ! -f "$root/.vexra-complete" ]; then
  echo "== making the i386 root $root"
  rm -rf "$root" "$root.new"
  started=$SECONDS
  mmdebstrap --arch=i386 --variant=apt --include="$(IFS=,; echo "${packages[*]}")" \
    "$suite" "$root.new" "${sources[@]}"
  touch "$root.new/.vexra-complete"
  mv "$root.new" "$root"
  echo "== i386 root made in $((SECONDS - started)) s"
fi
# Roots of other package lists (other branches) stay for a day after their last use.
touch "$root/.vexra-complete"
for old in "$cache"/root-*; do
  if [ "$old" != "$root" ] && [ -z "$(find "$old/.vexra-complete" -mtime -1 2>/dev/null)" ]; then
    rm -rf "$old"
  fi
done
flock -s 9

unshare --mount --propagation private bash "$0" --inside "$root" "$@"
