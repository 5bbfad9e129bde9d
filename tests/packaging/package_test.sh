#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch root, and
# checks it: Debian's own checker (lintian) with no error or warning, and for each of
# its programs (the build's programs.txt) the manual page, what the desktop will read
# from it (the menu entry, the AppStream metadata, the icons the entry names), and that
# the unpacked program starts and shows its window.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/package/sarvo_*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || { echo "no Qt dependency from shlibdeps"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'fonts-dejavu-core' || { echo "no font dependency"; exit 1; }

# Every tag of severity warning or above fails; the overrides, if any, say why.
lintian --fail-on error,warning --display-level ">=warning" "$deb"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
test -s "$root/usr/share/doc/sarvo/copyright"
mkdir "$scratch/home"
while read -r command id _; do
  manual=$(MANPATH="$root/usr/share/man" MANWIDTH=80 man --warnings -E UTF-8 "$command" 2> "$scratch/man.log")
  if [ -s "$scratch/man.log" ] || ! grep -q "OPÇÕES" <<< "$manual"; then
    echo "the manual page of $command does not read cleanly:"
    cat "$scratch/man.log"
    exit 1
  fi
  entry=$root/usr/share/applications/$id.desktop
  desktop-file-validate "$entry"
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  exec_name=$(sed -n 's/^Exec=//p' "$entry")
  [ "$exec_name" = "$command" ] || { echo "$entry starts $exec_name"; exit 1; }
  test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"
  test "$(file -b --mime-type "$root/usr/share/icons/hicolor/32x32/apps/$icon.png")" = image/png
  test -x "$root/usr/bin/$exec_name"

  # The program has no command line to ask it to quit: it must still be running, with
  # its window up, when it is stopped after a few seconds; an early exit is a failure.
  set +e
  (cd "$scratch/home" && QT_QPA_PLATFORM=offscreen timeout -s TERM 3 "$root/usr/bin/$exec_name" 2> "$scratch/stderr.log")
  status=$?
  set -e
  if [ "$status" -ne 124 ]; then
    echo "the unpacked $exec_name ended on its own with status $status:"
    cat "$scratch/stderr.log"
    exit 1
  fi
done < "$build/programs.txt"
echo "package $(basename "$deb") unpacked, validated and started"
