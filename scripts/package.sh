#!/usr/bin/env bash
# The Debian package as a family's computer meets it: cpack makes it, apt-get
# installs it with its dependencies, the installed menu entry and software
# description pass their validators, /usr/bin/qinghe plays a short script as
# an unprivileged user (headless and on Qt's offscreen desktop) and finds the
# profile it saved after a restart, and a purge leaves no file of it behind.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${BUILD_DIR:-build}" && pwd)"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }

rm -f "$build"/qinghe_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { tail -20 "$build/cpack.log"; exit 1; }
rm -rf "$build/_CPack_Packages"
deb=$(ls "$build"/qinghe_*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB"
dpkg-deb -f "$deb" Depends

work=$(mktemp -d)
chmod 755 "$work"
dpkg -s qinghe > /dev/null 2>&1 && apt_get purge qinghe > /dev/null
trap 'rm -rf "$work"; dpkg -s qinghe >/dev/null 2>&1 && apt_get purge qinghe >/dev/null || true' EXIT

apt_get install --no-install-recommends "$deb" > "$work/apt.log" || { tail -20 "$work/apt.log"; exit 1; }
dpkg -L qinghe | sort > "$work/files"
failed=0
fail() { echo "FAIL $*"; failed=1; }

[ "$(/usr/bin/qinghe --version)" = "qinghe $(dpkg-deb -f "$deb" Version)" ] || fail "qinghe --version"
desktop-file-validate /usr/share/applications/org.qinghe.shutong.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/org.qinghe.shutong.metainfo.xml > "$work/as.log" ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }

# The child's account: nobody, with a home of its own.
home="$work/home"
mkdir -p "$home"
as_child=(env -i HOME="$home" PATH=/usr/bin:/bin ALSOFT_DRIVERS=null QT_QPA_PLATFORM=offscreen)
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$home"
  as_child=(setpriv --reuid=65534 --regid=65534 --clear-groups -- "${as_child[@]}")
fi
printf 'start\ncmd frmMain btnset\nclick frmset CheckBox1\nclick frmset btnnotfull\nwait 300\n' > "$work/save.txt"
printf 'start\nwait 500\ncmd frmMain btnset\nwait 300\nclick frmset BitBtn1\nwait 300\n' > "$work/look.txt"
chmod 644 "$work"/*.txt
"${as_child[@]}" /usr/bin/qinghe --headless --script "$work/save.txt" > "$work/1.tsv" || fail "headless run"
"${as_child[@]}" /usr/bin/qinghe --script "$work/look.txt" > "$work/2.tsv" 2> "$work/2.err" ||
  { tail -5 "$work/2.err"; fail "desktop run"; }
grep -q $'frmMain.Flashbg\tset\tbFullScreen\tfalse' "$work/2.tsv" ||
  fail "the installed program did not bring back the window mode it saved"
grep -qa '^bFullScreen=0' "$home/.local/share/qinghe/Set.ini" || fail "Set.ini is not in the child's folder"

apt_get purge qinghe > "$work/apt.log" || { tail -20 "$work/apt.log"; exit 1; }
while read -r path; do
  [ "$path" = /. ] && continue
  if [ -d "$path" ]; then
    # Folders others share (/usr/share/applications) stay; ours go.
    case "$path" in */qinghe | */qinghe/*) fail "left behind: $path" ;; esac
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "left behind: $path"
  fi
done < "$work/files"
[ $failed = 0 ] && echo "ok: installed, validated, played, restored and purged"
exit $failed
