#!/usr/bin/env bash
# Tries the Windows installer and the portable archive that scripts/package-windows.sh made, as
# a Windows user meets them, under Wine on the X display given in DISPLAY: in a fresh Wine
# prefix whose user is named in Cyrillic ("Иван"), so the program folder's path lies outside
# the ANSI code page. What happened is judged on disk and in the registry, never by an exit
# code alone: a silent NSIS installer can exit 0 after failing.
#
#  1. the installer's first page (picture: <build>/installer-wine.png);
#  2. a silent install: the program folder in the user's AppData\Local\Programs\Brivola holds
#     exactly the packaged folder and the uninstaller; the Start-menu shortcut points at
#     brivola.exe; the Uninstall key holds its values; brivola.exe has its icon, version and
#     manifest;
#  3. the installed program, started from there, maps its 1100x745 window with its icon
#     (picture: <build>/window-wine.png); while it runs, a second install refuses and replaces
#     nothing;
#  4. with a file of the user's in piper\ and a setting stored, installing again (an upgrade)
#     keeps both;
#  5. a silent uninstall removes the program's files, the shortcut and the Uninstall key, and
#     leaves piper\ with the user's file and the settings;
#  6. the portable archive unpacks to the same folder.
# Usage: scripts/test-windows-installer.sh <build folder>   (run by scripts/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup="$build/brivola-$version-windows-x64-setup.exe"
archive="$build/brivola-$version-windows-x64.zip"
stage="$build/Brivola"

fail() { echo "test-windows-installer: FAILED: $*" >&2; exit 1; }
say() { echo "test-windows-installer: $*"; }

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
user="Иван"
WINEPREFIX=$(mktemp -d)
scratch=$(mktemp -d)
export WINEPREFIX USER=$user WINEDEBUG=-all LC_ALL=C.UTF-8 WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml="
unset WINEPATH
trap '$wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$scratch"' EXIT
$wine wineboot -i >/dev/null 2>&1
$wineserver -w

profile="$WINEPREFIX/drive_c/users/$user"
[[ -d $profile ]] || fail "Wine made no profile folder for $user"
program="$profile/AppData/Local/Programs/Brivola"
windows_program="C:\\users\\$user\\AppData\\Local\\Programs\\Brivola"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Brivola.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brivola'
settings_key='HKCU\Software\Brivola'

# A registry key's values as UTF-8 text (reg export writes UTF-16, which keeps every
# alphabet; reg query would print the user's name as question marks); fails if it is missing.
registry_key() {
  $wine reg export "$1" "$scratch/key.reg" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$scratch/key.reg" | tr -d '\r'
}

# Whether a file ("-": standard input) holds a text in UTF-16, as Windows writes it.
holds_utf16() {
  /usr/bin/python3 -c 'import sys
data = (sys.stdin.buffer if sys.argv[1] == "-" else open(sys.argv[1], "rb")).read()
sys.exit(sys.argv[2].encode("utf-16-le") not in data)' "$1" "$2"
}

install_silently() {
  $wine "$setup" /S
}

# 1. The installer's first page, in Italian.
$wine "$setup" >/dev/null 2>&1 &
disown
page=$(timeout 60 xdotool search --sync --onlyvisible --name "Brivola" | head -n 1)
[[ -n $page ]] || fail "the installer showed no window within 60 s"
sleep 2
import -window "$page" "$build/installer-wine.png"
title=$(xdotool getwindowname "$page")
[[ $title == "Installazione di Brivola" ]] || fail "the installer's window is titled \"$title\""
$wineserver -k && $wineserver -w
[[ ! -e $program ]] || fail "the installer's first page installed something"
say "the installer's first page: $build/installer-wine.png"

# 2. A silent install.
install_silently || fail "the silent install exited with $?"
[[ -f $program/uninstall.exe ]] || fail "no uninstall.exe in $program"
diff -r --exclude=uninstall.exe "$stage" "$program" >/dev/null || fail "the installed folder differs from $stage"
[[ -f $shortcut ]] || fail "no Start-menu shortcut at $shortcut"
holds_utf16 "$shortcut" "$windows_program\\brivola.exe" || fail "the Start-menu shortcut does not point at $windows_program\\brivola.exe"
key=$(registry_key "$uninstall_key") || fail "no Uninstall key"
escaped=${windows_program//\\/\\\\}
for value in '"DisplayName"="Brivola"' "\"DisplayIcon\"=\"$escaped\\\\brivola.exe,0\"" "\"DisplayVersion\"=\"$version\"" \
             '"Publisher"="Brivola"' "\"InstallLocation\"=\"$escaped\"" '"EstimatedSize"=dword:' \
             "\"UninstallString\"=\"\\\"$escaped\\\\uninstall.exe\\\"\"" \
             "\"QuietUninstallString\"=\"\\\"$escaped\\\\uninstall.exe\\\" /S\""; do
  grep -qF -- "$value" <<<"$key" || fail "the Uninstall key lacks $value; it holds: $key"
done
resources=$(wrestool -l "$program/brivola.exe")
for type in group_icon version 'type=24'; do
  grep -q -- "$type" <<<"$resources" || fail "brivola.exe has no $type resource: $resources"
done
wrestool -x --raw --type=version "$program/brivola.exe" | holds_utf16 - "$version" || fail "brivola.exe's version resource does not hold $version"
say "installed silently into $windows_program, with its shortcut and its Uninstall key"

# 3. The installed program; a second install while it runs.
$wine "$program/brivola.exe" >"$build/brivola-wine.log" 2>&1 &
disown
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Brivola\$" | head -n 1)
[[ -n $window ]] || { import -window root "$build/window-wine-failed.png"; fail "no window titled Brivola within 60 s (the screen: $build/window-wine-failed.png)"; }
sleep 3
import -window "$window" "$build/window-wine.png"
size=$(xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[[ $size == 1100x745 ]] || fail "the window is $size, not 1100x745"
xprop -id "$window" _NET_WM_ICON | grep -q "=" || fail "the window has no icon"
rm "$program/piper/LEGGIMI.txt"
if install_silently; then fail "installing while Brivola runs did not refuse"; fi
[[ ! -e $program/piper/LEGGIMI.txt ]] || fail "installing while Brivola runs replaced files"
$wineserver -k && $wineserver -w
say "the installed brivola.exe mapped its 1100x745 window with its icon ($build/window-wine.png); an install while it ran refused"

# 4. An upgrade keeps the user's piper folder and settings.
echo "la voce" >"$program/piper/it_IT-serena-medium.onnx"
$wine reg add "$settings_key" /v DefaultCity /t REG_SZ /d "Forlì" /f >/dev/null 2>&1
install_silently || fail "the upgrade exited with $?"
[[ -f $program/piper/LEGGIMI.txt ]] || fail "the upgrade did not install"
[[ $(cat "$program/piper/it_IT-serena-medium.onnx") == "la voce" ]] || fail "the upgrade changed the user's piper folder"
registry_key "$settings_key" | grep -qF '"DefaultCity"="Forlì"' || fail "the upgrade lost the settings"
say "an upgrade in place kept piper\\ and the settings"

# 5. A silent uninstall. It copies itself and runs again from the copy: wait for the server.
$wine "$program/uninstall.exe" /S || true
$wineserver -w
left=$(cd "$program" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $left == "./piper ./piper/it_IT-serena-medium.onnx " ]] || fail "after uninstalling, the folder holds: $left"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is still there"
if registry_key "$uninstall_key" >/dev/null; then fail "the Uninstall key is still there"; fi
registry_key "$settings_key" | grep -qF '"DefaultCity"="Forlì"' || fail "uninstalling removed the settings"
say "a silent uninstall removed the program, its shortcut and its key, and kept piper\\ and the settings"

# 6. The portable archive: the same folder.
unzip -q "$archive" -d "$scratch/portable"
diff -r "$stage" "$scratch/portable/Brivola" >/dev/null || fail "the portable archive differs from $stage"
say "the portable archive unpacks to the same folder"
