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
            ./usr/lib/systemd/system/velor-import-watch@.service ./usr/share/velor/velor-import-watch.conf.example; do
  grep -q " $path\( \|$\)" <<<"$contents" || { echo "missing from the package: $path"; status=1; }
done
# The service runs the packaged command on its instance's configuration, as the user that
# postinst adds.
unit="$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/lib/systemd/system/velor-import-watch@.service)"
grep -qx 'ExecStart=/usr/bin/velor-import --config /etc/velor/%i.conf' <<<"$unit" || { echo "the unit does not run velor-import on /etc/velor/%i.conf"; status=1; }
control="$(mktemp -d)"
dpkg-deb -e "$deb" "$control"
{ [ -x "$control/postinst" ] && grep -q 'useradd --system' "$control/postinst"; } || { echo "postinst does not add the service's user"; status=1; }
[ -x "$control/prerm" ] || { echo "no prerm to stop the services"; status=1; }
rm -rf "$control"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6core6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || { echo "missing dependency: $needed"; status=1; }
done
grep -q "fonts-liberation2" <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "missing recommendation: fonts-liberation2"; status=1; }
# Qt comes from Debian: nothing of Qt's own is shipped.
if grep -Eq 'libQt6|/plugins/' <<<"$contents"; then echo "the package ships Qt files"; status=1; fi
exit $status
