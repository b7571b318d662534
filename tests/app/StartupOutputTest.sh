#!/usr/bin/env bash
# Starts the program for the first time with a label on its command line, as a desktop with a window manager does,
# and checks that it prints nothing: no toolkit warning about a window laid out before it had a size.
# Usage: StartupOutputTest.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The smallest label there is: a Disc 1 without objects.
printf '\001\000\377\377\066\001\011\000CProperty\000\000\000\000\000\000\000\000\000\000\000\000\000' >"$work/label.orv"
printf '\001\000\377\377\066\001\005\000CText\000\000\000\000\000\000\000' >>"$work/label.orv"
printf '\0011\006Disc 1\006Single\000\000\000\000\000\000\000\000\000\000\000\000\005Jewel\000\000' >>"$work/label.orv"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
work=$1 program=$2
openbox --sm-disable >/dev/null 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
env -u ORVELLE_CONFIG_DIR -u ORVELLE_DATA_DIR HOME="$work/home" "$program" "$work/label.orv" 2>"$work/stderr" &
started=$!
# The first start ends by showing the help, after the main window.
until xwininfo -root -tree 2>/dev/null | grep -q '"Kestrow Orvelle Help'; do
    kill -0 $started 2>/dev/null || exit 1
    sleep 0.2
done
# Its first layout comes with the next frames.
sleep 2
kill $started
SESSION
chmod +x "$work/session.sh"
mkdir "$work/home"
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$work/session.sh" "$work" "$program" ||
    { echo "FAILED: the program did not come up"; cat "$work/stderr"; exit 1; }

if [ -s "$work/stderr" ]; then
    echo "FAILED: the start printed:"
    cat "$work/stderr"
    exit 1
fi
echo "The start printed nothing"
