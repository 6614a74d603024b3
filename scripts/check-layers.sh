#!/usr/bin/env bash
# Fails when the product's includes leave the arrows of cmake/subsystems.txt: a subsystem may
# include its own headers and those of the subsystems its line names, which must stand in
# lower layers; Boost and the dynamic loader only where the line names "boost" or "dl". It
# also fails on a product source folder that is on no line (it would be built by nobody).
# Usage: scripts/check-layers.sh [source-tree], the tree this script is in by default.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
list="$root/cmake/subsystems.txt"

declare -A folder_of layer_of needs_of owner_of
names=()
while read -r name folder layer needs; do
  case "$name" in '' | '#'*) continue ;; esac
  names+=("$name")
  folder_of[$name]="$folder"
  layer_of[$name]="$layer"
  needs_of[$name]=" $needs "
  owner_of[$folder]="$name"
done <"$list"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

for name in "${names[@]}"; do
  for need in ${needs_of[$name]}; do
    case "$need" in boost | dl) continue ;; esac
    if [ -z "${layer_of[$need]+set}" ]; then
      fail "cmake/subsystems.txt: $name depends on '$need', which is no subsystem"
    elif [ "${layer_of[$need]}" -ge "${layer_of[$name]}" ]; then
      fail "cmake/subsystems.txt: $name (layer ${layer_of[$name]}) depends on $need (layer ${layer_of[$need]}), which is not below it"
    fi
  done
done

files=0
for name in "${names[@]}"; do
  folder="${folder_of[$name]}"
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -e "$file" ] || continue
    files=$((files + 1))
    where="${file#"$root"/}"
    here="${file%/*}"
    # "<line>:<header>" for every include, quoted or angled.
    while IFS=: read -r line header; do
      # A path the compiler finds beside the including file counts by where it lands.
      if [ -e "$here/$header" ]; then
        header="$(realpath -m --relative-to="$root" "$here/$header")"
      fi
      if [[ "$header" == boost/* ]]; then
        [[ "${needs_of[$name]}" == *" boost "* ]] ||
          fail "$where:$line: includes <$header>, but $name does not depend on boost"
        continue
      fi
      if [ "$header" = dlfcn.h ]; then
        [[ "${needs_of[$name]}" == *" dl "* ]] ||
          fail "$where:$line: includes <$header>, but $name does not depend on dl"
        continue
      fi
      owner=""
      [[ "$header" != */* ]] || owner="${owner_of[${header%/*}]:-}"
      if [ -z "$owner" ]; then
        # Generated and system headers are outside the tree; a tree header outside every
        # subsystem is a fault of its own.
        [ ! -e "$root/$header" ] ||
          fail "$where:$line: includes $header, which belongs to no subsystem"
        continue
      fi
      [ "$owner" != "$name" ] || continue
      if [ "${layer_of[$owner]}" -ge "${layer_of[$name]}" ]; then
        fail "$where:$line: includes $header of $owner (layer ${layer_of[$owner]}), which is not below $name (layer ${layer_of[$name]})"
      elif [[ "${needs_of[$name]}" != *" $owner "* ]]; then
        fail "$where:$line: includes $header of $owner, which cmake/subsystems.txt does not list for $name"
      fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" |
      sed -n 's/^\([0-9]*\):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1:\2/p')
  done
done

# Product sources live in zol/, features/ and frontend/; every folder there that holds some
# must be on the list.
while read -r dir; do
  [ -n "${owner_of[$dir]:-}" ] || fail "$dir holds sources but is on no line of cmake/subsystems.txt"
done < <(cd "$root" && find zol features frontend -name '*.cpp' -printf '%h\n' 2>/dev/null | sort -u)

if [ "$failures" -ne 0 ]; then
  echo "== layer check failed: $failures fault(s)" >&2
  exit 1
fi
echo "== layer check: ${#names[@]} subsystems, $files files, every include points down"
