#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: a silent install for
# the current user puts the program, its shortcut (starting in Documents) and its
# uninstall entry in place; a silent uninstall takes them all away again.
# Usage: win_installer_test.sh SETUP.EXE SCRATCH_FOLDER
set -euo pipefail
setup=$1
export WINEPREFIX=$2
here=$(cd "$(dirname "$0")/.." && pwd)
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
programs=$(unix_path '%LOCALAPPDATA%\Programs\Sarvo')
shortcut=$(unix_path '%APPDATA%\Microsoft\Windows\Start Menu\Programs')/Sarvo.lnk
documents=$("${wine[@]}" cmd /c echo '%USERPROFILE%\Documents' | tr -d '\r')

"${wine[@]}" "$setup" /S
settle
for file in sarvo.exe LEIA-ME.txt LICENCA.txt desinstalar.exe; do
  [ -f "$programs/$file" ] || fail "$file is not in $programs"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
# The shortcut's strings are UTF-16; its start folder is the user's Documents.
iconv -f UTF-16LE -t UTF-8 -c "$shortcut" | grep -qiF "$documents" || fail "the shortcut does not start in $documents"
"${wine[@]}" reg query "$key" /v DisplayName | grep -q 'Sarvo' || fail "no uninstall entry"
"${wine[@]}" reg query "$key" /v UninstallString | grep -qi 'desinstalar.exe' || fail "no uninstall command"
settle

"${wine[@]}" "$programs/desinstalar.exe" /S
settle
[ ! -e "$programs" ] || fail "the uninstaller left $(ls "$programs")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
if "${wine[@]}" reg query "$key" > /dev/null 2>&1; then fail "the uninstaller left the uninstall entry"; fi
settle
rm -rf "$WINEPREFIX"
echo "installed, checked and uninstalled: $(basename "$setup")"
