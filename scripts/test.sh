#!/usr/bin/env bash
# Sets everything up, builds, and runs every test on SQLite and on a throwaway PostgreSQL
# cluster (initdb in a temporary folder, a local port), which is stopped whatever happens.
# The SQLite run also writes down its statements as Oracle renders them, and the Oracle
# grammar gate (label "oracle") parses them after it.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELOR_BUILD_DIR:-$here/build}"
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
status=0
echo "== Engine: SQLite, and the Oracle grammar gate over the statements those tests send"
ctest --test-dir "$build" -L 'sqlite|oracle' --output-on-failure -j"$(nproc)" || status=1
echo "== Engine: PostgreSQL $("$pgbin/postgres" --version | awk '{print $3}') (port $port)"
VELOR_TEST_PG="postgresql://$pguser@127.0.0.1:$port/postgres" \
  ctest --test-dir "$build" -L postgres --output-on-failure -j"$(nproc)" || status=1
if [ $status -eq 0 ]; then echo "== All tests passed on SQLite and PostgreSQL"; else echo "== Tests FAILED"; fi
exit $status
