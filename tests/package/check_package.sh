#!/usr/bin/env bash
# Makes the Debian package from the programs of this build (scripts/package --from-build, so
# nothing is built twice), unpacks it with dpkg-deb -x into a temporary root and checks it:
# nothing written into the build and every file but the programs from this tree, the file list,
# the Depends, the desktop entry and the AppStream file, the manual pages, quillmere-ini
# --version and template yr, and the editor's first run offscreen with HOME inside the root.
# Install.ini and Picture.pic must land in HOME/.config/quillmere and nothing beside the
# program.
# Usage: check_package.sh SOURCE_DIR BUILD_DIR FIRST_RUN_DRIVER
set -euo pipefail
source=$1 build=$2 driver=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done

# The build to package from holds the programs under test and what a build configured from
# another tree once put beside them (a control file of the old games section). Nothing in it
# may change; the paths are given relative to the caller's folder.
from="$work/build"
mkdir -p "$from/bin" "$from/packaging"
cp "$build/bin/quillmere" "$build/bin/quillmere-ini" "$from/bin/"
cp -r "$build/bin/translations" "$from/bin/"
sed 's/^Section: .*/Section: games/' "$source/packaging/control.in" > "$from/packaging/control"
snapshot() { (cd "$from" && find . -printf '%p %s %m %T@\n' | LC_ALL=C sort); }
build_before=$(snapshot)

# One package, named after the version set in the top CMakeLists.txt.
deb=$(cd "$work" && "$source/scripts/package" --from-build build --output out)
[ "$(snapshot)" = "$build_before" ] ||
  fail "the build changed: $(diff <(echo "$build_before") <(snapshot))"
version=$(sed -n 's/^project(quillmere VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
name="quillmere_${version}_$(dpkg --print-architecture).deb"
[ "$(ls "$work/out")" = "$name" ] || fail "expected exactly $name, found: $(ls "$work/out")"
[ "$deb" = "$work/out/$name" ] || fail "printed $deb"
[ "$(dpkg-deb -f "$deb" Section)" = "$(sed -n 's/^Section: //p' "$source/packaging/control.in")" ] ||
  fail "Section $(dpkg-deb -f "$deb" Section) is not this tree's"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6; do
  [[ "$depends" == *"$lib "* ]] || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
expected="usr/bin/quillmere
usr/bin/quillmere-ini
usr/share/applications/quillmere.desktop
usr/share/doc/quillmere/changelog.gz
usr/share/doc/quillmere/copyright
usr/share/icons/hicolor/128x128/apps/quillmere.png
usr/share/icons/hicolor/16x16/apps/quillmere.png
usr/share/icons/hicolor/24x24/apps/quillmere.png
usr/share/icons/hicolor/256x256/apps/quillmere.png
usr/share/icons/hicolor/32x32/apps/quillmere.png
usr/share/icons/hicolor/48x48/apps/quillmere.png
usr/share/icons/hicolor/64x64/apps/quillmere.png
usr/share/icons/hicolor/scalable/apps/quillmere.svg
usr/share/lintian/overrides/quillmere
usr/share/man/man1/quillmere-ini.1.gz
usr/share/man/man1/quillmere.1.gz
usr/share/metainfo/org.quillmere.Quillmere.metainfo.xml
usr/share/quillmere/None.pic
usr/share/quillmere/translations/app_en.qm
usr/share/quillmere/translations/catalogue_en.qm
usr/share/quillmere/translations/editor_en.qm
usr/share/quillmere/translations/gamedata_en.qm
usr/share/quillmere/translations/newunit_en.qm
usr/share/quillmere/translations/rules_en.qm
usr/share/quillmere/translations/settings_en.qm
usr/share/quillmere/translations/ui_en.qm"
files() { (cd "$root" && find usr -type f | LC_ALL=C sort); }
diff <(echo "$expected") <(files) >&2 || fail "the package's files differ (- expected, + found)"
cmp -s "$root/usr/share/quillmere/None.pic" "$source/assets/None.pic" || fail "None.pic differs"
doc="$root/usr/share/doc/quillmere"
cmp -s "$doc/copyright" "$source/packaging/copyright" || fail "copyright differs"
cmp -s <(gzip -dc "$doc/changelog.gz") "$source/packaging/changelog" || fail "changelog differs"
for page in quillmere quillmere-ini; do
  cmp -s <(gzip -dc "$root/usr/share/man/man1/$page.1.gz") \
    <(sed "s/@PROJECT_VERSION@/$version/" "$source/packaging/man/$page.1") ||
    fail "manual page $page.1 differs from this tree's"
done
desktop-file-validate "$root/usr/share/applications/quillmere.desktop" || fail "desktop entry"
grep -q '^Name\[zh_CN\]=' "$root/usr/share/applications/quillmere.desktop" || fail "no zh_CN name"
grep -q '^Comment\[zh_CN\]=' "$root/usr/share/applications/quillmere.desktop" || fail "no zh_CN comment"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quillmere.Quillmere.metainfo.xml" >&2 ||
  fail "AppStream file"

# The command-line tool, as unpacked.
ini="$root/usr/bin/quillmere-ini"
[ "$("$ini" --version)" = "quillmere-ini $version" ] || fail "--version: $("$ini" --version)"
"$ini" template yr "$work/Rulesmd.ini" || fail "template yr"
"$build/bin/quillmere-ini" template yr "$work/expected.ini"
cmp -s "$work/Rulesmd.ini" "$work/expected.ini" || fail "template yr wrote other bytes"
[[ "$("$ini" get "$work/Rulesmd.ini" General Name)" == *"Red Alert 2"* ]] || fail "template yr Name"
# In an English locale the installed tool finds the installed translation.
printf '[General]\nName=Red Alert 2\n[VehicleTypes]\n1=MTNK\n[MTNK]\nPrimary=NoGun\n' > "$work/small.ini"
[[ "$(LC_ALL= LC_MESSAGES= LANG=en_US.UTF-8 "$ini" check "$work/small.ini" ra2)" == *"No such weapon"* ]] ||
  fail "check in an English locale: no English message"

# The editor's first run. The game folder's file names are in capitals, as a game copied from
# Windows may have them.
home="$root/home/player"
game="$root/games/yuri"
mkdir -p "$home" "$game"
: > "$game/RA2.EXE"
: > "$game/YURI.EXE"
before=$(files)
status=0
timeout 60 env -u XDG_CONFIG_HOME HOME="$home" QT_QPA_PLATFORM=offscreen \
  QM_DRIVE_GAME_DIR="$game" LD_PRELOAD="$driver" "$root/usr/bin/quillmere" \
  2> >(grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints >&2) || status=$?
[ "$status" -eq 0 ] || fail "the editor's first run ended with status $status"

config="$home/.config/quillmere"
[ -f "$config/Install.ini" ] || fail "no Install.ini in $config"
[ "$(stat -c %a "$config")" = 700 ] || fail "$config is not private"
[ "$("$ini" get "$config/Install.ini" Game Path)" = "$game/" ] || fail "Path of Game"
[ "$("$ini" get "$config/Install.ini" Document YuriPath)" = "$game/Rulesmd.ini" ] ||
  fail "YuriPath of Document"
cmp -s "$config/Picture.pic" "$source/assets/Picture.pic" || fail "Picture.pic in $config"
cmp -s "$game/Rulesmd.ini" "$work/expected.ini" || fail "the created rules file"
[ "$(files)" = "$before" ] || fail "files appeared under usr: $(diff <(echo "$before") <(files))"
echo "package $name: files, Depends, desktop entry, AppStream, quillmere-ini and first run ok"
