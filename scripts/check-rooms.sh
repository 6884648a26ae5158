#!/usr/bin/env bash
# The rooms of src/carcass include downward only (ARCHITECTURE.md, "Rooms of src/carcass"): every
# file sits in a known room, every include of a carcass file names its room, and that room is the
# including file's own or one on a lower level. Prints each breach and fails on any.
set -euo pipefail
carcass="${1:-$(dirname "${BASH_SOURCE[0]}")/../src/carcass}"

declare -A level=([common]=0 [closing]=1 [detail]=1 [sheet]=1 [window]=2 [generation]=3 [importing]=3)

status=0
breach() { echo "$1"; status=1; }

for path in "$carcass"/*; do
  name="$(basename "$path")"
  if [[ -d "$path" ]]; then
    [[ -v "level[$name]" ]] || breach "src/carcass/$name: not a room"
  elif [[ "$name" != CMakeLists.txt ]]; then
    breach "src/carcass/$name: outside every room"
  fi
done

while IFS= read -r -d '' file; do
  relative="${file#"$carcass"/}"
  room="${relative%%/*}"
  [[ -v "level[$room]" ]] || continue
  number=0
  while IFS= read -r line; do
    number=$((number + 1))
    [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    included="${BASH_REMATCH[1]}"
    where="src/carcass/$relative:$number"
    if [[ "$included" == carcass/* ]]; then
      target="${included#carcass/}"
      target="${target%%/*}"
      if [[ ! -v "level[$target]" ]]; then
        breach "$where: \"$included\" names no room"
      elif [[ "$target" != "$room" && ${level[$target]} -ge ${level[$room]} ]]; then
        breach "$where: room $room includes room $target, which is not below it (\"$included\")"
      fi
    elif [[ "$included" != */* || "$included" == ../* || "$included" == ./* ]]; then
      breach "$where: \"$included\" does not name its room (write \"carcass/<room>/...\")"
    fi
  done <"$file"
done < <(find "$carcass" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

exit "$status"
