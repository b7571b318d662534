#!/usr/bin/env bash
# A decoder is started for each picture, and what it loads is most of what that costs: the one for rasters must load
# neither the toolkit nor the libraries of metafiles, and neither decoder the toolkit.
# Usage: DecoderLinksTest.sh RASTER_DECODER METAFILE_DECODER
set -euo pipefail
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

raster=$(ldd "$1") || fail "$1 does not load"
metafile=$(ldd "$2") || fail "$2 does not load"
if found=$(grep -oE 'lib(wx_[a-z0-9_]+|gtk-3|rsvg-2|wmf[a-z]*|emf2svg|cairo|stdc\+\+)[^ ]*' <<<"$raster"); then
    fail "the raster decoder loads $(sort -u <<<"$found" | tr "\n" " ")"
fi
grep -q 'libgdk_pixbuf' <<<"$raster" || fail "the raster decoder does not load the picture library"
if found=$(grep -oE 'lib(wx_[a-z0-9_]+|gtk-3)[^ ]*' <<<"$metafile"); then
    fail "the metafile decoder loads $(sort -u <<<"$found" | tr "\n" " ")"
fi
echo "The decoders load only what they need"
