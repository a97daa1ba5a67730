#!/usr/bin/env bash
# Measures the real game in a virtual display beside a bare Qt Quick window, in one run: the time to launch,
# the peak memory on Home and the processor that a still Home page takes. For the makers of the game; it needs
# Xvfb and xdotool, which neither ./play nor ./check does. Run it from the project's root after ./check.
set -euo pipefail
display=:77
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

Xvfb $display -screen 0 1080x1920x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=$display

# Milliseconds from the start of a program until it prints the line, which it is then killed after; the
# process id stays in $work/pid for whoever wants to look at it first.
time_until() {
    local line=$1 keep=$2; shift 2
    local start out
    out=$work/out.$RANDOM
    start=$(date +%s%N)
    "$@" >"$out" 2>&1 &
    echo $! >"$work/pid"
    until grep -q "$line" "$out" 2>/dev/null; do sleep 0.005; done
    echo $((($(date +%s%N) - start) / 1000000))
    [[ $keep == keep ]] || { kill "$(cat "$work/pid")"; wait "$(cat "$work/pid")" 2>/dev/null || true; }
}

peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

bare=$(for _ in $(seq "$runs"); do time_until "First frame" kill build/pelloquin_bare; done | median)
# The loading scene's fade comes before the line, so it is counted.
game=$(for _ in $(seq "$runs"); do
    rm -rf "$work/data"
    time_until "Play scene loaded!" kill build/pelloquin --data-dir "$work/data" --screen 1080x1920
done | median)

time_until "First frame" keep build/pelloquin_bare >/dev/null
sleep 2
bare_peak=$(peak_kb "$(cat "$work/pid")")
kill "$(cat "$work/pid")"

rm -rf "$work/data"
time_until "Play scene loaded!" keep build/pelloquin --data-dir "$work/data" --screen 1080x1920 >/dev/null
pid=$(cat "$work/pid")
sleep 3
# The welcome page's button, low in the middle of the window.
window=$(xdotool search --sync --pid "$pid" | head -n 1)
read -r width height < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
xdotool mousemove $((width / 2)) $((height * 88 / 100)) click 1
sleep 5
game_peak=$(peak_kb "$pid")
before=$(ticks "$pid")
sleep 20
after=$(ticks "$pid")
kill "$pid"

hz=$(getconf CLK_TCK)
awk -v game="$game" -v bare="$bare" -v gp="$game_peak" -v bp="$bare_peak" -v used=$((after - before)) -v hz="$hz" 'BEGIN {
    printf "launch:      game %d ms, bare window %d ms, ratio %.2f (at most 3)\n", game, bare, game / bare
    printf "peak memory: game %d kB on Home, bare window %d kB, ratio %.2f (at most 2)\n", gp, bp, gp / bp
    printf "still Home:  %.2f %% of a core over 20 s (at most 1 %%)\n", 100 * used / hz / 20
}'
