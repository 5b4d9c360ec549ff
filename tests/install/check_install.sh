#!/usr/bin/env bash
# The desktop install: `cmake --install` into a scratch prefix puts the program, its packs, the
# menu entry, the icons (64 to 512 px) and the AppStream metainfo in their places; the entry
# and the metainfo pass desktop-file-validate and appstreamcli; the installed program finds its
# packs from anywhere (also once the tree is moved) and plays a headless game; `cpack -G DEB`
# makes a package that names its libraries and whose unpacked program plays the same game.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: check_install.sh BUILD_DIR}" && pwd)
fail() { echo "check_install: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli dpkg-deb python3; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/usr" >"$tmp/install.log" 2>&1 || fail "cmake --install failed: $(tail -3 "$tmp/install.log")"
id=org.ringhold.Ringhold
for f in bin/ringhold share/ringhold/AssetBundles/Linux/gui share/ringhold/AssetBundles/Linux/scenes \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml; do
  [[ -e "$tmp/usr/$f" ]] || fail "the install has no $f"
done
[[ ! -e "$tmp/usr/share/ringhold/AssetBundles/Linux/.stamp" ]] || fail "the build's stamp file was installed"
python3 - "$tmp/usr/share/icons/hicolor" <<'PY' || fail "the icons are not right"
import struct, sys
for n in (64, 128, 256, 512):
    path = f"{sys.argv[1]}/{n}x{n}/apps/ringhold.png"
    try:
        head = open(path, "rb").read(32)
    except OSError:
        sys.exit(f"check_install: no icon {path}")
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"check_install: {path} is not a PNG")
    w, h = struct.unpack(">II", head[16:24])
    if (w, h) != (n, n):
        sys.exit(f"check_install: {path} is {w}x{h}, not {n}x{n}")
PY
desktop-file-validate "$tmp/usr/share/applications/$id.desktop" || fail "desktop-file-validate refuses the menu entry"
appstreamcli validate --no-net --pedantic "$tmp/usr/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  fail "appstreamcli refuses the metainfo: $(cat "$tmp/appstream.log")"

# A headless game from the installed program, started from elsewhere with nothing pointing at
# the packs: it must find them beside itself.
play() { # program, what
  local line
  (cd / && env -u RINGHOLD_DATA "$1" --headless --world --frames 60 --seed 1 --data-dir "$tmp/saves") \
    >"$tmp/run.log" 2>&1 || fail "$2 did not play: $(tail -3 "$tmp/run.log")"
  line=$(grep '^{' "$tmp/run.log" | tail -1)
  python3 -c 'import json, sys; s = json.loads(sys.argv[1]); sys.exit(0 if s.get("scene") == "World" and s.get("commandCenterHp", 0) > 0 else 1)' \
    "$line" || fail "$2 played no world: $line"
}
play "$tmp/usr/bin/ringhold" "the installed program"
mv "$tmp/usr" "$tmp/moved"
play "$tmp/moved/bin/ringhold" "the installed program in a moved tree"

# The package: what it holds, what it needs, and its program unpacked.
(cd "$build" && cpack -G DEB -B "$tmp/package" >"$tmp/cpack.log" 2>&1) || fail "cpack -G DEB failed: $(tail -5 "$tmp/cpack.log")"
deb=$(ls "$tmp"/package/ringhold_*.deb 2>/dev/null | head -1)
[[ -n "$deb" ]] || fail "cpack made no ringhold_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libsdl2-2.0-0* && "$depends" == *libsdl2-mixer* && "$depends" == *libsdl2-ttf* ]] ||
  fail "the package does not name the SDL libraries it needs (Depends: $depends)"
dpkg-deb -c "$deb" >"$tmp/contents"
for f in ./usr/bin/ringhold ./usr/share/ringhold/AssetBundles/Linux/gui ./usr/share/applications/$id.desktop \
         ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/512x512/apps/ringhold.png; do
  grep -q " $f\$" "$tmp/contents" || fail "the package has no $f"
done
dpkg-deb -x "$deb" "$tmp/root"
play "$tmp/root/usr/bin/ringhold" "the packaged program"
echo "check_install: install, entry, metainfo, icons and package are right ($(du -h "$deb" | cut -f1) package)"
