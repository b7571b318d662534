#!/usr/bin/env bash
# Starts the program for the first time with a label on its command line, as a desktop with a window manager does,
# and checks that it prints nothing: no toolkit warning about a window laid out before it had a size.
# With "slow-window-manager" the window manager stands still from the splash until the help window has been made, as
# on a loaded machine where it answers late for the main window.
# Usage: StartupOutputTest.sh PROGRAM [slow-window-manager]
set -euo pipefail
program=$1
mode=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The smallest label there is: a Disc 1 without objects.
printf '\001\000\377\377\066\001\011\000CProperty\000\000\000\000\000\000\000\000\000\000\000\000\000' >"$work/label.orv"
printf '\001\000\377\377\066\001\005\000CText\000\000\000\000\000\000\000' >>"$work/label.orv"
printf '\0011\006Disc 1\006Single\000\000\000\000\000\000\000\000\000\000\000\000\005Jewel\000\000' >>"$work/label.orv"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
work=$1 program=$2 mode=$3
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill -CONT $manager 2>/dev/null' EXIT
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done
env -u ORVELLE_CONFIG_DIR -u ORVELLE_DATA_DIR HOME="$work/home" "$program" "$work/label.orv" 2>"$work/stderr" &
started=$!
if [ "$mode" = slow-window-manager ]; then
    until xwininfo -name Orvelle 2>/dev/null | grep -q IsViewable; do
        kill -0 $started 2>/dev/null || exit 1
        sleep 0.05
    done
    # From now on the main window waits for the window manager to tell it the size of its frame. The toolkit stops
    # waiting after a second, and a help window that waits for the main window comes up then.
    kill -STOP $manager
    until xwininfo -root -tree 2>/dev/null | grep -q '"Help"\|"Kestrow Orvelle Help'; do
        kill -0 $started 2>/dev/null || exit 1
        sleep 0.05
    done
    kill -CONT $manager
fi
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
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$work/session.sh" "$work" "$program" "$mode" ||
    { echo "FAILED: the program did not come up"; cat "$work/stderr"; exit 1; }

if [ -s "$work/stderr" ]; then
    echo "FAILED: the start printed:"
    cat "$work/stderr"
    exit 1
fi
echo "The start printed nothing"
