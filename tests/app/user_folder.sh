#!/usr/bin/env bash
# The child's data lives where the user may write it. A portable application
# folder (a build, a copy on a USB stick) keeps Set.ini, the journal and the
# saved report in its Data/self; one the user may not write keeps them in
# $XDG_DATA_HOME/qinghe/ (or ~/.local/share/qinghe/), starting from a copy of
# the shipped Set.ini, and they are there again at the next start. Root may
# write anywhere, so as root the program runs as the unprivileged user nobody.
# A system-wide install (cmake --install) behaves as the read-only folder.
#   user_folder.sh PROGRAM DATA_FOLDER BUILD_DIR
set -euo pipefail
program="$1"
data="$2"
build="$3"
work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
failed=0
fail() { echo "FAIL $*"; failed=1; }

# Runs the script text $3 with the program $1 with home $2; the transcript
# goes to $work/transcript.tsv.
run() {
  local qinghe="$1" home="$2" text="$3"
  printf '%s\n' "$text" > "$work/script.txt"
  chmod 644 "$work/script.txt"
  "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin ALSOFT_DRIVERS=null \
    ${XDG_DATA_HOME_FOR_TEST:+XDG_DATA_HOME=$XDG_DATA_HOME_FOR_TEST} \
    "$qinghe" --headless --script "$work/script.txt" > "$work/transcript.tsv" 2> "$work/errors.txt" ||
    { fail "$qinghe stopped"; cat "$work/errors.txt"; }
}

save='start
cmd frmMain btnset
click frmset CheckBox1
click frmset btnnotfull
wait 300
cmd frmMain btnset
click frmset btnxxjl
wait 300
cmd frmxxjl btnsave
wait 300'

# What the main movie was told about the screen mode at the last start.
full_screen() { awk -F'\t' '$2 == "frmMain.Flashbg" && $4 == "bFullScreen" { v = $5 } END { print v }' \
  "$work/transcript.tsv"; }

new_folder() {
  mkdir -p "$1"
  cp "$program" "$1/qinghe"
  cp -r "$data" "$1/Data"
}
new_home() {
  mkdir -p "$1"
  [ ${#as_user[@]} -eq 0 ] || chown 65534:65534 "$1"
}

# 1. An application folder the user may not write, a home the user may.
app="$work/readonly"
new_folder "$app"
[ ${#as_user[@]} -gt 0 ] || chmod -R a-w "$app"
home="$work/home"
new_home "$home"
before=$(cd "$app" && find . -type f -exec sha256sum {} + | sort)
run "$app/qinghe" "$home" "start"
kept="$home/.local/share/qinghe"
cmp -s "$kept/Set.ini" "$app/Data/self/Set.ini" || fail "the first start did not copy the shipped Set.ini as it is"
run "$app/qinghe" "$home" "$save"
run "$app/qinghe" "$home" "start"
[ "$(full_screen)" = false ] || fail "the window mode saved in the user's folder did not come back ($(full_screen))"
grep -qa '^bFullScreen=0' "$kept/Set.ini" || fail "Set.ini in the user's folder lacks bFullScreen=0"
for file in journal.db 学习报告.html; do
  [ -f "$kept/$file" ] || fail "$file is not in the user's folder"
done
[ "$(stat -c %a "$kept")" = 700 ] || fail "the user's folder is open to others ($(stat -c %a "$kept"))"
after=$(cd "$app" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "the read-only application folder changed"

# XDG_DATA_HOME chooses another place.
home2="$work/home2"
new_home "$home2"
XDG_DATA_HOME_FOR_TEST="$home2/xdg" run "$app/qinghe" "$home2" "$save"
grep -qa '^bFullScreen=0' "$home2/xdg/qinghe/Set.ini" || fail "XDG_DATA_HOME was not used"
[ ! -e "$home2/.local" ] || fail "XDG_DATA_HOME was set, yet ~/.local was written"

# 2. A portable folder the user may write: its own Data/self, nothing in home.
app="$work/portable"
new_folder "$app"
[ ${#as_user[@]} -eq 0 ] || chown -R 65534:65534 "$app"
home="$work/home3"
new_home "$home"
run "$app/qinghe" "$home" "$save"
run "$app/qinghe" "$home" "start"
[ "$(full_screen)" = false ] || fail "the window mode saved in the portable folder did not come back"
grep -qa '^bFullScreen=0' "$app/Data/self/Set.ini" || fail "the portable Set.ini lacks bFullScreen=0"
[ -f "$app/Data/self/journal.db" ] || fail "the journal is not in the portable folder"
[ -z "$(ls -A "$home")" ] || fail "a portable run wrote into the home folder: $(ls -A "$home")"

# 3. The standard layout: bin/qinghe finds share/qinghe/Data and keeps the
# child's data at home, and the menu entry and description are valid.
cmake --install "$build" --prefix "$work/usr" > /dev/null
home="$work/home4"
new_home "$home"
before=$(cd "$work/usr" && find . -type f -exec sha256sum {} + | sort)
run "$work/usr/bin/qinghe" "$home" "$save"
run "$work/usr/bin/qinghe" "$home" "start"
[ "$(full_screen)" = false ] || fail "the installed program did not bring back the saved window mode"
grep -qa '^bFullScreen=0' "$home/.local/share/qinghe/Set.ini" || fail "the installed program's Set.ini is not at home"
after=$(cd "$work/usr" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "running the installed program changed the install"
for file in bin/qinghe share/qinghe/Data/CREDITS.md share/qinghe/Data/self/Set.ini \
    share/applications/org.qinghe.shutong.desktop share/metainfo/org.qinghe.shutong.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.qinghe.shutong.svg; do
  [ -e "$work/usr/$file" ] || fail "the install lacks $file"
done
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$work/usr/share/applications/org.qinghe.shutong.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli > /dev/null; then
  appstreamcli validate --no-net "$work/usr/share/metainfo/org.qinghe.shutong.metainfo.xml" > "$work/as.txt" ||
    { cat "$work/as.txt"; fail "appstreamcli validate"; }
fi

[ $failed = 0 ] && echo "ok: read-only folder with a writable home, XDG_DATA_HOME, portable folder, installed layout"
exit $failed
