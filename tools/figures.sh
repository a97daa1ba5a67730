#!/usr/bin/env bash
# Measures the real game in a virtual display beside a bare Qt Quick window of the game's own window size, in
# one run: the time to launch, the peak memory on Home at the default screen and at 1080x1920, and the
# processor that a still Home page takes. For the makers of the game; it needs Xvfb and xdotool, which
# neither ./play nor ./check does. Run it from the project's root after ./check.
set -euo pipefail
display=${FIGURES_DISPLAY:-:77}
runs=${RUNS:-5}
# The loading scene fades in for this long before the game says that it is loaded.
fade_ms=300
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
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
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Launches the game with the given options, taps the welcome page's button and leaves it on Home; the
# process id is in $work/pid and the window's size, as WIDTHxHEIGHT, in $work/size.
open_home() {
    rm -rf "$work/data"
    time_until "Play scene loaded!" keep build/pelloquin --data-dir "$work/data" "$@" >/dev/null
    sleep 3
    local window width height
    window=$(xdotool search --sync --pid "$(cat "$work/pid")" | head -n 1)
    read -r width height < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/WIDTH|HEIGHT/ {printf "%s ", $2} END {print ""}')
    echo "${width}x${height}" >"$work/size"
    # The welcome page's button, low in the middle of the window.
    xdotool mousemove --window "$window" $((width / 2)) $((height * 88 / 100)) click 1
    sleep 5
}

# The peak memory of a bare window of the given size, in kB.
bare_peak_kb() {
    local peak
    time_until "First frame" keep build/pelloquin_bare "$1" >/dev/null
    sleep 2
    peak=$(peak_kb "$(cat "$work/pid")")
    stop "$(cat "$work/pid")"
    echo "$peak"
}

memory_line() {
    local name=$1 peak size bare; shift
    open_home "$@"
    peak=$(peak_kb "$(cat "$work/pid")")
    size=$(cat "$work/size")
    if [[ $name == default ]]; then
        local before after
        before=$(ticks "$(cat "$work/pid")")
        sleep 20
        after=$(ticks "$(cat "$work/pid")")
        echo $((after - before)) >"$work/still"
    fi
    stop "$(cat "$work/pid")"
    bare=$(bare_peak_kb "$size")
    awk -v name="$name" -v size="$size" -v gp="$peak" -v bp="$bare" 'BEGIN {
        printf "peak memory: %-9s window %s, game %d kB on Home, bare window %d kB, ratio %.2f (at most 1.5)\n",
            name, size, gp, bp, gp / bp
    }'
}

memory_line default
memory_line 1080x1920 --screen 1080x1920
size=$(cat "$work/size")

bare=$(for _ in $(seq "$runs"); do time_until "First frame" kill build/pelloquin_bare "$size"; done | median)
game=$(for _ in $(seq "$runs"); do
    rm -rf "$work/data"
    time_until "Play scene loaded!" kill build/pelloquin --data-dir "$work/data" --screen 1080x1920
done | median)

hz=$(getconf CLK_TCK)
awk -v game="$game" -v bare="$bare" -v fade="$fade_ms" -v used="$(cat "$work/still")" -v hz="$hz" 'BEGIN {
    printf "launch:      game %d ms with the fade, %d ms without it; bare window %d ms; ratio %.2f with, %.2f without (about 1.2 to 1.4 without)\n",
        game, game - fade, bare, game / bare, (game - fade) / bare
    printf "still Home:  %.2f %% of a core over 20 s (at most 1 %%)\n", 100 * used / hz / 20
}'
