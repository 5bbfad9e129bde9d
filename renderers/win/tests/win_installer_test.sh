#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: a silent install for
# the current user puts every program, their shortcuts (starting in Documents) and the
# uninstall entry in place; while a program is open, a silent uninstall or install
# fails and changes nothing; once it is closed, a silent uninstall takes everything
# away again. Needs a display (xvfb-run), for the open program's window.
# Usage: win_installer_test.sh SETUP.EXE SCRATCH_FOLDER WAIT_FOR_WINDOW.EXE PROGRAMS.TXT
# (the family's list, "command app-id window-class title" a line)
set -euo pipefail
setup=$1
export WINEPREFIX=$2
wait_for_window=$3
program_list=$4
here=$(cd "$(dirname "$0")/../../.." && pwd)
wine=("$here/scripts/wine-run.sh")
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sarvo'
rm -rf "$WINEPREFIX"

fail() { echo "FAILED: $*"; exit 1; }
# A Windows folder as Linux sees it.
unix_path() { "${wine[@]}" winepath -u "$("${wine[@]}" cmd /c echo "$1" | tr -d '\r"')" | tr -d '\r'; }
# Every Wine process of the prefix has ended (the uninstaller runs from a copy of itself).
settle() { WINEPREFIX=$WINEPREFIX wineserver -w; }

"${wine[@]}" wineboot -i > /dev/null 2>&1
settle
windows_programs=$("${wine[@]}" cmd /c echo '%LOCALAPPDATA%\Programs\Sarvo' | tr -d '\r')
programs=$(unix_path '%LOCALAPPDATA%\Programs\Sarvo')
menu=$(unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs')
documents=$("${wine[@]}" cmd /c echo '%USERPROFILE%\Documents' | tr -d '\r')
shortcuts=()
files=(LEIA-ME.txt LICENCA.txt desinstalar.exe)
programs_and_classes=()
while read -r command _ class title; do
  shortcuts+=("$menu/$title.lnk")
  files+=("$command.exe")
  programs_and_classes+=("$command:$class")
done < "$program_list"

expect_installed() {
  for file in "${files[@]}"; do
    [ -f "$programs/$file" ] || fail "$file is not in $programs ($*)"
  done
  for shortcut in "${shortcuts[@]}"; do
    [ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut ($*)"
  done
}

"${wine[@]}" "$setup" /S
settle
expect_installed "after the install"
# Every Notepad shows the two texts right: Windows line ends, and LEIA-ME's accents
# marked as UTF-8.
[ "$(head -c 3 "$programs/LEIA-ME.txt" | od -An -tx1 | tr -d ' \n')" = efbbbf ] ||
  fail "LEIA-ME.txt has no UTF-8 byte-order mark"
for text in LEIA-ME.txt LICENCA.txt; do
  [ "$(wc -l < "$programs/$text")" = "$(grep -c $'\r$' "$programs/$text")" ] || fail "$text has a line without CR LF"
done
for shortcut in "${shortcuts[@]}"; do
  # The shortcut's strings are UTF-16, at an even or an odd offset; its start folder is
  # the user's Documents.
  strings=$({ iconv -f UTF-16LE -t UTF-8 -c "$shortcut"; tail -c +2 "$shortcut" | iconv -f UTF-16LE -t UTF-8 -c; } 2>/dev/null || true)
  grep -qiF "$documents" <<< "$strings" || fail "$shortcut does not start in $documents"
done
"${wine[@]}" reg query "$key" /v DisplayName | grep -q 'Sarvo' || fail "no uninstall entry"
"${wine[@]}" reg query "$key" /v UninstallString | grep -qi 'desinstalar.exe' || fail "no uninstall command"
settle

# Each program, open, stops a silent uninstall (run in place, so its status is its own)
# and a silent install, which fail and leave every file where it was.
for program in "${programs_and_classes[@]}"; do
  "${wine[@]}" "$programs/${program%%:*}.exe" &
  "${wine[@]}" "$wait_for_window" "${program#*:}" || fail "${program%%:*}.exe showed no window"
  status=0
  "${wine[@]}" "$programs/desinstalar.exe" /S "_?=$windows_programs" || status=$?
  [ "$status" -ne 0 ] || fail "a silent uninstall with ${program%%:*}.exe open said it succeeded"
  expect_installed "after an uninstall with ${program%%:*}.exe open"
  status=0
  "${wine[@]}" "$setup" /S || status=$?
  [ "$status" -ne 0 ] || fail "a silent install with ${program%%:*}.exe open said it succeeded"
  WINEPREFIX=$WINEPREFIX wineserver -k
  settle
done

"${wine[@]}" "$programs/desinstalar.exe" /S
settle
[ ! -e "$programs" ] || fail "the uninstaller left $(ls "$programs")"
for shortcut in "${shortcuts[@]}"; do
  [ ! -e "$shortcut" ] || fail "the uninstaller left $shortcut"
done
if "${wine[@]}" reg query "$key" > /dev/null 2>&1; then fail "the uninstaller left the uninstall entry"; fi
settle
rm -rf "$WINEPREFIX"
echo "installed, checked and uninstalled: $(basename "$setup")"
