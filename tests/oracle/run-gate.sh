#!/usr/bin/env bash
# Runs the Oracle grammar gate. Installs the pinned grammar (package.json and package-lock.json
# beside this script) into MODULES when it is missing or the lock file changed.
# Usage: run-gate.sh MODULES --dir STATEMENTS_DIR | [--accept FILE] [--refuse FILE]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$1"
modules="$(cd "$1" && pwd)"
shift
command -v node >/dev/null || { echo "node is not installed (bash scripts/setup.sh installs it)"; exit 1; }
if [ ! -d "$modules/node_modules/antlr4ts-sql" ] || ! cmp -s "$here/package-lock.json" "$modules/package-lock.json"; then
  mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  echo "Installing the Oracle grammar into $modules"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error) || exit 1
fi
VELOR_GATE_MODULES="$modules/node_modules" exec node "$here/grammar-gate.js" "$@"
