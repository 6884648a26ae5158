#!/usr/bin/env bash
# Builds the Debian package and checks what it holds and what it depends on.
set -euo pipefail
build="$1"
cmake --build "$build" --target package >/dev/null
deb="$(ls -t "$build"/package/*.deb | head -n 1)"
contents="$(dpkg-deb -c "$deb")"
status=0
for path in ./usr/bin/velor-host ./usr/bin/velor-import ./usr/bin/velor-demo-db ./usr/lib/velor/velor-host \
            ./usr/lib/velor/velor-import ./usr/lib/velor/velor-demo-db ./usr/lib/velor/libcarcacapesagem.so \
            ./usr/share/applications/velor-host.desktop ./usr/share/velor/translations/carcass_window_es.qm \
            ./usr/share/velor/translations/carcass_importing_en.qm ./usr/share/velor/translations/velorimport_es.qm ./usr/share/velor/translations/host_en.qm \
            ./usr/lib/systemd/system/velor-import-watch@.service ./usr/share/velor/velor-import-watch.conf.example \
            ./usr/share/doc/velor-carcacapesagem/copyright ./usr/share/doc/velor-carcacapesagem/changelog.gz \
            ./usr/share/man/man1/velor-host.1.gz ./usr/share/man/man1/velor-import.1.gz \
            ./usr/share/man/man1/velor-demo-db.1.gz; do
  grep -q " $path\( \|$\)" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
done
# The service runs the packaged command on its instance's configuration, as the user that
# postinst adds.
unit="$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/systemd/system/velor-import-watch@.service)"
grep -qx 'ExecStart=/usr/bin/velor-import --config /etc/velor/%i.conf --instance %i' <<<"$unit" || { echo "the unit does not run velor-import on /etc/velor/%i.conf"; status=1; }
control="$(mktemp -d)"
dpkg-deb -e "$deb" "$control"
{ [ -x "$control/postinst" ] && grep -q 'useradd --system' "$control/postinst"; } || { echo "postinst does not add the service's user"; status=1; }
{ [ -x "$control/prerm" ] && grep -q 'deb-systemd-invoke stop' "$control/prerm"; } || { echo "no prerm to stop the services"; status=1; }
{ [ -x "$control/postrm" ] && grep -q 'deb-systemd-helper purge' "$control/postrm"; } || { echo "no postrm to disable the services on purge"; status=1; }
# A private library: the maintainer scripts never run ldconfig.
if grep -q ldconfig "$control"/post* "$control"/pre* 2>/dev/null; then echo "a maintainer script runs ldconfig"; status=1; fi
rm -rf "$control"
# The binaries carry Debian's hardening: BIND_NOW and the stack protector.
binaries="$(mktemp -d)"
dpkg-deb -x "$deb" "$binaries"
for binary in "$binaries"/usr/lib/velor/*; do
  dynamic="$(readelf -d "$binary")"
  symbols="$(readelf --dyn-syms -W "$binary")"
  grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || { echo "not linked with BIND_NOW: ${binary##*/}"; status=1; }
  grep -q '__stack_chk_fail' <<<"$symbols" || { echo "no stack protector: ${binary##*/}"; status=1; }
done
rm -rf "$binaries"
synopsis="$(dpkg-deb -f "$deb" Description | head -n 1)"
[ "${#synopsis}" -lt 80 ] || { echo "synopsis of ${#synopsis} characters"; status=1; }
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 1 ] || { echo "no extended description"; status=1; }
# Debian's own checks, where the machine has them: lintian without an error or a warning, and the
# unit's exposure as systemd rates it (at most 3.0, "OK").
if command -v lintian >/dev/null; then
  tags="$(lintian --pedantic --no-tag-display-limit "$deb" 2>/dev/null || true)"
  errors="$(grep -c '^E:' <<<"$tags" || true)"
  warnings="$(grep -c '^W:' <<<"$tags" || true)"
  echo "lintian --pedantic: $errors error(s), $warnings warning(s)"
  grep -E '^(E|W):' <<<"$tags" || true
  [ "$errors" -eq 0 ] && [ "$warnings" -eq 0 ] || status=1
else
  echo "lintian is not installed: not checked"
fi
if command -v systemd-analyze >/dev/null; then
  unitdir="$(mktemp -d)"
  printf '%s\n' "$unit" >"$unitdir/velor-import-watch@.service"
  exposure="$(systemd-analyze security --offline=yes "$unitdir/velor-import-watch@.service" 2>&1 \
              | sed -n 's/.*Overall exposure level for [^:]*: \([0-9.]*\).*/\1/p')"
  rm -rf "$unitdir"
  echo "systemd-analyze security: ${exposure:-unknown}"
  awk -v e="${exposure:-99}" 'BEGIN { exit !(e <= 3.0) }' || { echo "the unit's exposure is above 3.0"; status=1; }
else
  echo "systemd-analyze is not installed: not checked"
fi
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6core6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || { echo "missing dependency: $needed"; status=1; }
done
grep -q "fonts-liberation2" <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "missing recommendation: fonts-liberation2"; status=1; }
# Qt comes from Debian: nothing of Qt's own is shipped.
if grep -Eq 'libQt6|/plugins/' <<<"$contents"; then echo "the package ships Qt files"; status=1; fi
exit $status
