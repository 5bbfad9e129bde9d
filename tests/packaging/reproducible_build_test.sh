#!/usr/bin/env bash
# Builds the release files of this commit a second time, in folders of their own, and
# compares them byte for byte with those of the first build (build/ and build-win/,
# which the test command has built): the Debian package, each Windows program, the zip,
# the installer and the checksum files. A file that differs is named with its first
# differing offset.
set -euo pipefail
cd "$(dirname "$0")/../.."
first_linux=build
first_windows=build-win
second_linux=build-twin
second_windows=build-twin-win
rm -rf "$second_linux" "$second_windows"

(cd "$first_linux" && cpack -G DEB > cpack.log) || { cat "$first_linux/cpack.log"; exit 1; }
cmake --build "$first_windows" --target windows_packages > /dev/null
bash scripts/release.sh "$second_linux" "$second_windows"

files=(
  "$first_linux:sarvo_2.0_amd64.deb" "$first_linux:SHA256SUMS"
  "$first_windows:sarvo-2.0-win64.zip" "$first_windows:sarvo-2.0-setup.exe" "$first_windows:SHA256SUMS"
)
while read -r command _; do
  files+=("$first_windows:win/stage/$command.exe")
done < "$first_windows/programs.txt"
status=0
for entry in "${files[@]}"; do
  folder=${entry%%:*}
  file=${entry#*:}
  twin=$second_linux
  [ "$folder" = "$first_windows" ] && twin=$second_windows
  if ! difference=$(cmp "$folder/$file" "$twin/$file" 2>&1); then
    echo "NOT REPRODUCIBLE: $file: $difference"
    status=1
  else
    echo "same bytes: $file"
  fi
done
(cd "$first_linux" && sha256sum -c SHA256SUMS) && (cd "$first_windows" && sha256sum -c SHA256SUMS) || status=1
[ "$status" -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit "$status"
