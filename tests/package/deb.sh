#!/usr/bin/env bash
# The Debian package, made as the README says, checked as a distribution
# would check it: its control fields and run-time dependencies, its files
# under /usr, the desktop entry, the AppStream metadata, the manual page,
# lintian, and a dpkg install and purge in a scratch root. It leaves the
# package's files in WORK_DIR/root for the runs of its programs.
#   deb.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1
work=$2
version=$3
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian fakeroot file man; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (bash scripts/setup.sh installs it)"
done
rm -rf "$work"
mkdir -p "$work"

# ---- the package ----
(cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/nubelia_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $work: $(ls "$work")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nubelia ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer '$(field Maintainer)' has no address"
description=$(field Description)
[[ "$description" == *"NUBELIA is a series"* ]] || fail "no English description"
[[ "$description" == *"NUBELIA é uma série"* ]] || fail "no Portuguese description"

# Depends: worked out from the programs, the libraries they run with and
# nothing they were built with; each is satisfied on this machine.
depends=$(field Depends)
echo "Depends: $depends"
IFS=',' read -ra entries <<<"$depends"
names=()
for entry in "${entries[@]}"; do
  entry=${entry# }
  name=${entry%% *}
  names+=("$name")
  case "$name" in
    *-dev | cmake | ninja-build | g++* | gcc* | clang* | *gtest* | *gmock* | *benchmark* | xvfb | xdotool | *asan* | *ubsan*)
      fail "Depends names $name, which only the build needs" ;;
  esac
  have=$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null) || fail "$name is not installed here"
  if [[ "$entry" =~ \(\>=\ ([^\)]+)\) ]]; then
    dpkg --compare-versions "$have" ge "${BASH_REMATCH[1]}" || fail "$name $have is older than ${BASH_REMATCH[1]}"
  fi
done
for needed in libsdl2-2.0-0 libpng16-16 'libstdc++6' libc6; do
  printf '%s\n' "${names[@]}" | grep -qxF "$needed" || fail "Depends lacks $needed"
done

# ---- its files ----
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
if grep -v '^\./usr/' "$work/contents"; then fail "files outside /usr"; fi
dpkg-deb -x "$deb" "$work/root"
id=$(basename "$(ls "$work"/root/usr/share/applications/*.desktop)" .desktop)
for f in usr/bin/nubelia usr/libexec/nubelia/zenitro usr/share/nubelia/alfa.dat \
         "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
         "usr/share/icons/hicolor/48x48/apps/$id.png" "usr/share/icons/hicolor/128x128/apps/$id.png" \
         "usr/share/icons/hicolor/256x256/apps/$id.png" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
         usr/share/man/man1/nubelia.1.gz usr/share/doc/nubelia/copyright usr/share/doc/nubelia/changelog.gz; do
  [ -e "$work/root/$f" ] || fail "the package lacks $f"
done
for program in "$work"/root/usr/bin/nubelia "$work"/root/usr/libexec/nubelia/*; do
  file -b "$program" | grep -q ', stripped' || fail "$(basename "$program") is not stripped: $(file -b "$program")"
done

# ---- the desktop's checks ----
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx "Exec=nubelia" "$work/root/usr/share/applications/$id.desktop" || fail "the entry does not start nubelia"
grep -qx "Icon=$id" "$work/root/usr/share/applications/$id.desktop" || fail "the entry's icon is not $id"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# ---- the manual page: renders without a warning, and names every option
# that --help shows ----
page=$work/root/usr/share/man/man1/nubelia.1.gz
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$work/man.txt" 2>"$work/man.err"
[ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "the manual page has warnings"; }
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "KEY SCRIPTS" "WINDOW KEYS" "EXIT STATUS" FILES EXAMPLES; do
  grep -qx "$section" "$work/man.txt" || fail "the manual page has no $section"
done
"$work/root/usr/bin/nubelia" --help >"$work/help.txt"
for option in $(grep -oE -- '--[a-z][a-z-]+' "$work/help.txt" | sort -u); do
  grep -q -- "$option" "$work/man.txt" || fail "the manual page does not name $option"
done

# ---- lintian: no errors; what else it says is shown ----
lintian --display-info --pedantic "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
if grep -E '^E: ' "$work/lintian.txt"; then fail "lintian reports errors"; fi

# ---- dpkg installs and purges it cleanly, in a scratch root (fakeroot
# lets dpkg give the files their owner without being root) ----
scratch=$work/scratch
mkdir -p "$scratch/var/lib/dpkg/updates" "$scratch/var/lib/dpkg/info"
: >"$scratch/var/lib/dpkg/status"
dpkg_here=(fakeroot dpkg --root="$scratch" --force-not-root --log=/dev/null)
"${dpkg_here[@]}" --force-depends -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ -x "$scratch/usr/bin/nubelia" ] || fail "dpkg -i left no usr/bin/nubelia"
[ "$("${dpkg_here[@]}" -L nubelia | grep -c '^/usr/')" -gt 20 ] || fail "dpkg -L lists too little"
"${dpkg_here[@]}" --purge nubelia >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(find "$scratch" -path "$scratch/var" -prune -o -mindepth 1 -print)
[ -z "$left" ] || fail "dpkg --purge left: $left"
echo "ok: $(basename "$deb")"
