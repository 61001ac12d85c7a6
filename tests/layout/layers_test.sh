#!/usr/bin/env bash
# The folders of src/ against the README's map:
#   layers_test.sh README SRC
# The map (the section "## Layout") lists the folders of src/ from the top
# layer down, one bullet each (a bullet may name several folders of one
# layer). Fails when a folder of SRC is named nowhere in the map, when the
# map names a path that SRC lacks, when an #include of a file of SRC names no
# folder, or when one points from a folder to one listed before it or beside
# it. A folder that the map does not head a bullet with takes the place of
# the nearest one above it that it does.
set -euo pipefail
readme=$1
src=$(cd "$2" && pwd)

section=$(awk '/^## Layout$/ { on = 1; next } /^## / { on = 0 } on' "$readme")
failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# The layers: the src/ folders that head each bullet, in order.
declare -A rank=()
layer=0
while IFS= read -r line; do
  [[ $line == "- \`src/"* ]] || continue
  layer=$((layer + 1))
  head=${line#- }
  head=${head%%:*}
  while [[ $head =~ ^\`src/([^\`]*)/\`(,\ )?(.*)$ ]]; do
    rank[${BASH_REMATCH[1]}]=$layer
    head=${BASH_REMATCH[3]}
  done
done <<<"$section"

# Every path that the map names exists; a name may hold a *.
# shellcheck disable=SC2016 # backquotes, not an expansion
mapfile -t named < <(grep -o '`src/[^`]*`' <<<"$section" | tr -d '`' | sort -u)
for path in "${named[@]}"; do
  relative=${path#src/}
  # shellcheck disable=SC2086 # the name is a pattern
  if ! compgen -G "$src/${relative%/}" >/dev/null; then
    fail "the map names $path, which src/ does not hold"
  fi
done

# Every folder of src/ is named.
while IFS= read -r folder; do
  relative=${folder#"$src"/}
  if ! printf '%s\n' "${named[@]}" | grep -q -x -F "src/$relative/"; then
    fail "the map does not name src/$relative/"
  fi
done < <(find "$src" -mindepth 1 -type d | sort)

# The layer of a folder: its own, else that of the nearest folder above it.
layer_of() {
  local folder=$1
  while [ -n "$folder" ] && [ -z "${rank[$folder]:-}" ]; do
    [[ $folder == */* ]] && folder=${folder%/*} || folder=
  done
  echo "${rank[$folder]:-0}"
}

# Every include points down.
while IFS= read -r file; do
  relative=${file#"$src"/}
  from=$(dirname "$relative")
  while IFS= read -r included; do
    if [[ $included != */* ]]; then
      fail "src/$relative includes \"$included\", which names no folder"
      continue
    fi
    to=$(dirname "$included")
    [ "$to" = "$from" ] && continue
    from_layer=$(layer_of "$from")
    to_layer=$(layer_of "$to")
    if [ "$from_layer" = 0 ] || [ "$to_layer" = 0 ]; then
      fail "src/$relative includes \"$included\": a folder outside the map's layers"
    elif ((from_layer >= to_layer)); then
      fail "src/$relative includes \"$included\": src/$from/ points up to src/$to/"
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.in' -o -name '*.c' \) | sort)

if ((failures > 0)); then
  echo "$failures faults in the layers of src/" >&2
  exit 1
fi
