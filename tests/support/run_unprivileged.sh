#!/usr/bin/env bash
# Runs a test program as an ordinary user. As root it drops to nobody, from a copy of
# the program in a folder that user can reach; otherwise it runs the program as it is.
set -euo pipefail
program=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" "$@"
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$program" "$copy/"
chmod 755 "$copy" "$copy/$(basename "$program")"
cd "$copy"
setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all \
  env HOME="$copy" TMPDIR=/tmp "$copy/$(basename "$program")" "$@"
