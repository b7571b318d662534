#!/usr/bin/env bash
# Installs a build into a prefix of its own and looks at it as the desktop does: the menu entry, the icons, and the
# type of a label that a file manager shows and opens with the program.
# Usage: InstallTest.sh BUILD_FOLDER
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

for program in orvelle orvelle-decoder orvelle-metafile-decoder; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
[ -f "$share/orvelle/help/orvelle.hhp" ] || fail "the help is not installed beside the program"

desktop-file-validate "$share/applications/orvelle.desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=orvelle %f' "$share/applications/orvelle.desktop" || fail "the desktop entry does not pass the file"

for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/orvelle.png
    [ -f "$icon" ] || fail "no $size pixel icon"
    # A PNG file's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width $height" = "$size $size" ] || fail "the $size pixel icon is $width x $height"
done

[ -f "$share/mime/mime.cache" ] || fail "the MIME database of the prefix was not built"
printf '\001\000\377\377\066\001\011\000CProperty\000\000\000\000' >"$prefix/label.orv"
cp "$prefix/label.orv" "$prefix/label-without-extension"
# As the desktop of a user who has the prefix's programs on the path; an entry whose program is not found is hidden.
export XDG_DATA_HOME=$share XDG_DATA_DIRS=$share:/usr/share PATH=$prefix/bin:$PATH
for file in label.orv label-without-extension; do
    type=$(gio info -a standard::content-type "$prefix/$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = application/x-orvelle-label ] || fail "$file is seen as '$type'"
done
defaults=$(gio mime application/x-orvelle-label 2>&1) || true
grep -q "^Default application.*orvelle\.desktop" <<<"$defaults" || fail "labels are not opened with the program: $defaults"
echo "The installed tree is complete"
