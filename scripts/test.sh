#!/usr/bin/env bash
# Sets everything up, builds, and runs every test on SQLite and on a throwaway PostgreSQL
# cluster (initdb in a temporary folder, a local port), which is stopped whatever happens.
# The SQLite run also writes down its statements as Oracle renders them, and the Oracle
# grammar gate (label "oracle") parses them after it.
# Then the sanitizer pass: the same tests again from a second build folder made with
# AddressSanitizer, LeakSanitizer and UBSan, on both engines, the first report failing its test.
#
#   bash scripts/test.sh [--fast]
#
# --fast, or VELOR_SKIP_SANITIZERS=1, leaves the sanitizer pass out for a quick local run.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELOR_BUILD_DIR:-$here/build}"
sanitize_build="${VELOR_SANITIZE_BUILD_DIR:-$here/build-sanitize}"

sanitize=1
[ "${VELOR_SKIP_SANITIZERS:-0}" = 1 ] && sanitize=0
for arg in "$@"; do
  case "$arg" in
    --fast) sanitize=0 ;;
    *) echo "usage: $0 [--fast]" >&2; exit 2 ;;
  esac
done

bash "$here/scripts/setup.sh" || exit 1

pgbin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
pgdir="$(mktemp -d /tmp/velor-pg.XXXXXX)"
port="${VELOR_PG_PORT:-$(( 56000 + RANDOM % 2000 ))}"
as_pg() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
  chown postgres "$pgdir"
  as_pg() { runuser -u postgres -- "$@"; }
  pguser=postgres
else
  pguser="$(id -un)"
fi
stop_cluster() {
  as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$pgdir"
}
trap stop_cluster EXIT

echo "== Starting a throwaway PostgreSQL cluster on port $port"
as_pg "$pgbin/initdb" -D "$pgdir/data" -A trust -U "$pguser" -E UTF8 --locale=C.UTF-8 >"$pgdir/initdb.log" 2>&1 \
  || { cat "$pgdir/initdb.log"; exit 1; }
as_pg "$pgbin/pg_ctl" -D "$pgdir/data" -o "-p $port -k $pgdir -c listen_addresses=127.0.0.1 -c fsync=off" \
  -l "$pgdir/server.log" -w start >/dev/null || { cat "$pgdir/server.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
# Every test program of a build folder on both engines; 1 when any failed. The SQLite run's
# labels come second: the plain pass adds the Oracle grammar gate to it.
run_tests() {
  local dir="$1" labels="$2" failed=0
  if [ "$labels" = sqlite ]; then
    echo "== Engine: SQLite"
  else
    echo "== Engine: SQLite, and the Oracle grammar gate over the statements those tests send"
  fi
  ctest --test-dir "$dir" -L "$labels" --output-on-failure -j"$(nproc)" || failed=1
  echo "== Engine: PostgreSQL $("$pgbin/postgres" --version | awk '{print $3}') (port $port)"
  VELOR_TEST_PG="postgresql://$pguser@127.0.0.1:$port/postgres" \
    ctest --test-dir "$dir" -L postgres --output-on-failure -j"$(nproc)" || failed=1
  return $failed
}

status=0
run_tests "$build" 'sqlite|oracle' || status=1

if [ $sanitize -eq 1 ]; then
  echo "== Sanitizer pass: AddressSanitizer, LeakSanitizer and UBSan in $sanitize_build"
  started=$(date +%s)
  if cmake -S "$here" -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELOR_SANITIZE=ON >/dev/null \
     && cmake --build "$sanitize_build" -j"$(nproc)"; then
    built=$(date +%s)
    # Anything never freed fails the program that leaked it, but what lsan.supp names: Qt's and
    # the system libraries' own one-time allocations.
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
    LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
      run_tests "$sanitize_build" sqlite || status=1
    echo "== Sanitizer pass: build $((built - started)) s, tests $(( $(date +%s) - built )) s"
  else
    echo "== Sanitizer build FAILED"
    status=1
  fi
fi

if [ $status -eq 0 ]; then
  echo "== All tests passed on SQLite and PostgreSQL$([ $sanitize -eq 1 ] && echo ', plain and under the sanitizers')"
else
  echo "== Tests FAILED"
fi
exit $status
