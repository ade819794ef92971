#!/bin/sh
# Debian package test: builds the package with scripts/package, builds it again in another
# folder and compares the bytes, checks the control fields of it and of its -dbgsym
# package and its exact file list, validates the desktop entry, the AppStream metadata and
# the manual page it installs (whose OPTIONS must keep the words of --help), runs lintian
# on both packages, then unpacks the package into a staging root and starts the unpacked
# program with --version, --snapshot and, on a private Xvfb, as a window whose class is
# the desktop entry's StartupWMClass. The program runs with a private HOME and XDG
# folders. Skips, saying why, only when a tool it needs is not installed.
# Usage: package_test.sh [BUILD-DIR]   (default build/package)
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/package}
id=io.github.zentrova.DuzorAnalyzer

skip() {
    echo "SKIPPED package test: $*"
    exit 0
}
fail() {
    echo "FAILED package test: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (Debian package $2)"
}
need cmake cmake
need cpack cmake
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need dpkg-buildflags dpkg-dev
need file file
need readelf binutils
need gzip gzip
need lintian lintian
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need groff groff-base

work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-package.XXXXXX")
xvfb_pid=""
program_pid=""
again_pid=""
cleanup() {
    if [ -n "$again_pid" ]; then
        kill -- "-$again_pid" 2>/dev/null || kill "$again_pid" 2>/dev/null || :
        wait "$again_pid" 2>/dev/null || :
    fi
    for pid in $program_pid $xvfb_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

version=$(sed -n 's/^project(DuzorAnalyzer VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no VERSION in the project() line of CMakeLists.txt"
arch=$(dpkg --print-architecture)

# --- Build: the last line of scripts/package is the path of the .deb.
if ! "$root/scripts/package" "$build" >"$work/package.out" 2>"$work/package.log"; then
    tail -n 30 "$work/package.log" >&2
    fail "scripts/package failed"
fi
deb=$(tail -n 1 "$work/package.out")
ddeb=$(dirname "$deb")/duzor-analyzer-dbgsym_${version}_${arch}.ddeb
[ "$(basename "$deb")" = "duzor-analyzer_${version}_${arch}.deb" ] ||
    fail "the package is named $(basename "$deb")"
[ -f "$deb" ] || fail "no file $deb"
[ -f "$ddeb" ] || fail "no debug symbols package $ddeb"
echo "built $deb"

# --- Reproducible: a second build of the same sources, in a folder of another name and
# at another time, gives the same bytes. It builds from nothing while the first package is
# checked (at the lowest priority, in a session of its own); the bytes are compared before
# the window test.
nice -n 19 setsid "$root/scripts/package" "$work/again" >"$work/again.out" 2>"$work/again.log" &
again_pid=$!

# --- Control fields.
expect_field() {  # package field value
    actual=$(dpkg-deb --field "$1" "$2")
    [ "$actual" = "$3" ] || fail "$(basename "$1"): $2 is '$actual', not '$3'"
}
expect_field "$deb" Package duzor-analyzer
expect_field "$deb" Version "$version"
expect_field "$deb" Architecture "$arch"
expect_field "$deb" Section utils
expect_field "$deb" Priority optional
dpkg-deb --field "$deb" Maintainer | grep -Eq '^[^<>]+ <[^ <>@]+@[^ <>@]+\.[a-z]+>$' ||
    fail "Maintainer is not 'name <address>': $(dpkg-deb --field "$deb" Maintainer)"
dpkg-deb --field "$deb" Description >"$work/description"
[ "$(head -n 1 "$work/description" | wc -c)" -gt 10 ] || fail "no short description"
[ "$(wc -l <"$work/description")" -ge 3 ] || fail "no long description"
dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$work/depends"
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins \
    fonts-dejavu-core; do
    grep -qx "$dependency" "$work/depends" ||
        fail "Depends lacks $dependency: $(dpkg-deb --field "$deb" Depends)"
done
expect_field "$ddeb" Package duzor-analyzer-dbgsym
expect_field "$ddeb" Version "$version"
expect_field "$ddeb" Depends "duzor-analyzer (= $version)"
echo "control fields: $(tr '\n' ' ' <"$work/depends")"

# --- File list: exactly the installed files, with Debian's owners and modes, and no
# folder that holds none of them.
{
    echo "-rwxr-xr-x ./usr/bin/duzor-analyzer"
    echo "-rw-r--r-- ./usr/share/applications/$id.desktop"
    echo "-rw-r--r-- ./usr/share/doc/duzor-analyzer/changelog.gz"
    echo "-rw-r--r-- ./usr/share/doc/duzor-analyzer/copyright"
    echo "-rw-r--r-- ./usr/share/doc/duzor-analyzer/user-guide.md.gz"
    for size in 16 24 32 48 64 128 256; do
        echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "-rw-r--r-- ./usr/share/man/man1/duzor-analyzer.1.gz"
    echo "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
} | sort -k 2 >"$work/files.expected"
dpkg-deb --contents "$deb" >"$work/contents"
awk '$1 !~ /^d/ { print $1, $6 }' "$work/contents" | sort -k 2 >"$work/files"
diff -u "$work/files.expected" "$work/files" >&2 || fail "the package's files differ (- expected, + found)"
awk '$2 != "root/root" { print }' "$work/contents" | grep . >&2 && fail "files not owned by root"
awk '$1 ~ /^d/ { print $1, $6 }' "$work/contents" | while read -r mode folder; do
    [ "$mode" = drwxr-xr-x ] || fail "folder $folder has mode $mode"
    grep -q " ${folder}" "$work/files" || fail "folder $folder holds no file of the package"
done
echo "file list: $(wc -l <"$work/files") files as expected"

# --- Unpacked: a stripped program whose debug symbols the -dbgsym package holds, and no
# trace of the build folder.
staging=$work/root
dpkg-deb --extract "$deb" "$staging"
program=$staging/usr/bin/duzor-analyzer
file "$program" | grep -q ', stripped' || fail "the program is not stripped: $(file "$program")"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')
[ -n "$build_id" ] || fail "the program has no build id"
expect_field "$ddeb" Build-Ids "$build_id"
dpkg-deb --contents "$ddeb" >"$work/debug-contents"
grep -q "usr/lib/debug/.build-id/$(echo "$build_id" | cut -c 1-2)/$(echo "$build_id" | cut -c 3-).debug" \
    "$work/debug-contents" || fail "the -dbgsym package has no debug file for build id $build_id"
if grep -rlF "$root" "$staging" >&2; then
    fail "packaged files name the source folder $root"
fi

# --- Validators.
share=$staging/usr/share
desktop-file-validate "$share/applications/$id.desktop" >"$work/desktop.log" 2>&1 ||
    { cat "$work/desktop.log" >&2; fail "desktop-file-validate failed"; }
[ ! -s "$work/desktop.log" ] || { cat "$work/desktop.log" >&2; fail "desktop-file-validate warns"; }
appstreamcli validate --no-net --no-color "$share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log" >&2; fail "appstreamcli validate failed"; }
if grep -E '^(E|W):' "$work/appstream.log" >&2; then
    fail "appstreamcli reports errors or warnings"
fi
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata has no release $version"
gzip -dc "$share/man/man1/duzor-analyzer.1.gz" >"$work/duzor-analyzer.1"
groff -ww -z -man "$work/duzor-analyzer.1" >"$work/groff.log" 2>&1
[ ! -s "$work/groff.log" ] || { cat "$work/groff.log" >&2; fail "groff warns on the manual page"; }
grep -q "^\.TH DUZOR-ANALYZER 1 .*\"duzor-analyzer $version\"" "$work/duzor-analyzer.1" ||
    fail "the manual page does not give version $version"
# Rendered on a narrow terminal, no name is broken at a line end and no hyphen is a
# typographic one: every option and file name can be copied as typed.
groff -man -Tutf8 -rLL=60n -P-cbou "$work/duzor-analyzer.1" >"$work/narrow.txt" 2>/dev/null
if grep -nE '[[:alnum:]](-|‐)$|‐' "$work/narrow.txt" >&2; then
    fail "the manual page breaks or hyphenates a word at these lines"
fi
zcat "$share/doc/duzor-analyzer/user-guide.md.gz" | grep -q '^## ' ||
    fail "the user guide named by the manual page is empty"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT 'EXIT STATUS' EXAMPLES \
    'SEE ALSO'; do
    grep -q "^\.SH \"*$section\"*\$" "$work/duzor-analyzer.1" || fail "the manual page has no $section"
done
# Lintian prints one line per tag; errors and warnings fail, info tags do not. Its
# databases (mldbm-elf-*) go into a temporary folder of its own.
mkdir "$work/lintian-tmp"
for package in "$deb" "$ddeb"; do
    TMPDIR="$work/lintian-tmp" lintian "$package" >"$work/lintian.log" 2>&1 || true
    if grep -E '^(E|W):' "$work/lintian.log" >&2; then
        fail "lintian reports errors or warnings on $(basename "$package")"
    fi
    grep -Eq '^(E|W|I|N|P|O):|running with root' "$work/lintian.log" || [ ! -s "$work/lintian.log" ] ||
        { cat "$work/lintian.log" >&2; fail "lintian did not run on $(basename "$package")"; }
done
echo "desktop-file-validate, appstreamcli, groff and lintian: no error, no warning"

# --- The unpacked program, with a private HOME and XDG folders and no display.
home=$work/home
mkdir -p "$home/data" "$home/config" "$home/cache"
mkdir -m 700 "$home/runtime"
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" \
        XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "$program" "$@"
}
shown=$(run --version) || fail "--version failed"
[ "$shown" = "duzor-analyzer $version" ] || fail "--version shows '$shown'"

# The manual page renders every option of --help with the same words: the rendered text,
# on lines long enough never to break, holds each option's names and its description.
run --help >"$work/help" || fail "--help failed"
groff -man -Tascii -rLL=2000n -P-cbou "$work/duzor-analyzer.1" 2>/dev/null |
    tr -s ' \n' '  ' >"$work/manual.txt"
# An option line of --help is its names, two spaces or more, then its description, which
# goes on in the lines below that start with spaces only; one "names|description" a line.
awk '
    function flush() { if (names != "") print names "|" words; names = "" }
    /^  +-/ {
        flush(); line = $0; sub(/^ +/, "", line); match(line, /  +/)
        names = substr(line, 1, RSTART - 1); words = substr(line, RSTART + RLENGTH); next
    }
    /^   +[^ -]/ && names != "" { line = $0; sub(/^ +/, "", line); words = words " " line; next }
    { flush() }
    END { flush() }
' "$work/help" >"$work/options"
[ -s "$work/options" ] || fail "no options found in --help"
while IFS='|' read -r names words; do
    for name in $(echo "$names" | tr ',' ' '); do
        case $name in
            -*) grep -qF -- "$name" "$work/manual.txt" || fail "the manual page lacks $name" ;;
        esac
    done
    grep -qF -- "$words" "$work/manual.txt" || fail "the manual page lacks the words '$words'"
done <"$work/options"
echo "the manual page holds the $(wc -l <"$work/options") options of --help in its words"

run --snapshot "$work/shots" >"$work/snapshot.log" 2>&1 ||
    { cat "$work/snapshot.log" >&2; fail "--snapshot failed"; }
n=0
while [ "$n" -le 14 ]; do
    file "$work/shots/screen-$n.png" | grep -q 'PNG image data, 640 x 440' ||
        fail "--snapshot wrote no 640 x 440 picture screen-$n.png"
    n=$((n + 1))
done
echo "the unpacked program shows version $version and writes the 15 screens"

if ! wait "$again_pid"; then
    again_pid=""
    tail -n 30 "$work/again.log" >&2
    fail "the second run of scripts/package failed"
fi
again_pid=""
for again in "$(tail -n 1 "$work/again.out")" "$work/again/$(basename "$ddeb")"; do
    cmp "$(dirname "$deb")/$(basename "$again")" "$again" >&2 ||
        fail "a second build of $(basename "$again") differs from the first"
done
rm -rf "$work/again"
echo "a second build gives the same bytes"

# On a private Xvfb, the program's window has the class the desktop entry names, which
# lets a desktop tie the window to its menu entry and icon.
class=$(sed -n 's/^StartupWMClass=//p' "$share/applications/$id.desktop")
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
    echo "NOTE: no Xvfb or xdotool: the window class ($class) is not checked"
    exit 0
fi
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "NOTE: Xvfb could not start: the window class ($class) is not checked"
        exit 0
    fi
    tries=$((tries + 1))
    sleep 0.1
done
env -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
    DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb "$program" \
    >"$work/window.log" 2>&1 &
program_pid=$!
tries=0
until DISPLAY=":$(head -n 1 "$work/display")" timeout 5 xdotool search --onlyvisible \
    --class "^$class\$" >/dev/null 2>&1; do
    [ "$tries" -lt 100 ] || { cat "$work/window.log" >&2; fail "no window of class $class"; }
    tries=$((tries + 1))
    sleep 0.1
done
echo "PASSED package test: the unpacked program's window has the class $class"
