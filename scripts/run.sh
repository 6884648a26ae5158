#!/usr/bin/env bash
# Sets everything up and opens the carcass weighing window on the embedded demo database.
# Extra arguments go to velor-host (see velor-host --help).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
host="${VELOR_BUILD_DIR:-$here/build}/bin/velor-host"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot="${VELOR_BUILD_DIR:-$here/build}/carcaca-pesagem.png"
  echo "No display: opening the window on a virtual screen and saving a picture of it to $shot"
  exec xvfb-run -a "$host" --non-modal --screenshot "$shot" "$@"
fi
exec "$host" "$@"
